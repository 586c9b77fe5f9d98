#include "setup/ShipPlaceDlg.h"

#include "core/Wording.h"

#include "platform/Announcer.h"
#include "platform/ArrowKeys.h"
#include "platform/DialogParts.h"
#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <vector>

namespace brinefall {
namespace {

constexpr QColor kMaroon{128, 0, 0};
constexpr QColor kNavy{0, 0, 128};

// The design's 632 x 453, grown by one button's place below the other three for Random.
constexpr QSize kFaceSize{632, 485};

constexpr int kPaletteLeft = 8;
constexpr int kPaletteTop[kShipKinds] = {32, 96, 160, 224, 288};

// The dialog's face is drawn at a whole number of pixels to the window's unit (the screen's ratio rounded
// up), so that a piece saved from under the dragged ship always goes back onto the pixels it came from.
QImage FaceCanvas(double ratio) {
  const int scale = ratio > 1 ? static_cast<int>(std::ceil(ratio)) : 1;
  QImage canvas(kFaceSize * scale, QImage::Format_RGB32);
  canvas.setDevicePixelRatio(scale);
  return canvas;
}

// The part of a canvas under a rectangle in the window's units.
QImage CopyOf(const QImage& canvas, const QRect& place) {
  const int scale = static_cast<int>(canvas.devicePixelRatio());
  QImage part = canvas.copy(QRect(place.topLeft() * scale, place.size() * scale));
  part.setDevicePixelRatio(scale);
  return part;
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
                             TDifficultyDlg& difficultyDlg, QWidget* mainWindow)
    : QDialog(mainWindow, kCloseBoxOnly),
      state_(state),
      sound_(sound),
      beep_(beep),
      random_(random),
      boxes_(boxes),
      help_(help),
      pictures_(pictures),
      difficultyDlg_(difficultyDlg),
      placement_(state, beep),
      canvas_(FaceCanvas(pictures.Ratio())) {
  setWindowTitle(QCoreApplication::translate("ShipPlaceDlg", "Ship Placement"));
  setFixedSize(kFaceSize);
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, false, false));
  setMouseTracking(true);
  BuildControls();
  canvas_.fill(palette().color(QPalette::Window));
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
  constexpr Text kNames[kShipKinds] = {
      BRINEFALL_TEXT("ShipPlaceDlg", "Carrier"), BRINEFALL_TEXT("ShipPlaceDlg", "Battleship"),
      BRINEFALL_TEXT("ShipPlaceDlg", "Cruiser"), BRINEFALL_TEXT("ShipPlaceDlg", "Submarine"),
      BRINEFALL_TEXT("ShipPlaceDlg", "Destroyer")};
  constexpr Text kSlots[kShipKinds] = {
      BRINEFALL_TEXT("ShipPlaceDlg", "(5 slots)"), BRINEFALL_TEXT("ShipPlaceDlg", "(4 slots)"),
      BRINEFALL_TEXT("ShipPlaceDlg", "(3 slots)"), BRINEFALL_TEXT("ShipPlaceDlg", "(3 slots)"),
      BRINEFALL_TEXT("ShipPlaceDlg", "(2 slots)")};
  constexpr int kSlotsLeft[kShipKinds] = {66, 90, 74, 98, 90};
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const int top = kPaletteTop[kind] - 24;
    const QLabel* name = label(kNames[kind], 8, top, nameFont);
    // A longer name than the English one pushes its number of slots along.
    label(kSlots[kind], std::max(kSlotsLeft[kind], name->geometry().right() + 4), top, slotsFont);

