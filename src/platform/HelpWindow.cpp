#include "platform/HelpWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVariant>

#include "core/Wording.h"
#include "platform/Announcer.h"
#include "platform/DialogParts.h"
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

// A topic's item in the list keeps the anchor of its heading and where the heading stands in the page.
constexpr int kAnchorRole = Qt::UserRole;
constexpr int kPositionRole = Qt::UserRole + 1;

// The anchor named in `block`, empty if it names none.
QString AnchorIn(const QTextBlock& block) {
  for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
    const QStringList names = fragment.fragment().charFormat().anchorNames();
    if (!names.isEmpty()) return names.front();
  }
  return {};
}

}  // namespace

HelpWindow::HelpWindow(std::filesystem::path helpFile, MessageBoxes& boxes, const QWidget* placeOver,
                       Announcer* news)
    : QWidget(nullptr, Qt::Window),
      helpFile_(std::move(helpFile)),
      boxes_(boxes),
      placeOver_(placeOver),
      news_(news) {
  setObjectName("HelpWindow");
  setWindowTitle(QCoreApplication::translate("HelpWindow", "Brinefall Sea Help"));
  resize(780, 520);

  topics_ = new QListWidget(this);
  topics_->setObjectName("Topics");
  // A screen reader follows the list's current topic even while the keys are in the page, so the list
  // takes the topic shown for its current one only while it has the keys; the topic shown is in bold.
  topics_->installEventFilter(this);
  // Long titles take two lines rather than a scroll bar.
  topics_->setWordWrap(true);
  topics_->setTextElideMode(Qt::ElideNone);
  topics_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* topicsLabel = new QLabel(QCoreApplication::translate("HelpWindow", "&Topics"), this);
  topicsLabel->setBuddy(topics_);
  topics_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Topics"));

  browser_ = new TranslatingBrowser(this);
  // The browser would follow every link itself; the window decides which ones stay inside the help.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  // A caret that the keys move, so that a screen reader reads the page line by line from where it is.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  browser_->installEventFilter(this);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  // The topic read is the one shown: the keys read on from one topic into the next.
  connect(browser_, &QTextBrowser::cursorPositionChanged, this, [this] {
    if (topics_->count() > 0) MarkRow(TopicAtCaret());
  });
  connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) FollowLink(HelpUrl(topics_->item(row)->data(kAnchorRole).toString()));
  });
  // Enter on a topic goes on to read it.
  connect(topics_, &QListWidget::itemActivated, this, &HelpWindow::ReadTopic);

  auto* contents = new QPushButton(QCoreApplication::translate("HelpWindow", "Co&ntents"), this);
  auto* keys = new QPushButton(QCoreApplication::translate("HelpWindow", "&Keys"), this);
  auto* back = new QPushButton(QCoreApplication::translate("HelpWindow", "&Back"), this);
  auto* close = new QPushButton(QCoreApplication::translate("HelpWindow", "&Close"), this);
  connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(kHelpContentsTopic); });
  connect(keys, &QPushButton::clicked, this, [this] { ShowTopic(kHelpKeysTopic); });
  connect(back, &QPushButton::clicked, this, [this] {
    browser_->backward();
    MarkTopic(browser_->source().fragment());
    ReadTopic();
  });
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  back->setEnabled(false);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Escape closes the help as Close does, wherever the focus is in the window.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  auto* list = new QVBoxLayout;
  list->addWidget(topicsLabel);
  list->addWidget(topics_);
  auto* panes = new QHBoxLayout;
  panes->addLayout(list, 2);
  panes->addWidget(browser_, 5);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(keys);
  buttons->addWidget(back);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panes);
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
    case kHelpKeysTopic:
      return "keys";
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
  const bool opening = !isVisible();
  // Asked from a modal dialog, the help must be modal too, or the dialog would block it.
  const QWidget* modal = QApplication::activeModalWidget();
  const Qt::WindowModality wanted = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
  if (windowModality() != wanted) {
    hide();
    setWindowModality(wanted);
  }
  // Opened, it stands over the game as the game's dialogs do; already open, it stays where it is.
  if (opening && placeOver_) CentreOn(*this, OuterGeometry(*placeOver_));
  show();
  raise();
  activateWindow();
  FollowLink(HelpUrl(AnchorOfTopic(context)));
  ReadTopic();
}

