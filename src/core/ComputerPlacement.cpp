#include "core/ComputerPlacement.h"

#include "core/CellSet.h"

namespace brinefall {
namespace {

// How far before the drawn axis coordinate a ship starts: the Carrier's third cell is drawn, the
// second cell of every other ship.
int CellsBeforeAxis(ShipKind kind) {
  return kind == 0 ? 2 : 1;
}

}  // namespace

bool ComputerSpanFree(const BoardGrid& grid, int row, int column, bool vertical, int length) {
  for (int i = 0; i < length; ++i) {
    const Cell& cell = vertical ? grid.at(row + i, column) : grid.at(row, column + i);
    if (cell.Ship != ' ') return false;
  }
  return true;
}

namespace {

FleetSpans DrawFleet(BoardGrid& grid, RandomSource& random) {
  FleetSpans fleet;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const int length = LengthOfKind(kind);
    for (;;) {
      // All three draws on every attempt, whatever comes of it.
      const int d = random.Random(101);
      const int r = random.Random(kBoardSize);
      const int c = random.Random(kBoardSize);
      const bool vertical = d % 2 == 1;
      const int first = (vertical ? r : c) - CellsBeforeAxis(kind);
      if (first < 0 || first + length > kBoardSize) continue;
      const int row = vertical ? first : r;
      const int column = vertical ? c : first;
      // The Carrier goes first onto the empty board.
      if (kind != 0 && !ComputerSpanFree(grid, row, column, vertical, length)) continue;
      for (int i = 0; i < length; ++i) {
        (vertical ? grid.at(row + i, column) : grid.at(row, column + i)).Ship = LetterOfKind(kind);
      }
      fleet[kind] = {row, column, vertical ? kVertical : kHorizontal};
      break;
    }
  }
  return fleet;
}

}  // namespace

FleetSpans PlaceFleetAtRandom(BoardGrid& grid, RandomSource& random, bool noTouch) {
  for (;;) {
    const FleetSpans fleet = DrawFleet(grid, random);
    if (!noTouch || ShipsApart(grid)) return fleet;
    grid.Clear();
  }
}

bool ShipsApart(const BoardGrid& grid) {
  return TouchingOf(FleetCellsOf(grid)) == Touching::None;
}

FleetSpans PlaceComputerShips(BoardGrid& computerGrid, ComputerOpponent& computer, RandomSource& random) {
  computer.target = {};
  computer.shotMap = {};
  computer.pendingCells = {};
  computer.admiral = {};
  computerGrid.Clear();
  return PlaceFleetAtRandom(computerGrid, random, computer.NoTouch);
}

}  // namespace brinefall