    auto* image = new QLabel(this);
    image->setGeometry(kPaletteLeft, kPaletteTop[kind], 30 * LengthOfKind(kind), 30);
    image->setPixmap(ResourcePixmap(PaletteResource(kind), devicePixelRatioF()));
    image->setObjectName(QString(QChar::fromLatin1(LetterOfKind(kind))) + QStringLiteral("Img"));
    image->installEventFilter(this);
    image->setMouseTracking(true);
    image->setAccessibleName(QCoreApplication::translate("ShipPlaceDlg", "%1, %2 slots")
                                 .arg(ShipName(kind))
                                 .arg(LengthOfKind(kind)));
    paletteImages_[kind] = image;
  }
  label(BRINEFALL_TEXT("ShipPlaceDlg", "Click on ship and drop onto grid below."), 264, 5, nameFont);
  label(BRINEFALL_TEXT("ShipPlaceDlg", "Right mouse button changes direction of ship."), 240, 22, nameFont);
  const QLabel* finish = label(kFinishLine, 272, 40, nameFont);
  QLabel* ok = label(BRINEFALL_TEXT("ShipPlaceDlg", "OK"), 312, 40, nameFont);
  // The blue OK stands in the middle of the line's gap of blanks, in every language.
  if (const std::optional<int> left =
          MiddleOfGap(*finish, QFontMetrics(ok->font()).horizontalAdvance(ok->text()))) {
    ok->move(*left, ok->y());
  }
  QPalette navy = ok->palette();
  navy.setColor(QPalette::WindowText, kNavy);
  ok->setPalette(navy);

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
  // To a screen reader the layer that shows the held ship is the placement grid: it has the keyboard
  // while a ship is held, and its name says what the held ship does.
  dragLayer_->setFocusPolicy(Qt::ClickFocus);
  dragLayer_->setAccessibleName(QCoreApplication::translate("ShipPlaceDlg", "Placement grid"));
  announcer_ = new Announcer(this);
  dragLayer_->setGeometry(rect());
  dragLayer_->raise();
}

void TShipPlaceDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormActivate();
}

// Every opening starts afresh: an empty grid, all five ships horizontal, none placed.
void TShipPlaceDlg::FormActivate() {
  saveUnder_ = QImage();
  workPicture_ = QImage();
  dragging_ = false;
  pickButton_ = Qt::NoButton;
  laidAtRandom_ = {};
  dragLayer_->Clear();
  unsetCursor();
  if (parentWidget()) MoveFrameTo(*this, OuterGeometry(*parentWidget()).topLeft());
  sound_.MediaPlayer1().Open("sounds/explosn.wav");
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) dragPictures_[kind] = LoadDragPicture(kind, kHorizontal);
  placement_.Reset();
  shipIndex_ = 0;
  keyCell_ = {};
  RedrawScreen();
}

QImage TShipPlaceDlg::LoadDragPicture(ShipKind kind, int direction) {
  return pictures_.Load(DragPictureFile(kind, direction), canvas_.devicePixelRatio())
      .convertToFormat(QImage::Format_RGB32);
}

QRect TShipPlaceDlg::PictureRect(QPoint topLeft) const {
  return QRect(topLeft, LogicalSize(dragPictures_[shipIndex_]));
}

