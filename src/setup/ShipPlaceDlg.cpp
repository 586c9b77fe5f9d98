#include "setup/ShipPlaceDlg.h"

#include "core/Wording.h"
#include "platform/DialogParts.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "setup/PlacementKeys.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace brinefall {
namespace {

constexpr QColor kNavy{0, 0, 128};

// 632 x 453, with one more button's place below the other three for Random.
constexpr QSize kFaceSize{632, 485};

constexpr int kPaletteLeft = 8;
constexpr int kPaletteTop[kShipKinds] = {32, 96, 160, 224, 288};

QPoint PointOf(Spot spot) {
  return {spot.X, spot.Y};
}

Spot SpotOf(QPoint point) {
  return {point.x(), point.y()};
}

PressButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return PressButton::Left;
    case Qt::RightButton:
      return PressButton::Right;
    default:
      return PressButton::Other;
  }
}

// "(5 slots)" beside a ship of five on the palette.
Text SlotsText(int length) {
  constexpr Text kSlots[] = {
      BRINEFALL_TEXT("ShipPlaceDlg", "(2 slots)"), BRINEFALL_TEXT("ShipPlaceDlg", "(3 slots)"),
      BRINEFALL_TEXT("ShipPlaceDlg", "(4 slots)"), BRINEFALL_TEXT("ShipPlaceDlg", "(5 slots)")};
  return kSlots[length - 2];
}

QString PaletteResource(ShipKind kind) {
  return QStringLiteral(":/art/palette/%1.png").arg(QChar::fromLatin1(LetterOfKind(kind)));
}

// Where a word of `width` pixels stands in the middle of the run of blanks in `label`'s text; nothing when
// the text has no such run.
std::optional<int> MiddleOfGap(const QLabel& label, int width) {
  const QString text = label.text();
  const qsizetype start = text.indexOf(QStringLiteral("  "));
  if (start < 0) return std::nullopt;
  qsizetype end = start;
  while (end < text.size() && text[end] == QLatin1Char(' ')) ++end;
  const QFontMetrics metrics(label.font());
  const int left = label.x() + label.contentsMargins().left();
  return left +
         (metrics.horizontalAdvance(text.left(start)) + metrics.horizontalAdvance(text.left(end)) - width) /
             2;
}

}  // namespace

// A clear layer over every control of the dialog that shows the ship on the mouse, so the ship stays
// in sight above the labels, the palette and the buttons; the mouse goes through it.
class TShipPlaceDlg::DragLayer : public QWidget {
 public:
  explicit DragLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  void Show(const QImage& picture, QPoint at) {
    update(QRect(at_, picture_.size()));
    picture_ = picture;
    at_ = at;
    update(QRect(at_, picture_.size()));
  }
  void Clear() { Show(QImage(), at_); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!picture_.isNull()) QPainter(this).drawImage(at_, picture_);
  }

 private:
  QImage picture_;
  QPoint at_;
};

TShipPlaceDlg::TShipPlaceDlg(BattleState& state, Sound& sound, SystemBeep& beep, RandomSource& random,
                             MessageBoxes& boxes, HelpViewer& help, PictureLoader& pictures,
                             TDifficultyDlg& difficultyDlg, Announcer& news, QWidget* mainWindow)
    : QDialog(mainWindow, kCloseBoxOnly),
      state_(state),
      sound_(sound),
      beep_(beep),
      random_(random),
      boxes_(boxes),
      help_(help),
      pictures_(pictures),
      difficultyDlg_(difficultyDlg),
      news_(news),
      placement_(state, beep),
      canvas_(kFaceSize, pictures.Ratio()) {
  setWindowTitle(QCoreApplication::translate("ShipPlaceDlg", "Ship Placement"));
  setFixedSize(kFaceSize);
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, false, false));
  setMouseTracking(true);
  BuildControls();
  canvas_.Fill(palette().color(QPalette::Window));
}

namespace {

//: The blue word OK is drawn over the gap of blanks.
constexpr Text kFinishLine = BRINEFALL_TEXT("ShipPlaceDlg", "Click        when finished placing ships.");

}  // namespace

