#include "players/FlagForm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "core/Wording.h"
#include "platform/Announcer.h"
#include "platform/ArrowKeys.h"
#include "players/DialogKit.h"
#include "players/PlayerArt.h"
#include "players/Roster.h"

namespace brinefall {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFlagPauseMs = 50;
constexpr int kElSalvador = 5;
constexpr Text kCaptions[kCountryCount] = {
    BRINEFALL_TEXT("FlagForm", "Australia"), BRINEFALL_TEXT("FlagForm", "Britain"),
    BRINEFALL_TEXT("FlagForm", "Canada"),    BRINEFALL_TEXT("FlagForm", "China"),
    BRINEFALL_TEXT("FlagForm", "Cuba"),      BRINEFALL_TEXT("FlagForm", "El Salvador"),
    BRINEFALL_TEXT("FlagForm", "France"),    BRINEFALL_TEXT("FlagForm", "Germany"),
    BRINEFALL_TEXT("FlagForm", "Guatemala"), BRINEFALL_TEXT("FlagForm", "Iraq"),
    BRINEFALL_TEXT("FlagForm", "Japan"),     BRINEFALL_TEXT("FlagForm", "USA")};
constexpr const char* kButtonNames[kCountryCount] = {
    "aussiebutton", "britbutton",   "canadabutton", "chinabutton", "cubabutton",  "elsalvbutton",
    "francebutton", "germanbutton", "guatebutton",  "iraqbutton",  "japanbutton", "usabutton"};
constexpr Text kOpponentPrompt = BRINEFALL_TEXT("FlagForm", "Choose your opponent's country.");

constexpr int kFlagColumns = 4;

QPoint FlagPlace(int i) {
  return {14 + 160 * (i % kFlagColumns), 40 + 144 * (i / kFlagColumns)};
}

}  // namespace

TFlagForm::TFlagForm(Players& players, MessageBoxes& boxes, const Translator& words, Clock& clock,
                     PictureLoader& pictures, Announcer& news, std::filesystem::path workingFolder,
                     std::function<void()> showShipPlacement, QWidget* mainWindow)
    : QDialog(mainWindow, kCloseBoxOnly),
      players_(players),
      boxes_(boxes),
      words_(words),
      clock_(clock),
      news_(news),
      workingFolder_(std::move(workingFolder)),
      showShipPlacement_(std::move(showShipPlacement)),
      mainWindow_(mainWindow),
      worldPicture_(pictures.Load("support/world1.bmp")) {
  setWindowTitle(QCoreApplication::translate("FlagForm", "Countries"));
  FitOuterSize();  // fixed from the start
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);
  setAutoFillBackground(true);
  const QFont buttonFont = PixelFont(QStringLiteral("MS Sans Serif"), 13);
  for (int i = 0; i < kCountryCount; ++i) {
    auto* button =
        new QPushButton(QCoreApplication::translate(kCaptions[i].Context, kCaptions[i].Source), this);
    button->setObjectName(QString::fromLatin1(kButtonNames[i]));
    button->setFont(buttonFont);
    button->setAutoDefault(false);
    const int designWidth = i == kElSalvador ? 78 : 73;
    // A translated name longer than the button grows it, both ways from the flag's centre.
    const int width =
        button->text() == QLatin1String(kCaptions[i].Source)
            ? designWidth
            : std::max(designWidth, button->fontMetrics().horizontalAdvance(button->text()) + 12);
    button->setGeometry(45 + 160 * (i % 4) - (width - designWidth) / 2, 112 + 144 * (i / 4), width, 25);
    button->hide();
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, i] { ButtonChosen(i); });
    buttons_[i] = button;
  }
}

// FormShow: the window's outer size becomes 640 x 480; the flags and buttons come again with each showing.
void TFlagForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // Sized and placed before the window system shows it, so that even the first showing opens in place.
  FitOuterSize();
  PutOnMainWindow(*this, mainWindow_);
  flagsShown_ = false;
  flagsDrawn_ = 0;
  for (QPushButton* button : buttons_) button->hide();
  // The opening sequence pauses while events go on; it runs once the window's own event loop does.
  activationPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (!activationPending_) return;
    activationPending_ = false;
    FormActivate();
  });
}