bool TShipPlaceDlg::eventFilter(QObject* watched, QEvent* event) {
  // The ship on the mouse follows it over the palette and the buttons too, which take the moves there.
  if (event->type() == QEvent::MouseMove && dragging_) {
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
      if (press) {
        PaletteMouseDown(kind, at, mouse->button());
      } else {
        ButtonReleased(at, mouse->button());
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// CImgMouseDown .. DImgMouseDown, any button: the ship's picture is taken up with its corner at the
// pointer. While the button that took it up is held the palette keeps the mouse, so there the right
// button turns the ship as it does over the dialog.
void TShipPlaceDlg::PaletteMouseDown(ShipKind kind, QPoint at, Qt::MouseButton button) {
  if (dragging_) {
    if (pickButton_ != Qt::NoButton && button == Qt::RightButton) Turn(at);
    return;
  }
  PickShip(kind, at);
  pickButton_ = button;
}

// Letting go of the button that took the ship up drops it as a click there would, after a drag onto the
// grid; let go anywhere else (the palette itself, when the button went down and up without a move) the
// ship stays on the pointer for a click to drop.
void TShipPlaceDlg::ButtonReleased(QPoint at, Qt::MouseButton button) {
  if (button != pickButton_) return;
  pickButton_ = Qt::NoButton;
  if (dragging_ && button != Qt::RightButton) Drop(at);
}

// The palette ignores picks while a ship is on the mouse.
void TShipPlaceDlg::PickShip(ShipKind kind, QPoint topLeft) {
  if (dragging_) return;
  shipIndex_ = kind;
  dragDirection_ = kHorizontal;
  setCursor(Qt::BlankCursor);
  BeginDrag(topLeft.x(), topLeft.y());
  Tell(HeldShipNews());
}

void TShipPlaceDlg::Tell(const QString& news) {
  // A screen reader speaks the focused control's new name: the grid takes the keyboard first.
  if (!dragLayer_->hasFocus()) {
    focusBeforeHold_ = focusWidget();
    dragLayer_->setFocus(Qt::OtherFocusReason);
  }
  dragLayer_->setAccessibleName(news);
}

void TShipPlaceDlg::TellReleased(const QString& news) {
  // With the ship let go the keyboard goes back where it was, and the news is told as a notification.
  if (dragLayer_->hasFocus() && focusBeforeHold_) focusBeforeHold_->setFocus(Qt::OtherFocusReason);
  announcer_->Say(*this, news);
}

QString TShipPlaceDlg::ShipName(ShipKind kind) const {
  const QString names[kShipKinds] = {QCoreApplication::translate("ShipPlaceDlg", "Carrier"),
                                     QCoreApplication::translate("ShipPlaceDlg", "Battleship"),
                                     QCoreApplication::translate("ShipPlaceDlg", "Cruiser"),
                                     QCoreApplication::translate("ShipPlaceDlg", "Submarine"),
                                     QCoreApplication::translate("ShipPlaceDlg", "Destroyer")};
  return names[kind];
}

QString TShipPlaceDlg::HeldShipNews() const {
  const std::optional<GridCell> cell = DropCell(lastDragPos_.x(), lastDragPos_.y());
  const QString way = dragDirection_ == kVertical ? QCoreApplication::translate("ShipPlaceDlg", "down")
                                                  : QCoreApplication::translate("ShipPlaceDlg", "across");
  if (!cell || cell->Column >= kBoardSize)
    return QCoreApplication::translate("ShipPlaceDlg", "%1, %2, off the grid").arg(ShipName(shipIndex_), way);
  return QCoreApplication::translate("ShipPlaceDlg", "%1, %2, at %3")
      .arg(ShipName(shipIndex_), way, QString::fromStdString(CellPlace(cell->Row, cell->Column)));
}

// The keyboard's way through the dialog: a ship's number or letter picks it up onto the grid, at its own
// cell when it was placed, else where the keys last held a ship; the arrows move it a cell at a time; R
// (which picks the Cruiser only while no ship is held) or the menu key turns it; Enter drops it as a
// click at its corner would; Escape puts it back on the palette. Keys that do nothing here keep their
// usual work: Enter for OK, Escape for Cancel, the arrows and Tab between the buttons.
bool TShipPlaceDlg::PlacementKey(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const int pressed = key.key();
  if (!dragging_) {
    const std::optional<ShipKind> kind = ShipOfKey(pressed);
    if (!kind) return false;
    const ShipRecord& ship = state_.Ships[*kind];
    if (ship.Placed) keyCell_ = {ship.Column, ship.Row};
    PickShip(*kind, {CellLeft(keyCell_), CellTop(keyCell_)});
    return true;
  }
  if (const std::optional<QPoint> step = ArrowStep(pressed)) {
    MoveByKey(*step);
    return true;
  }
  switch (pressed) {
    case Qt::Key_R:
    case Qt::Key_Menu:
      Turn(lastDragPos_);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Drop(lastDragPos_);
      return true;
    case Qt::Key_Escape:
      PutBack();
      return true;
    default:
      // Another ship's key while one is held does nothing, as a click on the palette does.
      return ShipOfKey(pressed).has_value();
  }
}

std::optional<ShipKind> TShipPlaceDlg::ShipOfKey(int key) {
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    if (key == Qt::Key_1 + kind || key == Qt::Key_A + (LetterOfKind(kind) - 'A')) return kind;
  }
  return std::nullopt;
}

// From the cell the ship's corner snaps to (or the keys' last cell when it is off the grid), one cell on,
// never past the grid's first or last cell.
void TShipPlaceDlg::MoveByKey(QPoint step) {
  const std::optional<GridCell> under = DropCell(lastDragPos_.x(), lastDragPos_.y());
  GridCell cell = under && under->Column < kBoardSize ? *under : keyCell_;
  cell.Column = std::clamp(cell.Column + step.x(), 0, kBoardSize - 1);
  cell.Row = std::clamp(cell.Row + step.y(), 0, kBoardSize - 1);
  keyCell_ = cell;
  FollowTo({CellLeft(cell), CellTop(cell)});
  Tell(HeldShipNews());
}

// The held ship leaves the grid and goes back to the palette, unplaced.
void TShipPlaceDlg::PutBack() {
  QPainter(&canvas_).drawImage(lastDragPos_, saveUnder_);
  update(QRect(lastDragPos_, LogicalSize(saveUnder_)));
  dragPictures_[shipIndex_] = LoadDragPicture(shipIndex_, kHorizontal);
  dragging_ = false;
  dragLayer_->Clear();
  unsetCursor();
  TellReleased(
      QCoreApplication::translate("ShipPlaceDlg", "%1 back on the palette").arg(ShipName(shipIndex_)));
}

void TShipPlaceDlg::BeginDrag(int x, int y) {
  if (placement_.PickUp(shipIndex_)) RedrawScreen();
  laidAtRandom_[shipIndex_] = false;
  dragging_ = true;
  lastDragPos_ = QPoint(x, y);
  // A ship picked up again always starts horizontal.
  if (state_.Ships[shipIndex_].Direction == kVertical) {
    dragPictures_[shipIndex_] = LoadDragPicture(shipIndex_, kHorizontal);
  }
  dragRect_ = PictureRect(lastDragPos_);
  saveUnder_ = CopyOf(canvas_, dragRect_);
  MoveDragImage();
}

void TShipPlaceDlg::MoveDragImage() {
  const QRect old(lastDragPos_, dragRect_.size());
  const QRect both = old.united(dragRect_);
  // A picture that could not be loaded has no size, and there is nothing to move.
  if (both.isEmpty()) return;
  workPicture_ = CopyOf(canvas_, both);
  QPainter work(&workPicture_);
  work.drawImage(old.topLeft() - both.topLeft(), saveUnder_);
  saveUnder_ = CopyOf(workPicture_, dragRect_.translated(-both.topLeft()));
  work.drawImage(dragRect_.topLeft() - both.topLeft(), dragPictures_[shipIndex_]);
  work.end();
  QPainter(&canvas_).drawImage(both.topLeft(), workPicture_);
  update(both);
  if (dragging_) dragLayer_->Show(dragPictures_[shipIndex_], dragRect_.topLeft());
}

void TShipPlaceDlg::PaintShip(int x, int y) {
  dragRect_ = PictureRect(QPoint(x, y));
  MoveDragImage();
}

void TShipPlaceDlg::SwitchShipDir() {
  dragDirection_ = dragDirection_ == kVertical ? kHorizontal : kVertical;
  dragPictures_[shipIndex_] = LoadDragPicture(shipIndex_, dragDirection_);
  QPainter(&canvas_).drawImage(lastDragPos_, saveUnder_);
  update(QRect(lastDragPos_, LogicalSize(saveUnder_)));
}

void TShipPlaceDlg::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) FollowTo(event->position().toPoint());
}

