#pragma once
// The ship on the pointer in the placement dialog, as plain data: which ship is held, which way it lies,
// where the top-left corner of its picture is, where in the picture it is held (its grip: the point that
// stays under the pointer, so a ship taken by its middle is carried and dropped by its middle), which
// mouse button took it up while that button is still down, and where the keys last held a ship. It answers
// what each press and release means and does the drops; the dialog shows the outcome. No window is needed to
// use it.

#include <optional>

#include "core/Board.h"
#include "core/GameState.h"
#include "setup/PlacementRules.h"

namespace brinefall {

// A point in the dialog's pixels.
struct Spot {
  int X = 0;
  int Y = 0;
  bool operator==(const Spot&) const = default;
  Spot operator+(const Spot& other) const { return {X + other.X, Y + other.Y}; }
  Spot operator-(const Spot& other) const { return {X - other.X, Y - other.Y}; }
};

// The mouse buttons as the placement tells them apart.
enum class PressButton { None, Left, Right, Other };

class ShipHold {
 public:
  // What a press or a release asks for.
  enum class Act { Nothing, PickUp, Turn, Drop };
  // How a drop ended: outside the area a drop may start from (still held), refused by the rules (still
  // held), or laid on the grid (let go).
  enum class Dropped { Missed, Refused, Placed };

  bool Holding() const { return holding_; }
  ShipKind Kind() const { return kind_; }
  int Direction() const { return direction_; }
  Spot Corner() const { return corner_; }
  // The point of the ship's picture under the pointer.
  Spot Held() const { return corner_ + grip_; }
  // Where the picture's top-left corner comes with the pointer at `pointer`.
  Spot CornerAt(Spot pointer) const { return pointer - grip_; }
  // The grid cell the corner snaps to, when it is on the grid.
  std::optional<GridCell> CellUnder() const;

  // Every opening starts with nothing held, no button down and the keys at the first cell.
  void Reset();

  // A press on a ship's palette picture. While a ship is held only the right button does anything, and
  // only while the button that took the ship up is still down (then the palette keeps the mouse): it
  // turns the ship. Otherwise the press takes the ship up, and its button is remembered.
  Act PalettePress(PressButton button);
  // Letting go of the button that took the ship up drops it there, as a click would; any other button's
  // release, and the right button's, do nothing.
  Act Release(PressButton button);
  // A press on the dialog's face while a ship is held: the right button turns it, any other drops it.
  Act FacePress(PressButton button) const;

  // Takes `kind` up, lying across, held at `grip` from its picture's top-left corner (the keys hold it by
  // the corner) with that point at `pointer`.
  void PickUp(ShipKind kind, Spot pointer, Spot grip = {});
  void MoveTo(Spot pointer);
  // Turns the held ship about the cell it is held by, which stays under `pointer`.
  void Turn(Spot pointer);
  // Where a ship taken up by its key appears: at its own cell when it lies on the grid, else where the
  // keys last held a ship.
  Spot KeyCorner(const ShipRecord& ship);
  // One step of the arrow keys from the cell under the corner (the keys' last cell when the corner is off
  // the grid), never past the grid's first or last cell: where the pointer would hold the ship there.
  Spot Step(int columns, int rows);
  // Lays the held ship, let go with the pointer at `pointer`, at the cell its picture's corner snaps to;
  // the pointer outside the accepted area is no drop. A placed ship is let go; its corner stays where it
  // was held, and `placedAt` is its cell.
  Dropped Drop(Spot pointer, FleetPlacement& placement, GridCell& placedAt);
  // The held ship goes back to the palette, unplaced.
  void LetGo() { holding_ = false; }

 private:
  bool holding_ = false;
  ShipKind kind_ = 0;
  int direction_ = kHorizontal;
  Spot corner_;
  Spot grip_;
  PressButton pickButton_ = PressButton::None;
  GridCell keyCell_;
};

}  // namespace brinefall
