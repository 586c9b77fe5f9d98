#pragma once
// The computer's shots without a lead. Level 2 fires at random; levels 3 and 4 first sweep nine zones of
// the board, one shot each, then mostly aim at the middle of the widest stretch of unexplored water.
// All cells are in the computer's 1-based coordinates.

#include "core/Random.h"
#include "core/Targeting.h"

namespace brinefall {

// Both hunts put the computer back to hunting and leave a cell blank in the ShotMap in the target.
void RandomHunt(ComputerOpponent& computer, RandomSource& random);
void ZoneHunt(ComputerOpponent& computer, RandomSource& random);

// The open cell with the largest sum of its row and column runs of open cells, nearest the centre of
// those runs; none when no cell is open.
TargetCell WidestGapShot(ShotMap map);

// True when every cell of the rectangle has been fired at (also when the rectangle is empty).
bool ZoneExhausted(const ShotMap& map, int firstRow, int firstColumn, int lastRow, int lastColumn);

double CellDistance(double x1, double y1, double x2, double y2);

}  // namespace brinefall