void TShipPlaceDlg::BuildControls() {
  const auto label = [this](Text text, int left, int top, const QFont& font) {
    auto* l = new QLabel(QCoreApplication::translate(text.Context, text.Source), this);
    // A press on a text is a press on the dialog's face, as the drop rules expect, and the ship on the
    // mouse follows it over the text.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->adjustSize();
    l->move(left, top);
    return l;
  };
  const QFont nameFont = PixelFont(QStringLiteral("Arial"), 16, true, true);
  const QFont slotsFont = PixelFont(QStringLiteral("Arial"), 13, false, true);
  constexpr int kSlotsLeft[kShipKinds] = {66, 90, 74, 98, 90};
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const int top = kPaletteTop[kind] - 24;
    const QLabel* name = label(NameOfKind(kind), 8, top, nameFont);
    // A longer name than the English one pushes its number of slots along.
    label(SlotsText(LengthOfKind(kind)), std::max(kSlotsLeft[kind], name->geometry().right() + 4), top,
          slotsFont);

    auto* image = new QLabel(this);
    image->setGeometry(kPaletteLeft, kPaletteTop[kind], 30 * LengthOfKind(kind), 30);
    image->setPixmap(ResourcePixmap(PaletteResource(kind), devicePixelRatioF()));
    image->setObjectName(QString(QChar::fromLatin1(LetterOfKind(kind))) + QStringLiteral("Img"));
    image->installEventFilter(this);
    image->setMouseTracking(true);
    image->setAccessibleName(
        Translated(BRINEFALL_COUNTED_TEXT("ShipPlaceDlg", "%1, %n slots"), LengthOfKind(kind))
            .arg(PlacementNarration::ShipName(kind)));
    paletteImages_[kind] = image;
  }
  label(BRINEFALL_TEXT("ShipPlaceDlg", "Click or drag a ship onto the grid below."), 264, 5, nameFont);
  label(BRINEFALL_TEXT("ShipPlaceDlg", "Right mouse button changes direction of ship."), 240, 22, nameFont);
  QLabel* finish = label(kFinishLine, 272, 40, nameFont);
  QLabel* ok = label(BRINEFALL_TEXT("ShipPlaceDlg", "OK"), 312, 40, nameFont);
  // A screen reader hears the line whole, the word drawn over its gap said in its place.
  finish->setAccessibleName(
      finish->text().replace(QRegularExpression(QStringLiteral(" {2,}")), u' ' + ok->text() + u' '));
  // The blue OK stands in the middle of the line's gap of blanks and on its baseline, in every language.
  if (const std::optional<int> left =
          MiddleOfGap(*finish, QFontMetrics(ok->font()).horizontalAdvance(ok->text()))) {
    ok->move(*left, ok->y());
  }
  StandOnBaselineOf(*ok, *finish);
  QPalette navy = ok->palette();
  navy.setColor(QPalette::WindowText, kNavy);
  ok->setPalette(navy);
  // Under the grid, while the rule is on: why a drop next to another ship is refused.
  ruleNote_ = label(BRINEFALL_TEXT("ShipPlaceDlg", "Ships may not touch, not even at a corner."),
                    kPlacementGridLeft, kPlacementGridTop + 10 * kPlacementCellHeight + 12, slotsFont);
  ruleNote_->setGeometry(kPlacementGridLeft, ruleNote_->y(), 10 * kPlacementCellWidth, ruleNote_->height());
  ruleNote_->setAlignment(Qt::AlignHCenter);
  // Below the rule, centred under the grid with room on both sides of it: the keyboard's way.
  //: Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R
  //: and Enter the keys themselves. Keep it to one line about as long as the English.
  QLabel* keys = label(BRINEFALL_TEXT("ShipPlaceDlg",
                                      "Keys: 1 to 5 take a ship, arrows move it, R turns it, "
                                      "Enter drops it."),
                       0, ruleNote_->geometry().bottom() + 4, slotsFont);
  constexpr int kGridMiddle = kPlacementGridLeft + 5 * kPlacementCellWidth;
  constexpr int kKeysRoom = 2 * (kFaceSize.width() - 4 - kGridMiddle);
  keys->setGeometry(kGridMiddle - kKeysRoom / 2, keys->y(), kKeysRoom, keys->height());
  keys->setAlignment(Qt::AlignHCenter);

  auto* bevel = new QFrame(this);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(8, 338, 155, 142);
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);

  okBtn_ = OkButton(this, {48, 348, 77, 25});
  cancelBtn_ = PictureButton(this, StandardIcon(QStyle::SP_DialogCancelButton),
                             QCoreApplication::translate("ShipPlaceDlg", "&Cancel"), {48, 380, 77, 25});
  helpBtn_ = PictureButton(this, StandardIcon(QStyle::SP_DialogHelpButton),
                           QCoreApplication::translate("ShipPlaceDlg", "&Help"), {48, 412, 77, 25});
  randomBtn_ = PictureButton(this, ResourceIcon(QStringLiteral(":/art/buttons/random.png")),
                             //: Lays the ships not placed by hand at random. Its access key must differ
                             //: from those of OK, Cancel and Help.
                             QCoreApplication::translate("ShipPlaceDlg", "&Random"), {48, 444, 77, 25});
  // While a ship is held, the arrows and Enter move and drop it even when a button has the focus, and the
  // ship follows the mouse over the button.
  for (QPushButton* button : {okBtn_, cancelBtn_, helpBtn_, randomBtn_}) {
    button->installEventFilter(this);
    button->setMouseTracking(true);
  }
  okBtn_->setDefault(true);
  connect(okBtn_, &QPushButton::clicked, this, &TShipPlaceDlg::OKBtnClick);
  connect(cancelBtn_, &QPushButton::clicked, this, &TShipPlaceDlg::CancelBtnClick);
  BindHelpKey(*this, *helpBtn_);
  connect(helpBtn_, &QPushButton::clicked, this, &TShipPlaceDlg::HelpBtnClick);
  connect(randomBtn_, &QPushButton::clicked, this, &TShipPlaceDlg::RandomBtnClick);
  dragLayer_ = new DragLayer(this);
  narration_.emplace(*dragLayer_, news_);
  dragLayer_->setGeometry(rect());
  dragLayer_->raise();
}

void TShipPlaceDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormActivate();
}

// Every opening starts afresh: an empty grid, all five ships horizontal, none placed; or, once, with the
// ships kept from an earlier run where they lie.
void TShipPlaceDlg::FormActivate() {
  canvas_.Forget();
  hold_.Reset();
  randomLaying_.Reset();
  dragLayer_->Clear();
  unsetCursor();
  if (parentWidget()) MoveFrameTo(*this, OuterGeometry(*parentWidget()).topLeft());
  sound_.MediaPlayer1().Open("sounds/explosn.wav");
  if (!keepFleet_) placement_.Reset();
  keepFleet_ = false;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const ShipRecord& ship = state_.Ships[kind];
    dragPictures_[kind] = LoadDragPicture(kind, ship.Placed ? ship.Direction : kHorizontal);
  }
  ruleNote_->setVisible(state_.NoTouchRule);
  RedrawScreen();
}

QImage TShipPlaceDlg::LoadDragPicture(ShipKind kind, int direction) {
  return pictures_.Load(DragPictureFile(kind, direction), canvas_.Ratio())
      .convertToFormat(QImage::Format_RGB32);
}

QRect TShipPlaceDlg::PictureRect(QPoint corner) const {
  return QRect(corner, LogicalSize(dragPictures_[hold_.Kind()]));
}

