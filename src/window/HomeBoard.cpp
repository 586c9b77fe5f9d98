/*
 * Lets the human's board be read cell by cell, from the keyboard and by assistive technology.
 * While browsing_ is set, row_ and column_ are the focused cell; SetLastShot moves that same
 * position. Cell names are built from PlayerGrid at each call, so CellsChanged must be called
 * after the grid has changed for the news to be told.
 */
#include "window/HomeBoard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <optional>

#include "core/BoardGeometry.h"
#include "platform/ArrowKeys.h"
#include "window/ShotWords.h"

namespace brinefall {
namespace {

QRect ToQRect(const Rect& r) {
  return QRect(r.Left, r.Top, r.Width, r.Height);
}

}  // namespace

HomeBoard::HomeBoard(QWidget* parent, const BattleState& state, std::function<void()> leave)
    : QWidget(parent), state_(state), leave_(std::move(leave)) {
  setObjectName(QStringLiteral("HomeBoard"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The keyboard reaches it only through H during a game: Tab keeps to the buttons.
  setFocusPolicy(Qt::ClickFocus);
  setGeometry(ToQRect(HomeBoardArea()));
  setAccessibleName(QCoreApplication::translate("HomeBoard", "Your fleet"));
  setAccessibleDescription(QCoreApplication::translate(
      "HomeBoard",
      "Your ships and the opponent's shots at them. The arrow keys move, H goes back to the "
      "target grid."));
}

bool HomeBoard::HandleKey(const QKeyEvent& key) {
  // Outside a game, or before the board is drawn, browsing ends without calling leave_, and the
  // key is left to others.
  if (state_.GameState != kShipKinds || !drawn_) {
    browsing_ = false;
    return false;
  }
  // Arrow keys may carry the keypad modifier, so it is ignored; with any other modifier the key is
  // not used here.
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const int pressed = key.key();
  if (!browsing_) {
    if (pressed != Qt::Key_H) return false;
    // Set before the focus moves, so that FocusedCell already gives the cell instead of -1 when
    // the focus is reported.
    browsing_ = true;
    setFocus(Qt::OtherFocusReason);
    NotifyCellFocused(*this, row_, column_);
    return true;
  }
  if (pressed == Qt::Key_H || pressed == Qt::Key_Escape) {
    Leave();
    return true;
  }
  if (const std::optional<QPoint> step = ArrowStep(pressed)) {
    // The position stops at the edges: a step of 1 from row 9 stays on row 9, and the cell is
    // reported again.
    row_ = std::clamp(row_ + step->y(), 0, kBoardSize - 1);
    column_ = std::clamp(column_ + step->x(), 0, kBoardSize - 1);
    NotifyCellFocused(*this, row_, column_);
    return true;
  }
  // Enter and Space fire only from the target grid.
  return pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Space;
}

void HomeBoard::SetLastShot(int row, int column) {
  row_ = row;
  column_ = column;
}

void HomeBoard::Leave() {
  // Cleared first, so that no cell counts as focused any more while leave_ runs.
  browsing_ = false;
  leave_();
}

// Losing the focus in any other way ends browsing too, and the next H has to start it again.
void HomeBoard::focusOutEvent(QFocusEvent* event) {
  browsing_ = false;
  QWidget::focusOutEvent(event);
}

QString HomeBoard::CellName(int row, int column) const {
  const Cell& cell = state_.PlayerGrid.at(row, column);
  const QString what = cell.Ship == ' ' ? QCoreApplication::translate("HomeBoard", "open water")
                                        : SpokenShipName(KindOfLetter(cell.Ship));
  const QString place = QString::fromStdString(CellPlace(row, column));
  // A blank mark means the computer has not fired here, so the name has no third part.
  if (cell.Mark == ' ') return QCoreApplication::translate("HomeBoard", "%1, %2").arg(place, what);
  // The sunk ship's anchor is marked 'S', its other cells 'H': each was a hit.
  const QString shot = cell.Mark == 'M' ? QCoreApplication::translate("HomeBoard", "miss")
                                        : QCoreApplication::translate("HomeBoard", "hit");
  return QCoreApplication::translate("HomeBoard", "%1, %2, %3").arg(place, what, shot);
}

QRect HomeBoard::CellRect(int row, int column) const {
  // Taking off the area's corner turns the cell's place into the control's own coordinates, as the
  // control was laid exactly over that area.
  return ToQRect(HomeCellBounds(row, column)).translated(-ToQRect(HomeBoardArea()).topLeft());
}

void HomeBoard::CellsChanged() {
  names_.Update(*this, *this);
}

}  // namespace brinefall
