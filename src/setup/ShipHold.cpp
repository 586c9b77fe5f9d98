#include "setup/ShipHold.h"

#include <algorithm>

namespace brinefall {
namespace {

Spot CornerOf(const GridCell& cell) {
  return {CellLeft(cell), CellTop(cell)};
}

}  // namespace

std::optional<GridCell> ShipHold::CellUnder() const {
  const std::optional<GridCell> cell = DropCell(corner_.X, corner_.Y);
  if (!cell || cell->Column >= kBoardSize) return std::nullopt;
  return cell;
}

void ShipHold::Reset() {
  holding_ = false;
  kind_ = 0;
  pickButton_ = PressButton::None;
  keyCell_ = {};
}

ShipHold::Act ShipHold::PalettePress(PressButton button) {
  if (holding_)
    return pickButton_ != PressButton::None && button == PressButton::Right ? Act::Turn : Act::Nothing;
  pickButton_ = button;
  return Act::PickUp;
}

ShipHold::Act ShipHold::Release(PressButton button) {
  if (button != pickButton_) return Act::Nothing;
  pickButton_ = PressButton::None;
  return holding_ && button != PressButton::Right ? Act::Drop : Act::Nothing;
}

ShipHold::Act ShipHold::FacePress(PressButton button) const {
  if (!holding_) return Act::Nothing;
  return button == PressButton::Right ? Act::Turn : Act::Drop;
}

void ShipHold::PickUp(ShipKind kind, Spot corner) {
  holding_ = true;
  kind_ = kind;
  direction_ = kHorizontal;
  corner_ = corner;
}

void ShipHold::MoveTo(Spot corner) {
  corner_ = corner;
}

void ShipHold::Turn(Spot corner) {
  direction_ = direction_ == kVertical ? kHorizontal : kVertical;
  corner_ = corner;
}

Spot ShipHold::KeyCorner(const ShipRecord& ship) {
  if (ship.Placed) keyCell_ = {ship.Column, ship.Row};
  return CornerOf(keyCell_);
}

Spot ShipHold::Step(int columns, int rows) {
  GridCell cell = CellUnder().value_or(keyCell_);
  cell.Column = std::clamp(cell.Column + columns, 0, kBoardSize - 1);
  cell.Row = std::clamp(cell.Row + rows, 0, kBoardSize - 1);
  keyCell_ = cell;
  return CornerOf(cell);
}

ShipHold::Dropped ShipHold::Drop(Spot at, FleetPlacement& placement, GridCell& placedAt) {
  const std::optional<GridCell> cell = DropCell(at.X, at.Y);
  if (!cell) return Dropped::Missed;
  if (!placement.PlaceShip(kind_, direction_, cell->Column, cell->Row)) return Dropped::Refused;
  holding_ = false;
  placedAt = *cell;
  return Dropped::Placed;
}

}  // namespace brinefall