bool TShipPlaceDlg::eventFilter(QObject* watched, QEvent* event) {
  // The ship on the mouse follows it over the palette and the buttons too, which take the moves there.
  if (event->type() == QEvent::MouseMove && hold_.Holding()) {
    if (auto* control = qobject_cast<QWidget*>(watched)) {
      FollowTo(control->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint()));
    }
    return false;
  }
  if (event->type() == QEvent::KeyPress && PlacementKey(*static_cast<QKeyEvent*>(event))) return true;
  const bool press = event->type() == QEvent::MouseButtonPress;
  if (press || event->type() == QEvent::MouseButtonRelease) {
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      if (watched != paletteImages_[kind]) continue;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = paletteImages_[kind]->mapTo(this, mouse->position().toPoint());
      const PressButton button = ButtonOf(mouse->button());
      Press(press ? hold_.PalettePress(button) : hold_.Release(button), at, kind);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A palette picture pressed with any button is taken up where it was pressed.
void TShipPlaceDlg::Press(ShipHold::Act act, QPoint at, std::optional<ShipKind> palette) {
  switch (act) {
    case ShipHold::Act::PickUp:
      if (palette) PickUp(*palette, at, at - paletteImages_[*palette]->pos());
      break;
    case ShipHold::Act::Turn:
      Turn(at);
      break;
    case ShipHold::Act::Drop:
      Drop(at);
      break;
    case ShipHold::Act::Nothing:
      break;
  }
}

bool TShipPlaceDlg::PlacementKey(const QKeyEvent& key) {
  const std::optional<brinefall::PlacementKey> placement = PlacementKeyOf(key, hold_.Holding());
  if (!placement) return false;
  switch (placement->What) {
    case PlacementKey::Act::PickUp:
      PickUp(placement->Ship, PointOf(hold_.KeyCorner(state_.Ships[placement->Ship])), {0, 0});
      break;
    case PlacementKey::Act::Step:
      FollowTo(PointOf(hold_.Step(placement->Columns, placement->Rows)));
      narration_->Held(hold_);
      break;
    case PlacementKey::Act::Turn:
      Turn(PointOf(hold_.Held()));
      break;
    case PlacementKey::Act::Drop:
      Drop(PointOf(hold_.Held()));
      break;
    case PlacementKey::Act::PutBack:
      PutBack();
      break;
    case PlacementKey::Act::Nothing:
      break;
  }
  return true;
}

// The palette ignores picks while a ship is on the mouse.
void TShipPlaceDlg::PickUp(ShipKind kind, QPoint pointer, QPoint inPalette) {
  if (hold_.Holding()) return;
  setCursor(Qt::BlankCursor);
  if (placement_.PickUp(kind)) RedrawScreen();
  randomLaying_.TakenByHand(kind);
  // A ship picked up again always starts horizontal.
  if (state_.Ships[kind].Direction == kVertical) dragPictures_[kind] = LoadDragPicture(kind, kHorizontal);
  // The drag picture is larger than the palette's: the grip keeps its place in proportion, so the cell
  // pressed on the palette is the cell carried under the pointer.
  const QSize picture = LogicalSize(dragPictures_[kind]);
  const QSize palette = paletteImages_[kind]->size();
  hold_.PickUp(kind, SpotOf(pointer),
               {inPalette.x() * picture.width() / palette.width(),
                inPalette.y() * picture.height() / palette.height()});
  const QRect to = PictureRect(HeldCorner());
  canvas_.SaveUnder(to);
  Carry(to);
  narration_->Held(hold_);
}

// The held ship leaves the grid and goes back to the palette, unplaced.
void TShipPlaceDlg::PutBack() {
  update(canvas_.Uncover(HeldCorner()));
  dragPictures_[hold_.Kind()] = LoadDragPicture(hold_.Kind(), kHorizontal);
  hold_.LetGo();
  dragLayer_->Clear();
  unsetCursor();
  narration_->PutBack(hold_.Kind());
}

void TShipPlaceDlg::Carry(const QRect& to) {
  const QImage& picture = dragPictures_[hold_.Kind()];
  const QRect changed = canvas_.Carry(HeldCorner(), to, picture);
  // A picture that could not be loaded has no size, and there is nothing to move.
  if (changed.isEmpty()) return;
  update(changed);
  if (hold_.Holding()) dragLayer_->Show(picture, to.topLeft());
}

void TShipPlaceDlg::mouseMoveEvent(QMouseEvent* event) {
  if (hold_.Holding()) FollowTo(event->position().toPoint());
}

void TShipPlaceDlg::FollowTo(QPoint pointer) {
  Carry(PictureRect(PointOf(hold_.CornerAt(SpotOf(pointer)))));
  hold_.MoveTo(SpotOf(pointer));
}

void TShipPlaceDlg::keyPressEvent(QKeyEvent* event) {
  if (!PlacementKey(*event)) QDialog::keyPressEvent(event);
}

void TShipPlaceDlg::mouseReleaseEvent(QMouseEvent* event) {
  Press(hold_.Release(ButtonOf(event->button())), event->position().toPoint());
}

void TShipPlaceDlg::mousePressEvent(QMouseEvent* event) {
  Press(hold_.FacePress(ButtonOf(event->button())), event->position().toPoint());
}

void TShipPlaceDlg::Turn(QPoint mouse) {
  update(canvas_.Uncover(HeldCorner()));
  hold_.Turn(SpotOf(mouse));
  dragPictures_[hold_.Kind()] = LoadDragPicture(hold_.Kind(), hold_.Direction());
  // The background saved now is the one under the turned picture, so that is where the old place now is.
  const QRect to = PictureRect(HeldCorner());
  canvas_.SaveUnder(to);
  Carry(to);
  narration_->Held(hold_);
}

void TShipPlaceDlg::Drop(QPoint mouse) {
  GridCell cell;
  switch (hold_.Drop(SpotOf(mouse), placement_, cell)) {
    case ShipHold::Dropped::Missed:
      return;
    case ShipHold::Dropped::Refused:
      narration_->Refused(hold_);
      return;
    case ShipHold::Dropped::Placed:
      break;
  }
  narration_->Placed(hold_);
  Carry(PictureRect({CellLeft(cell), CellTop(cell)}));
  dragLayer_->Clear();
  unsetCursor();
  // The explosion greets every ship laid down, whatever the game's sound setting.
  sound_.MediaPlayer1().Rewind();
  sound_.MediaPlayer1().Play();
}

// FormPaint, repainted at once: what the dialog's face shows without the ship on the mouse.
void TShipPlaceDlg::RedrawScreen() {
  canvas_.Fill(palette().color(QPalette::Window));
  canvas_.DrawGrid();
  if (state_.GameState > 0) {
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      const ShipRecord& ship = state_.Ships[kind];
      if (ship.Placed)
        canvas_.Draw({CellLeft({ship.Column, ship.Row}), CellTop({ship.Column, ship.Row})},
                     dragPictures_[kind]);
    }
  }
  repaint();
}

