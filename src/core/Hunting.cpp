#include "core/Hunting.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The run of open cells through each position of a row, for every pattern of open cells (bit i set:
// cell i is open), 0-based: its length (0 at a closed position) and its first position. Rows of 16 so
// that one load fills a vector of lanes.
struct RunTable {
  std::array<std::array<std::uint8_t, 16>, 1 << kBoardSize> length{};
  std::array<std::array<std::uint8_t, 16>, 1 << kBoardSize> first{};
};

constexpr RunTable MakeRunTable() {
  RunTable table;
  for (int mask = 0; mask < (1 << kBoardSize); ++mask) {
    for (int start = 0; start < kBoardSize; ++start) {
      if ((mask >> start & 1) == 0) continue;
      int end = start;
      while (end + 1 < kBoardSize && (mask >> (end + 1) & 1) != 0) ++end;
      for (int i = start; i <= end; ++i) {
        table.length[mask][i] = static_cast<std::uint8_t>(end - start + 1);
        table.first[mask][i] = static_cast<std::uint8_t>(start);
      }
      start = end;
    }
  }
  return table;
}

constexpr RunTable kRuns = MakeRunTable();

// One row of the board, cell c in lane c (lanes 10..15 stay 0), so a whole row is worked at once.
using Lanes = std::uint8_t __attribute__((vector_size(16)));

// Bit c set when lane c is 1.
unsigned LaneBits(Lanes ones) {
#if defined(__SSE2__)
  // One instruction: the top bit of every lane, which is set once the 1s are turned into 0xFF.
  return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(Lanes{} - ones)));
#else
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  std::memcpy(&low, &ones, 8);
  std::memcpy(&high, reinterpret_cast<const char*>(&ones) + 8, 8);
  // Gathers the low bit of each byte into one bit per byte.
  constexpr std::uint64_t kGather = 0x0102040810204080ULL;
  return static_cast<unsigned>((low * kGather) >> 56 | ((high * kGather) >> 56) << 8);
#endif
}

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
  // Per row, as lanes: which cells are open, h (from the table, by the row's pattern), the open cells
  // straight above each cell and itself (up), and v, the length of its run along the column.
  unsigned rowMask[kBoardSize];
  Lanes full[kBoardSize];  // 0xFF on open cells
  Lanes h[kBoardSize];
  Lanes up[kBoardSize];
  Lanes v[kBoardSize];
  Lanes above{};
  for (int r = 0; r < kBoardSize; ++r) {
    Lanes marks{};
    std::memcpy(&marks, map.marks[r].data(), kBoardSize);
    const Lanes open = reinterpret_cast<Lanes>(marks == ' ') & 1;
    full[r] = -open;
    rowMask[r] = LaneBits(open);
    std::memcpy(&h[r], kRuns.length[rowMask[r]].data(), 16);
    above = (above + 1) & full[r];
    up[r] = above;
  }
  Lanes below{};
  Lanes widestLanes{};
  Lanes sum[kBoardSize];
  for (int r = kBoardSize - 1; r >= 0; --r) {
    below = (below + 1) & full[r];
    v[r] = (up[r] + below - 1) & full[r];
    sum[r] = h[r] + v[r];
    widestLanes = widestLanes > sum[r] ? widestLanes : sum[r];
  }
  int widest = 0;
  for (int c = 0; c < kBoardSize; ++c) widest = std::max(widest, static_cast<int>(widestLanes[c]));

  TargetCell chosen;
  if (widest == 0) return chosen;  // no open cell
  int best = 0;
  double bestDist = 0.0;
  // A cell whose sum is below the widest one would be replaced later by the first cell with that sum
  // anyway, so only those with the widest sum are visited, in order.
  const Lanes widestEverywhere = Lanes{} + static_cast<std::uint8_t>(widest);
  for (int r = 0; r < kBoardSize; ++r) {
    for (unsigned bits = LaneBits(reinterpret_cast<Lanes>(sum[r] == widestEverywhere) & 1); bits != 0;
         bits &= bits - 1) {
      const int c = std::countr_zero(bits);
      const int s = sum[r][c];
      const int row = r + 1;
      const int column = c + 1;
      if (s == 2) {
        // A lone open cell: the last one in visiting order wins.
        chosen = {row, column};
        best = 2;
        bestDist = 0.0;
        continue;
      }
      const int firstRow = r - up[r][c] + 2;  // 1-based, like the cell
      const int firstColumn = kRuns.first[rowMask[r]][c] + 1;
      const double centreRow = firstRow + (v[r][c] - 1) / 2.0;
      const double centreColumn = firstColumn + (h[r][c] - 1) / 2.0;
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
