#pragma once
// The computer's fleet, laid out at random at the start of every game. The same drawing of ships also
// serves the gunnery tool, which lays out a human fleet the same way.

#include <array>

#include "core/Board.h"
#include "core/Random.h"
#include "core/Targeting.h"

namespace brinefall {

// Where a ship was put: its top-left cell (0-based) and kVertical or kHorizontal.
struct ShipSpan {
  int Row = 0;
  int Column = 0;
  int Direction = kHorizontal;
  friend bool operator==(const ShipSpan&, const ShipSpan&) = default;
};

// Indexed by ShipKind.
using FleetSpans = std::array<ShipSpan, kShipKinds>;

// True when no cell of the run holds a ship. A vertical run covers rows row .. row + length - 1 of the
// column, a horizontal one columns column .. column + length - 1 of the row; the run lies on the board.
bool ComputerSpanFree(const BoardGrid& grid, int row, int column, bool vertical, int length);

// Puts the five ships, Carrier first, onto an empty `grid` with fresh draws for every attempt. With
// `noTouch` a fleet in which two ships touch (side or corner) is drawn again as a whole, so a fleet the
// rule allows comes from the very draws it comes from without the rule.
FleetSpans PlaceFleetAtRandom(BoardGrid& grid, RandomSource& random, bool noTouch = false);

// True when no two ships of the board touch, side by side or at a corner.
bool ShipsApart(const BoardGrid& grid);

// The start of the computer's game: its memory back to the start values (its DifficultyLevel, rule,
// what it learned and SureShotCount are left alone), its board emptied and its fleet placed anew under
// the rule.
FleetSpans PlaceComputerShips(BoardGrid& computerGrid, ComputerOpponent& computer, RandomSource& random);

}  // namespace brinefall