void TShipPlaceDlg::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  canvas_.PaintOn(painter, event->rect());
}

void TShipPlaceDlg::OKBtnClick() {
  if (state_.GameState == kShipKinds) {
    if (startQuestion_)
      startQuestion_();
    else
      difficultyDlg_.exec();
    accept();
    return;
  }
  if (boxes_.WarningOkCancel(
          QCoreApplication::translate("ShipPlaceDlg",
                                      "Not all ships have been placed!  If you choose OK, all ships will "
                                      "have to be placed again before playing.")
              .toStdString())) {
    accept();
  }
}

void TShipPlaceDlg::CancelBtnClick() {
  state_.GameState = 0;
  QDialog::reject();
}

void TShipPlaceDlg::reject() {
  CancelBtnClick();
}

void TShipPlaceDlg::HelpBtnClick() {
  help_.ShowTopic(8);
}

// Lays every ship that is neither on the grid nor laid there by hand, a held one included, and lays again
// those it laid before; with all five laid by hand there is nothing to lay, and under the rule that ships
// may not touch the ships laid by hand may leave the others no room: then it beeps.
void TShipPlaceDlg::RandomBtnClick() {
  if (hold_.Holding()) PutBack();
  const std::vector<ShipKind> kinds = randomLaying_.Lay(placement_, state_.Ships, random_);
  if (kinds.empty()) {
    beep_.Beep();
    return;
  }
  for (const ShipKind kind : kinds) dragPictures_[kind] = LoadDragPicture(kind, state_.Ships[kind].Direction);
  RedrawScreen();
  sound_.MediaPlayer1().Rewind();
  sound_.MediaPlayer1().Play();
}

// FormClose: the working pictures go; the pointer comes back even when the dialog closes mid-drag.
void TShipPlaceDlg::done(int result) {
  canvas_.Forget();
  dragPictures_ = {};
  hold_.Reset();
  dragLayer_->Clear();
  unsetCursor();
  QDialog::done(result);
}

}  // namespace brinefall
