#pragma once
// The rules of ship placement, free of any window: where a click on the placement grid lands, whether a
// ship may lie there, writing and removing it on the PlayerGrid with the ship count, laying the rest of a
// fleet at random, and turning a finished placement into the home board's drawing order, anchors and
// picture files at a game's start.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Random.h"

namespace brinefall {

// The placement grid in dialog pixels: 10 columns of 40 and 10 rows of 35 from (200, 75).
inline constexpr int kPlacementGridLeft = 200;
inline constexpr int kPlacementGridTop = 75;
inline constexpr int kPlacementCellWidth = 40;
inline constexpr int kPlacementCellHeight = 35;

struct GridCell {
  int Column = 0;
  int Row = 0;
  bool operator==(const GridCell&) const = default;
};

// The cell whose top-left corner a click at (x, y) snaps the picture to, or nothing when the click lies
// outside the accepted area (x 180..600, y 40..425). The column may come out as 10, off the grid: such a
// drop is then refused by PlaceShip.
std::optional<GridCell> DropCell(int x, int y);

// The cell whose top-left corner a picture cornered at (x, y) snaps to: as DropCell inside the accepted
// area, and beyond it the cells go on off the grid (negative above and left of it), where PlaceShip
// refuses them.
GridCell SnapCorner(int x, int y);

// Where a ship whose top-left cell is `cell` is drawn.
inline int CellLeft(const GridCell& cell) {
  return kPlacementGridLeft + kPlacementCellWidth * cell.Column;
}
inline int CellTop(const GridCell& cell) {
  return kPlacementGridTop + kPlacementCellHeight * cell.Row;
}

// "support/Cpl.bmp" for a horizontal Carrier, "support/Cplv.bmp" for a vertical one.
std::string DragPictureFile(ShipKind kind, int direction);

// The ships on the placement grid: the PlayerGrid letters, the ShipTable records and the count in
// GameState. Refused drops sound the system beep.
class FleetPlacement {
 public:
  FleetPlacement(BattleState& state, SystemBeep& beep) : state_(state), beep_(beep) {}

  // What opening the dialog does to the shared state: an empty PlayerGrid, no ship placed, numbered or
  // hit, a count of 0 and no game requested.
  void Reset();

  // Lays ship `kind` with its top-left cell at (column, row) in `direction`; any of them may lie off the
  // grid. Every refusing cell beeps while it is the first refusal; after it, only cells past the grid's
  // edge along the ship beep. Under the rule that
  // no two ships touch, a ship that would touch another, side or corner, is refused with one beep, as an
  // overlap is. Answers whether the ship now lies there; a refused ship is not placed and nothing is
  // written.
  bool PlaceShip(ShipKind kind, int direction, int column, int row);

  // Blanks the ship's letters on the grid; if any were there the count drops by one.
  void DeleteShip(ShipKind kind);

  // Takes a placed ship off the grid again. Answers whether it was placed.
  bool PickUp(ShipKind kind);

  // Takes the ships of `kinds` off the grid and lays them again at random beside the ships left on it, by
  // the drop rules. Every legal placement of the whole set is equally likely: each ship draws one of its
  // own free places from `random`, and the set is drawn again until no two of them share a cell (or,
  // under the rule, touch). Under the rule the ships left may leave the others no room: then nothing
  // changes and the answer is false.
  bool PlaceAtRandom(std::span<const ShipKind> kinds, RandomSource& random);

 private:
  BattleState& state_;
  SystemBeep& beep_;
};

// Gives each ship its DrawOrder 1..5, scanning the PlayerGrid row by row and each row from both edges
// towards the middle (columns 0, 9, 1, 8, 2, 7, 3, 6, 4, 5): a ship is numbered where it is first met.
// Only ships whose DrawOrder is still 0 are numbered.
void NumberShips(const BoardGrid& playerGrid, ShipTable& ships);

// The home board's picture of one ship: "support/B3v.bmp" for a vertical BattleShip in column 3,
// "support/Bh.bmp" for a horizontal one.
std::string HomeBoardPictureFile(ShipKind kind, const ShipRecord& ship);

struct HomeBoardPicture {
  ShipKind Kind = 0;
  std::string File;
};

// At a game's start: NumberShips, then in drawing order each vertical ship's anchor moves to its last
// cell (Row + Length - 1). Answers the picture file of each ship in drawing order.
std::vector<HomeBoardPicture> PrepareGameShips(const BoardGrid& playerGrid, ShipTable& ships);

}  // namespace brinefall
