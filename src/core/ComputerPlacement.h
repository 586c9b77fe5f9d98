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

// Puts the five ships, Carrier first, onto an empty `grid` with fresh draws for every attempt.
FleetSpans PlaceFleetAtRandom(BoardGrid& grid, RandomSource& random);

// The start of the computer's game: its memory back to the start values (its DifficultyLevel and
// SureShotCount are left alone), its board emptied and its fleet placed anew.
FleetSpans PlaceComputerShips(BoardGrid& computerGrid, ComputerOpponent& computer, RandomSource& random);

}  // namespace brinefall
