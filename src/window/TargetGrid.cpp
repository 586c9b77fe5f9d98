#include "window/TargetGrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "core/BoardGeometry.h"
#include "platform/ArrowKeys.h"

namespace brinefall {
namespace {

// The grid control's top-left corner on the play area.
const QPoint kGridOrigin(kTargetGridArea.Left, kTargetGridArea.Top);

}  // namespace

TargetGrid::TargetGrid(QWidget* parent, TargetGridServices services)
    : QWidget(parent), s_(std::move(services)) {
  setObjectName(QStringLiteral("GridImage"));
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  setMouseTracking(true);
  // The keyboard reaches it only through the aim (and a click, which is a shot): Tab keeps to the buttons.
  setFocusPolicy(Qt::ClickFocus);
  setAccessibleName(QCoreApplication::translate("TargetGrid", "Target grid"));
  setAccessibleDescription(QCoreApplication::translate(
      "TargetGrid",
      "Your shots at the opponent's fleet. The arrow keys aim, Enter fires, H reads your fleet."));
}

bool TargetGrid::GameInProgress() const {
  return s_.State.GameState == kShipKinds;
}

bool TargetGrid::CanFire() const {
  return GameInProgress() && s_.State.FireAllowed;
}

bool TargetGrid::AimShown() const {
  return held_ && CanFire() && !capturing_;
}

bool TargetGrid::HandleKey(const QKeyEvent& key) {
  if (!GameInProgress() || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const int pressed = key.key();
  if (pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Space) {
    if (!held_) return false;
    // A held key repeats; a click never does, and neither does a shot.
    if (!key.isAutoRepeat() && CanFire()) FireAtAim();
    return true;
  }
  const std::optional<QPoint> step = ArrowStep(pressed);
  if (!step) return false;
  // Between the human's shots there is nothing to aim at: the arrows wait for the turn.
  if (!CanFire()) return true;
  if (!held_) {
    HoldAim();
  } else {
    row_ = std::clamp(row_ + step->y(), 0, kBoardSize - 1);
    column_ = std::clamp(column_ + step->x(), 0, kBoardSize - 1);
  }
  AimMoved();
  return true;
}

void TargetGrid::HoldAim() {
  const auto last = s_.LastShot();
  row_ = last ? last->first : 0;
  column_ = last ? last->second : 0;
  held_ = true;
}

void TargetGrid::OfferAim() {
  if (offered_ || !CanFire()) return;
  offered_ = true;
  if (!held_) HoldAim();
  AimMoved();
}

void TargetGrid::SetDrawn(bool drawn) {
  drawn_ = drawn;
  // A game's start clears the grid: its first turn offers the aim again.
  if (!drawn) offered_ = false;
}

void TargetGrid::AimMoved() {
  // The aimed cell is the table's focused cell: the control takes the keyboard, then the cell is told.
  if (!hasFocus()) setFocus(Qt::OtherFocusReason);
  NotifyCellFocused(*this, row_, column_);
  s_.AimChanged();
}

// A shot from the keyboard is a press at the centre of the aimed cell, as the control receives it. A cell
// fired at before only beeps; a player who cannot see the marker hears why.
void TargetGrid::FireAtAim() {
  if (s_.State.ComputerGrid.at(row_, column_).Mark != ' ')
    s_.Tell(QCoreApplication::translate("TargetGrid", "%1 was fired at before.")
                .arg(QString::fromStdString(CellPlace(row_, column_))));
  const ScreenPoint corner = FindXYCoord(column_, row_);
  const QPoint centre(corner.X + kTargetCellWidth / 2, corner.Y + kTargetCellHeight / 2);
  s_.FireAt(centre - kGridOrigin);
}

void TargetGrid::TakeKeyboard() {
  setFocus(Qt::OtherFocusReason);
  if (held_) NotifyCellFocused(*this, row_, column_);
}

void TargetGrid::HideAim() {
  if (!held_) return;
  held_ = false;
  s_.AimChanged();
}

void TargetGrid::mousePressEvent(QMouseEvent* event) {
  s_.FireAt(event->position().toPoint());
}

// The pointer moving over the grid takes the keyboard's aim away: the mouse is aiming now.
void TargetGrid::mouseMoveEvent(QMouseEvent*) {
  HideAim();
}

QString TargetGrid::CellName(int row, int column) const {
  const Cell& cell = s_.State.ComputerGrid.at(row, column);
  QString known;
  if (cell.Mark == 'M') {
    known = QCoreApplication::translate("TargetGrid", "miss");
  } else if (cell.Mark == ' ') {
    known = revealed_ && cell.Ship != ' ' ? QCoreApplication::translate("TargetGrid", "ship not found")
                                          : QCoreApplication::translate("TargetGrid", "not fired");
  } else {
    // A sunk ship's cells keep their hit markers on the screen; its sinking is told as news.
    known = QCoreApplication::translate("TargetGrid", "hit");
  }
  return QCoreApplication::translate("TargetGrid", "%1, %2")
      .arg(QString::fromStdString(CellPlace(row, column)), known);
}

QRect TargetGrid::CellRect(int row, int column) const {
  const Rect cell = TargetCellRect(row, column);
  return QRect(cell.Left, cell.Top, cell.Width, cell.Height).translated(-kGridOrigin);
}

int TargetGrid::FocusedCell() const {
  return held_ ? row_ * kBoardSize + column_ : -1;
}

void TargetGrid::CellsChanged() {
  names_.Update(*this, *this);
}

}  // namespace brinefall
