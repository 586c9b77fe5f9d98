#include "core/Hunting.h"

#include <cmath>

namespace brinefall {
namespace {

struct Zone {
  int firstRow, firstColumn, lastRow, lastColumn;
};

// Bands of 3, 4 and 3 rows and columns, in reading order.
constexpr int kBandFirst[3] = {1, 4, 8};
constexpr int kBandLast[3] = {3, 7, 10};

Zone ZoneNumber(int k) {
  const int band = (k - 1) / 3;
  const int stack = (k - 1) % 3;
  return {kBandFirst[band], kBandFirst[stack], kBandLast[band], kBandLast[stack]};
}

void StartHunting(TargetState& target) {
  target.AnchorRow = kNoCell;
  target.AnchorCol = kNoCell;
  target.ProbeStep = 0;
  target.Reversed = false;
  target.SunkInLine = false;
  target.Heading = 'n';
  target.LastResult = 'M';
}

// Row draw, then column draw, repeated until the cell has not been fired at. The caller makes sure that
// the zone still holds such a cell.
void DrawBlankCell(ComputerOpponent& computer, const Zone& zone, RandomSource& random) {
  TargetState& target = computer.target;
  do {
    target.TargetRow = zone.firstRow + random.Random(zone.lastRow - zone.firstRow + 1);
    target.TargetCol = zone.firstColumn + random.Random(zone.lastColumn - zone.firstColumn + 1);
  } while (!computer.shotMap.Blank(target.TargetRow, target.TargetCol));
}

constexpr Zone kWholeBoard = {1, 1, 10, 10};

}  // namespace

void RandomHunt(ComputerOpponent& computer, RandomSource& random) {
  StartHunting(computer.target);
  DrawBlankCell(computer, kWholeBoard, random);
}

void ZoneHunt(ComputerOpponent& computer, RandomSource& random) {
  TargetState& target = computer.target;
  StartHunting(target);
  const int k = ++target.HuntShots;
  if (k <= 9) {
    const Zone zone = ZoneNumber(k);
    const bool exhausted =
        ZoneExhausted(computer.shotMap, zone.firstRow, zone.firstColumn, zone.lastRow, zone.lastColumn);
    DrawBlankCell(computer, exhausted ? kWholeBoard : zone, random);
  } else if (k % 4 != 0) {
    const TargetCell cell = WidestGapShot(computer.shotMap);
    target.TargetRow = cell.Row;
    target.TargetCol = cell.Column;
  } else {
    DrawBlankCell(computer, kWholeBoard, random);
  }
}

TargetCell WidestGapShot(ShotMap map) {
  // For each open cell: the length and first cell of its run of open cells along the row (h, b) and
  // along the column (v, a), all 1-based.
  int h[11][11] = {};
  int v[11][11] = {};
  int b[11][11] = {};
  int a[11][11] = {};
  for (int line = 1; line <= 10; ++line) {
    for (int start = 1; start <= 10;) {
      if (!map.Blank(line, start)) {
        ++start;
        continue;
      }
      int end = start;
      while (map.Blank(line, end + 1)) ++end;
      for (int c = start; c <= end; ++c) {
        h[line][c] = end - start + 1;
        b[line][c] = start;
      }
      start = end + 1;
    }
    for (int start = 1; start <= 10;) {
      if (!map.Blank(start, line)) {
        ++start;
        continue;
      }
      int end = start;
      while (map.Blank(end + 1, line)) ++end;
      for (int r = start; r <= end; ++r) {
        v[r][line] = end - start + 1;
        a[r][line] = start;
      }
      start = end + 1;
    }
  }

  TargetCell chosen;
  int best = 0;
  double bestDist = 0.0;
  for (int row = 1; row <= 10; ++row) {
    for (int column = 1; column <= 10; ++column) {
      if (!map.Blank(row, column)) continue;
      const int s = h[row][column] + v[row][column];
      if (s < best) continue;
      if (s == 2) {
        // A lone open cell: the last one in visiting order wins.
        chosen = {row, column};
        best = 2;
        bestDist = 0.0;
        continue;
      }
      const double centreRow = a[row][column] + (v[row][column] - 1) / 2.0;
      const double centreColumn = b[row][column] + (h[row][column] - 1) / 2.0;
      const double dist = CellDistance(row, column, centreRow, centreColumn);
      if (s > best || dist < bestDist) {
        chosen = {row, column};
        best = s;
        bestDist = dist;
      }
    }
  }
  return chosen;
}

bool ZoneExhausted(const ShotMap& map, int firstRow, int firstColumn, int lastRow, int lastColumn) {
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (map.Blank(row, column)) return false;
    }
  }
  return true;
}

double CellDistance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

}  // namespace brinefall
