#include "platform/QtDesktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <memory>

#include "platform/DialogParts.h"
#include "platform/WaitNotice.h"

namespace brinefall {

int TitleWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  // The title bar's picture, buttons and margins beside the title, as a window manager with the common
  // layout draws them (openbox shows "Information" whole from 183 pixels on, 103 more than its width in
  // this font), with a few to spare.
  return QFontMetrics(font).horizontalAdvance(title) + 106;
}

namespace {

// The error sign drawn for the box's own pixels: the style's picture has only 32 x 32 of them, which a
// scaled run would blow up blurred.
QPixmap ErrorSign(int size, qreal ratio) {
  QPixmap sign(QSize(size, size) * ratio);
  sign.setDevicePixelRatio(ratio);
  sign.fill(Qt::transparent);
  QPainter painter(&sign);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(128, 0, 0), size / 32.0));
  painter.setBrush(QColor(220, 20, 20));
  const QRectF disc(size * 0.03, size * 0.03, size * 0.94, size * 0.94);
  painter.drawEllipse(disc);
  painter.setPen(QPen(Qt::white, size * 0.13, Qt::SolidLine, Qt::RoundCap));
  const QRectF cross = disc.adjusted(size * 0.3, size * 0.3, -size * 0.3, -size * 0.3);
  painter.drawLine(cross.topLeft(), cross.bottomRight());
  painter.drawLine(cross.topRight(), cross.bottomLeft());
  return sign;
}

// A message box that a window does not hold stands in the middle of the screen by its framed size, one
// of a window not yet shown where that window will stand, and its error sign is as sharp as the box's
// pixels allow.
class GameMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    if (icon() == QMessageBox::Critical) {
      const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
      const QIcon styleSign = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
      const QSize pixels = QSize(size, size) * devicePixelRatio();
      if (styleSign.actualSize(pixels).width() < pixels.width()) {
        setIconPixmap(ErrorSign(size, devicePixelRatio()));
      }
    }
    // Wide enough for its title, which the window manager would cut short ("Infor…tion") on the narrow
    // box of a short text. After the sign above: a new sign lays the box out afresh.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
      grid->addItem(new QSpacerItem(TitleWidth(windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, grid->columnCount());
    QMessageBox::showEvent(event);
    if (!parentWidget()) {
      CentreOnScreen(*this);
    } else if (!parentWidget()->window()->isVisible()) {
      // A box of the start, before the game's window is up: Qt would centre it on the window's unplaced
      // numbers, at the screen's corner. The window, once shown, stands in the middle of the screen's
      // free area, and so does the box.
      if (const QScreen* screen = this->screen()) CentreOn(*this, screen->availableGeometry());
    }
  }
};

int Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const std::string& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  GameMessageBox box(icon, title, QString::fromStdString(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  // Named as the game's own Cancel buttons are, so a help sentence can speak of both with one word.
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
    cancel->setText(QCoreApplication::translate("Dialogs", "&Cancel"));
  return box.exec();
}

bool AskYesNo(QWidget* parent, const std::string& text, QMessageBox::StandardButton defaultButton) {
  return Ask(parent, QMessageBox::Question, QCoreApplication::translate("MessageBoxes", "Confirm"), text,
             QMessageBox::Yes | QMessageBox::No, defaultButton) == QMessageBox::Yes;
}

}  // namespace

void QtMessageBoxes::Information(const std::string& text) {
  Ask(Parent(), QMessageBox::Information, QCoreApplication::translate("MessageBoxes", "Information"), text,
      QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageBoxes::Error(const std::string& text) {
  Ask(Parent(), QMessageBox::Critical, QCoreApplication::translate("MessageBoxes", "Error"), text,
      QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::Confirm(const std::string& text) {
  return AskYesNo(Parent(), text, QMessageBox::Yes);
}

bool QtMessageBoxes::ConfirmLoss(const std::string& text) {
  return AskYesNo(Parent(), text, QMessageBox::No);
}

bool QtMessageBoxes::WarningOkCancel(const std::string& text) {
  return Ask(Parent(), QMessageBox::Warning, QCoreApplication::translate("MessageBoxes", "Warning"), text,
             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

void QtMessageBoxes::InformationAt(const std::string& text, int screenX, int screenY) {
  QMessageBox box(QMessageBox::Information, QCoreApplication::translate("MessageBoxes", "Information"),
                  QString::fromStdString(text), QMessageBox::Ok, Parent());
  box.setTextFormat(Qt::PlainText);
  MoveFrameTo(box, {screenX, screenY});
  box.exec();
}

bool QtMessageBoxes::WaitForRecords(const std::function<bool()>& tryTake) {
  if (!clock_) return false;
  // A moment's wait is not worth a word; one that goes on, the player is told about.
  constexpr std::uint32_t kQuietMs = 500;
  // How long between tries: a lock let go is had soon, and the wait costs next to nothing.
  constexpr std::uint32_t kTryEveryMs = 20;
  const std::uint32_t start = clock_->TickCount();
  std::unique_ptr<WaitNotice> notice;
  while (!tryTake()) {
    if (!notice && clock_->TickCount() - start >= kQuietMs) {
      notice = std::make_unique<WaitNotice>(
          QCoreApplication::translate("MessageBoxes",
                                      "Waiting for another copy of Brinefall Sea to finish saving..."),
          Parent());
    }
    // What draws the notice and answers a screen reader; the player's input and the timers wait, as in
    // the game's own blocking waits, so that nothing of the game moves on while its records are out of
    // reach. (A network game's messages may be read meanwhile, as in any of the game's waits; the
    // desktop's event loop does not hold sockets back.)
    if (notice)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    const std::uint32_t before = clock_->TickCount();
    clock_->WaitBlocking(kTryEveryMs);
    // Waits that end at once (the program is closing) cannot pace the tries: the lock is waited for
    // plainly.
    if (clock_->TickCount() - before < kTryEveryMs) return false;
  }
  return true;
}

bool QtBeep::PlatformBeeps() {
  return QGuiApplication::platformName() == QStringLiteral("xcb");
}

void QtBeep::Beep() {
  if (PlatformBeeps() || !ownBeep_) {
    QApplication::beep();
  } else {
    ownBeep_();
  }
}

std::filesystem::path FindDataFolder() {
  const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
  const std::filesystem::path candidates[] = {
      programFolder,
#ifdef BRINEFALL_INSTALLED_DATA_DIR
      programFolder / BRINEFALL_DATA_FROM_PROGRAM,
      BRINEFALL_INSTALLED_DATA_DIR,
#endif
  };
  for (const auto& folder : candidates) {
    std::error_code error;
    if (std::filesystem::is_directory(folder / "support", error)) return folder.lexically_normal();
  }
  return programFolder;
}

QString DataPath(const std::filesystem::path& dataFolder, const std::string& relative) {
  return QString::fromStdString((dataFolder / relative).string());
}

}  // namespace brinefall