void TShipPlaceDlg::FollowTo(QPoint topLeft) {
  dragRect_ = PictureRect(topLeft);
  MoveDragImage();
  lastDragPos_ = topLeft;
}

void TShipPlaceDlg::keyPressEvent(QKeyEvent* event) {
  if (!PlacementKey(*event)) QDialog::keyPressEvent(event);
}

void TShipPlaceDlg::mouseReleaseEvent(QMouseEvent* event) {
  ButtonReleased(event->position().toPoint(), event->button());
}

void TShipPlaceDlg::mousePressEvent(QMouseEvent* event) {
  if (!dragging_) return;
  if (event->button() == Qt::RightButton) {
    Turn(event->position().toPoint());
  } else {
    Drop(event->position().toPoint());
  }
}

void TShipPlaceDlg::Turn(QPoint mouse) {
  SwitchShipDir();
  dragRect_ = PictureRect(mouse);
  saveUnder_ = CopyOf(canvas_, dragRect_);
  // The background just saved is the one under the mouse, so that is where the old place now is.
  lastDragPos_ = mouse;
  MoveDragImage();
  Tell(HeldShipNews());
}

void TShipPlaceDlg::Drop(QPoint mouse) {
  const std::optional<GridCell> cell = DropCell(mouse.x(), mouse.y());
  if (!cell) return;
  dragging_ = false;
  if (!placement_.PlaceShip(shipIndex_, dragDirection_, cell->Column, cell->Row)) {
    dragging_ = true;
    Tell(QCoreApplication::translate("ShipPlaceDlg", "Refused: %1").arg(HeldShipNews()));
    return;
  }
  TellReleased(QCoreApplication::translate("ShipPlaceDlg", "Placed: %1").arg(HeldShipNews()));
  PaintShip(CellLeft(*cell), CellTop(*cell));
  dragLayer_->Clear();
  unsetCursor();
  // The explosion greets every ship laid down, whatever the game's sound setting.
  sound_.MediaPlayer1().Rewind();
  sound_.MediaPlayer1().Play();
}

