#include "platform/HelpWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVariant>

#include "core/Wording.h"
#include "platform/FileProblems.h"
#include "platform/HelpText.h"

namespace brinefall {
namespace {

// Shows the help pages with each block in the player's language.
class TranslatingBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource || !resource.isValid()) return resource;
    return TranslatedHelp(QString::fromUtf8(resource.toByteArray()));
  }
};

}  // namespace

HelpWindow::HelpWindow(std::filesystem::path helpFile, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window), helpFile_(std::move(helpFile)), boxes_(boxes) {
  setObjectName("HelpWindow");
  setWindowTitle(QCoreApplication::translate("HelpWindow", "Brinefall Sea Help"));
  resize(620, 500);

  browser_ = new TranslatingBrowser(this);
  // The browser would follow every link itself; the window decides which ones stay inside the help.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);

  auto* contents = new QPushButton(QCoreApplication::translate("HelpWindow", "Co&ntents"), this);
  auto* back = new QPushButton(QCoreApplication::translate("HelpWindow", "&Back"), this);
  auto* close = new QPushButton(QCoreApplication::translate("HelpWindow", "&Close"), this);
  connect(contents, &QPushButton::clicked, this, [this] { FollowLink(HelpUrl("contents")); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  back->setEnabled(false);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Escape closes the help as Close does, wherever the focus is in the window.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addLayout(buttons);
}

QString HelpWindow::AnchorOfTopic(int context) {
  switch (context) {
    case 1:
      return "main";
    case 7:
      return "players";
    case 8:
      return "placement";
    case 9:
      return "start";
    case 12:
      return "scores";
    case 13:
      return "network";
    default:
      return "contents";
  }
}

QUrl HelpWindow::HelpUrl(const QString& anchor) const {
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(helpFile_.string()));
  url.setFragment(anchor);
  return url;
}

void HelpWindow::ShowTopic(int context) {
  if (const auto problem = WhyUnreadable(helpFile_)) {
    if (!reported_) {
      reported_ = true;
      boxes_.Error(
          Filled(QCoreApplication::translate("HelpWindow", "Cannot open the help file %1: %2.").toStdString(),
                 {helpFile_.string(), *problem}));
    }
    return;
  }
  // Asked from a modal dialog, the help must be modal too, or the dialog would block it.
  const QWidget* modal = QApplication::activeModalWidget();
  const Qt::WindowModality wanted = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
  if (windowModality() != wanted) {
    hide();
    setWindowModality(wanted);
  }
  show();
  raise();
  activateWindow();
  FollowLink(HelpUrl(AnchorOfTopic(context)));
}

bool HelpWindow::InsideHelp(const QUrl& url) const {
  if (!url.isLocalFile()) return false;
  const QString folder = QFileInfo(QString::fromStdString(helpFile_.string())).absolutePath();
  const QFileInfo target(url.toLocalFile());
  return target.absolutePath() == folder && target.suffix().compare("html", Qt::CaseInsensitive) == 0 &&
         target.isFile();
}

void HelpWindow::FollowLink(const QUrl& link) {
  const QUrl target = browser_->source().isEmpty() ? link : browser_->source().resolved(link);
  if (!InsideHelp(target)) return;
  browser_->setSource(target);
  // The browser keeps its place when the same page is shown again without an anchor.
  if (target.fragment().isEmpty()) browser_->verticalScrollBar()->setValue(0);
}

}  // namespace brinefall