void HelpWindow::ReadTopic() {
  if (!browser_->hasFocus()) {
    browser_->setFocus();
    return;
  }
  // A screen reader says neither a caret moved by a button nor a new name of the page it is in: the topic
  // is told as news.
  if (news_ && shownTopic_ >= 0) news_->Say(*this, topics_->item(shownTopic_)->text());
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
  if (topics_->count() == 0) ListTopics();
  MarkTopic(target.fragment());
}

void HelpWindow::ListTopics() {
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    const QString anchor = AnchorIn(block);
    if (level < 1 || level > 2 || anchor.isEmpty()) continue;
    auto* item = new QListWidgetItem(block.text().simplified(), topics_);
    item->setData(kAnchorRole, anchor);
    item->setData(kPositionRole, block.position());
  }
}

void HelpWindow::MarkTopic(const QString& anchor) {
  for (int row = 0; row < topics_->count(); ++row) {
    const QListWidgetItem* item = topics_->item(row);
    if (item->data(kAnchorRole).toString() != anchor) continue;
    QTextCursor caret(browser_->document());
    caret.setPosition(item->data(kPositionRole).toInt());
    browser_->setTextCursor(caret);
    MarkRow(row);
    browser_->scrollToAnchor(anchor);
    // The first topic is the top of the page, the margin above its title included.
    if (row == 0) browser_->verticalScrollBar()->setValue(0);
    return;
  }
}

void HelpWindow::MarkRow(int row) {
  if (row == shownTopic_) return;
  shownTopic_ = row;
  if (topics_->hasFocus()) {
    const QSignalBlocker quiet(topics_);
    topics_->setCurrentRow(row);
  }
  for (int other = 0; other < topics_->count(); ++other) {
    QFont font = topics_->font();
    font.setBold(other == row);
    topics_->item(other)->setFont(font);
  }
  browser_->setAccessibleName(topics_->item(row)->text());
}

int HelpWindow::TopicAtCaret() const {
  const int caret = browser_->textCursor().block().position();
  int row = 0;
  while (row + 1 < topics_->count() && topics_->item(row + 1)->data(kPositionRole).toInt() <= caret) ++row;
  return row;
}

void HelpWindow::MoveByTopics(int steps) {
  // As a screen reader moves by headings: to the first topic after the caret, or the last one before it.
  const int caret = browser_->textCursor().block().position();
  int target = -1;
  for (int row = 0; row < topics_->count(); ++row) {
    const int position = topics_->item(row)->data(kPositionRole).toInt();
    if (steps > 0 && position > caret) {
      target = row;
      break;
    }
    if (steps < 0 && position < caret) target = row;
  }
  if (target >= 0) FollowLink(HelpUrl(topics_->item(target)->data(kAnchorRole).toString()));
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == topics_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    const QSignalBlocker quiet(topics_);
    if (event->type() == QEvent::FocusOut) {
      topics_->setCurrentItem(nullptr);
    } else if (shownTopic_ >= 0) {
      topics_->setCurrentRow(shownTopic_);
      // Said once the list has said that it has the keys, so that a screen reader tells which topic it is.
      QMetaObject::invokeMethod(
          topics_,
          [this] {
            QAccessibleEvent focus(topics_, QAccessible::Focus);
            focus.setChild(topics_->currentRow());
            if (topics_->hasFocus() && topics_->currentRow() >= 0) QAccessible::updateAccessibility(&focus);
          },
          Qt::QueuedConnection);
    }
  }
  if (watched == browser_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
      MoveByTopics(key->key() == Qt::Key_Down ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace brinefall