// The outer size is the one given. It runs again when the opening sequence starts, for a window manager
// whose frame for this window differs from the one the window was given before it was framed.
void TFlagForm::FitOuterSize() {
  SetOuterSize(*this, {kWidth, kHeight});
}

void TFlagForm::FormActivate() {
  players_.OpponentCountry.clear();
  FitOuterSize();
  PutOnMainWindow(*this, mainWindow_);
  repaint();
  clock_.HandlePendingEvents();
  for (int i = 0; i < kCountryCount; ++i) {
    if (!isVisible()) return;  // closed with its close box while the flags were coming
    flagsDrawn_ = i + 1;
    repaint();
    clock_.WaitPumping(kFlagPauseMs);
  }
  if (!isVisible()) return;
  flagsShown_ = true;
  for (QPushButton* button : buttons_) button->show();
  // The focus frame shows from the start, so a player on the keyboard sees where the keys begin.
  setAttribute(Qt::WA_KeyboardFocusChange);
  buttons_[0]->setFocus();
  boxes_.Information(
      players_.ChoosingOpponent
          ? QCoreApplication::translate(kOpponentPrompt.Context, kOpponentPrompt.Source).toStdString()
          : QCoreApplication::translate("FlagForm", "Choose a country to defend.").toStdString());
}

void TFlagForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!worldPicture_.isNull()) painter.drawImage(0, 0, worldPicture_);
  for (int i = 0; i < flagsDrawn_; ++i) painter.drawPixmap(FlagPlace(i), FlagPicture(i, devicePixelRatioF()));
}

void TFlagForm::ButtonChosen(int country) {
  const std::string chosen(CountryNames[country].Source);
  if (!players_.ChoosingOpponent) {
    // A record that could not be saved ends the choice here, the current player unchanged: the window
    // stays for another try.
    Players joining = players_;
    joining.HumanName = players_.NewPlayerName;
    joining.HumanCountry = chosen;
    if (!AppendPlayer(joining, boxes_, words_, workingFolder_)) return;
    joining.HumanFlag = country;
    joining.ChoosingOpponent = true;
    players_ = joining;
    news_.Say(*this,
              QCoreApplication::translate("FlagForm", "Your country: %1.").arg(buttons_[country]->text()));
    boxes_.Information(
        QCoreApplication::translate(kOpponentPrompt.Context, kOpponentPrompt.Source).toStdString());
    return;
  }
  if (SameCountry(chosen, players_, boxes_, words_)) return;
  players_.OpponentCountry = chosen;
  players_.OpponentFlag = country;
  GetBadGuyName(country, players_, boxes_, words_, workingFolder_);
  news_.Say(
      *this,
      QCoreApplication::translate("FlagForm", "Your opponent's country: %1.").arg(buttons_[country]->text()));
  accept();
}

// On a country button, the arrows move through the map's 4 x 3 grid (left and right in reading order, up
// and down a row, stopping at its ends) and Enter chooses, as Space and Tab do by themselves.
bool TFlagForm::eventFilter(QObject* watched, QEvent* event) {
  const auto on = std::find(buttons_.begin(), buttons_.end(), watched);
  if (event->type() != QEvent::KeyPress || on == buttons_.end()) return QDialog::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const int country = static_cast<int>(on - buttons_.begin());
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    (*on)->click();
    return true;
  }
  const std::optional<QPoint> step = ArrowStep(key.key());
  if (!step) return false;
  const int next = country + step->x() + kFlagColumns * step->y();
  if (next >= 0 && next < kCountryCount) buttons_[next]->setFocus(Qt::TabFocusReason);
  return true;
}

// The window closes only by a choice or its close box; Escape does nothing here.
void TFlagForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

// FormClose, on every closing: with an opponent's country chosen, ship placement follows.
void TFlagForm::done(int result) {
  activationPending_ = false;
  QDialog::done(result);
  if (!players_.OpponentCountry.empty() && showShipPlacement_) showShipPlacement_();
}

}  // namespace brinefall