void TShipPlaceDlg::DrawGrid() {
  QPainter painter(&canvas_);
  for (int k = 0; k <= kBoardSize; ++k) {
    painter.fillRect(kPlacementGridLeft + kPlacementCellWidth * k, kPlacementGridTop, 1,
                     kPlacementCellHeight * kBoardSize, kMaroon);
    painter.fillRect(kPlacementGridLeft, kPlacementGridTop + kPlacementCellHeight * k,
                     kPlacementCellWidth * kBoardSize, 1, kMaroon);
  }
}

void TShipPlaceDlg::RedrawShips() {
  QPainter painter(&canvas_);
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const ShipRecord& ship = state_.Ships[kind];
    if (!ship.Placed) continue;
    painter.drawImage(CellLeft({ship.Column, ship.Row}), CellTop({ship.Column, ship.Row}),
                      dragPictures_[kind]);
  }
}

// FormPaint, repainted at once: what the dialog's face shows without the ship on the mouse.
void TShipPlaceDlg::RedrawScreen() {
  canvas_.fill(palette().color(QPalette::Window));
  DrawGrid();
  if (state_.GameState > 0) RedrawShips();
  repaint();
}

void TShipPlaceDlg::paintEvent(QPaintEvent* event) {
  const int scale = static_cast<int>(canvas_.devicePixelRatio());
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(event->rect(), canvas_,
                    QRect(event->rect().topLeft() * scale, event->rect().size() * scale));
}

void TShipPlaceDlg::OKBtnClick() {
  if (state_.GameState == kShipKinds) {
    difficultyDlg_.exec();
    accept();
    return;
  }
  if (boxes_.WarningOkCancel(
          QCoreApplication::translate("ShipPlaceDlg",
                                      "Not all ships have been placed!  If you choose OK, all ships will "
                                      "have to be replaced before playing.")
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
// those it laid before; with all five laid by hand there is nothing to lay, and it beeps.
void TShipPlaceDlg::RandomBtnClick() {
  if (dragging_) PutBack();
  std::vector<ShipKind> kinds;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    if (!state_.Ships[kind].Placed || laidAtRandom_[kind]) kinds.push_back(kind);
  }
  if (kinds.empty()) {
    beep_.Beep();
    return;
  }
  placement_.PlaceAtRandom(kinds, random_);
  for (const ShipKind kind : kinds) {
    laidAtRandom_[kind] = true;
    dragPictures_[kind] = LoadDragPicture(kind, state_.Ships[kind].Direction);
  }
  RedrawScreen();
  sound_.MediaPlayer1().Rewind();
  sound_.MediaPlayer1().Play();
}

// FormClose: the working pictures go; the pointer comes back even when the dialog closes mid-drag.
void TShipPlaceDlg::done(int result) {
  saveUnder_ = QImage();
  workPicture_ = QImage();
  dragPictures_ = {};
  dragging_ = false;
  pickButton_ = Qt::NoButton;
  dragLayer_->Clear();
  unsetCursor();
  QDialog::done(result);
}

}  // namespace brinefall
