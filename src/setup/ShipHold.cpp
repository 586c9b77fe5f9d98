/*
 * Keeps a held ship's position in dialog pixels and derives its grid cell from that when asked.
 * The press and release methods only answer with an Act; the caller then carries it out through
 * PickUp, Turn or Drop. PickUp, MoveTo and Turn each recompute the corner as pointer minus grip,
 * so the grip must be set first.
 */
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
  // DropCell can answer column 10: a corner at x 590 gives (590 - 181) / 40 = 10.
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
  // Forgotten even if the drop is then refused: the ship stays on the pointer, and the next
  // FacePress turns or drops it.
  pickButton_ = PressButton::None;
  return holding_ && button != PressButton::Right ? Act::Drop : Act::Nothing;
}

ShipHold::Act ShipHold::FacePress(PressButton button) const {
  if (!holding_) return Act::Nothing;
  return button == PressButton::Right ? Act::Turn : Act::Drop;
}

void ShipHold::PickUp(ShipKind kind, Spot pointer, Spot grip) {
  holding_ = true;
  kind_ = kind;
  direction_ = kHorizontal;
  grip_ = grip;
  corner_ = CornerAt(pointer);
}

void ShipHold::MoveTo(Spot pointer) {
  corner_ = CornerAt(pointer);
}

void ShipHold::Turn(Spot pointer) {
  // The grip keeps its place within its cell, and the cell its place along the ship.
  if (direction_ == kVertical) {
    // A grip of (10, 80) is in cell 2, 10 pixels down, and becomes (90, 10); turning back restores
    // (10, 80).
    const int cell = grip_.Y / kPlacementCellHeight;
    grip_ = {cell * kPlacementCellWidth + grip_.X, grip_.Y % kPlacementCellHeight};
    direction_ = kHorizontal;
  } else {
    const int cell = grip_.X / kPlacementCellWidth;
    grip_ = {grip_.X % kPlacementCellWidth, cell * kPlacementCellHeight + grip_.Y};
    direction_ = kVertical;
  }
  corner_ = CornerAt(pointer);
}

Spot ShipHold::KeyCorner(const ShipRecord& ship) {
  // Ask before FleetPlacement::PickUp, which clears Placed.
  if (ship.Placed) keyCell_ = {ship.Column, ship.Row};
  return CornerOf(keyCell_);
}

Spot ShipHold::Step(int columns, int rows) {
  GridCell cell = CellUnder().value_or(keyCell_);
  cell.Column = std::clamp(cell.Column + columns, 0, kBoardSize - 1);
  cell.Row = std::clamp(cell.Row + rows, 0, kBoardSize - 1);
  keyCell_ = cell;
  // The grip is added because MoveTo takes it off again.
  return CornerOf(cell) + grip_;
}

ShipHold::Dropped ShipHold::Drop(Spot pointer, FleetPlacement& placement, GridCell& placedAt) {
  // The pointer decides whether this is a drop, the corner decides the cell, so a corner off the
  // grid is refused, not missed.
  if (!DropCell(pointer.X, pointer.Y)) return Dropped::Missed;
  const Spot corner = CornerAt(pointer);
  const GridCell cell = SnapCorner(corner.X, corner.Y);
  if (!placement.PlaceShip(kind_, direction_, cell.Column, cell.Row)) return Dropped::Refused;
  holding_ = false;
  placedAt = cell;
  return Dropped::Placed;
}

}  // namespace brinefall
