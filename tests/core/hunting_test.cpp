#include "core/Hunting.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/StdRandom.h"
#include "support/ScriptedRandom.h"

namespace brinefall {
namespace {

using testing::ScriptedRandom;

struct HuntCase {
  int row, column;  // the cell the hunt must choose
  std::vector<ScriptedRandom::Draw> draws;
};

// With nothing hit, ZoneHunt sweeps zones 1..9 in reading order, drawing row then column within each
// (bands of 3, 4 and 3); runs 10 and 11 aim at the widest gap without drawing, run 12 draws over the
// whole board, and every run puts the computer back to hunting.
TEST(ZoneHuntTest, SweepsTheZonesThenAimsAtGaps) {
  const HuntCase runs[] = {
      {2, 3, {{3, 1}, {3, 2}}},
      {3, 4, {{3, 2}, {4, 0}}},
      {1, 10, {{3, 0}, {3, 2}}},
      {7, 1, {{4, 3}, {3, 0}}},
      {5, 6, {{4, 1}, {4, 2}}},
      {4, 8, {{4, 0}, {3, 0}}},
      {10, 2, {{3, 2}, {3, 1}}},
      {8, 7, {{3, 0}, {4, 3}}},
      {9, 9, {{3, 1}, {3, 1}}},
      {6, 5, {}},
      {7, 10, {}},
      {1, 1, {{10, 0}, {10, 0}}},
  };
  ComputerOpponent computer;
  computer.DifficultyLevel = 3;
  for (const HuntCase& run : runs) {
    SCOPED_TRACE(::testing::Message() << "run " << computer.target.HuntShots + 1);
    computer.target.AnchorRow = 4;
    computer.target.Heading = 'E';
    ScriptedRandom random(run.draws);
    ZoneHunt(computer, random);
    EXPECT_EQ((TargetCell{computer.target.TargetRow, computer.target.TargetCol}),
              (TargetCell{run.row, run.column}));
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(computer.target.AnchorRow, kNoCell);
    EXPECT_EQ(computer.target.Heading, 'n');
    computer.shotMap.at(run.row, run.column) = 'M';
  }
  EXPECT_EQ(computer.target.HuntShots, 12);
}

// A zone already fired at everywhere is replaced by a draw over the whole board; a drawn cell that was
// fired at is drawn again.
TEST(ZoneHuntTest, ExhaustedZoneDrawsOverTheWholeBoard) {
  ComputerOpponent computer;
  computer.target.HuntShots = 1;
  for (int row = 1; row <= 3; ++row) {
    for (int column = 4; column <= 7; ++column) computer.shotMap.at(row, column) = 'M';
  }
  ScriptedRandom random({{10, 0}, {10, 4}, {10, 6}, {10, 6}});
  ZoneHunt(computer, random);
  EXPECT_EQ((TargetCell{computer.target.TargetRow, computer.target.TargetCol}), (TargetCell{7, 7}));
  EXPECT_EQ(random.Remaining(), 0u);
}

// RandomHunt draws row then column over the whole board until the cell is blank, and leaves the
// zone count alone, so level 2 never aims at gaps.
TEST(RandomHuntTest, DrawsUntilBlankAndCountsNoZoneShots) {
  ComputerOpponent computer;
  computer.shotMap.at(3, 3) = 'H';
  computer.target.ProbeStep = 5;
  ScriptedRandom random({{10, 2}, {10, 2}, {10, 9}, {10, 0}});
  RandomHunt(computer, random);
  TargetState expected;
  expected.TargetRow = 10;
  expected.TargetCol = 1;
  EXPECT_EQ(computer.target, expected);
  EXPECT_EQ(random.Remaining(), 0u);
}

struct GapCase {
  const char* rule;
  std::vector<TargetCell> open;  // empty: every cell open
  TargetCell expected;
};

// The widest gap: the largest sum of row and column runs wins, then the cell nearest the centre of its
// runs (first on equal distances, with real halves), and among lone cells the last one.
TEST(WidestGapShotTest, ChoosesTheMiddleOfTheWidestGap) {
  const GapCase cases[] = {
      {"no shots yet", {}, {5, 5}},
      {"only row 2, columns 3 to 6", {{2, 3}, {2, 4}, {2, 5}, {2, 6}}, {2, 4}},
      {"two lone cells", {{3, 7}, {8, 2}}, {8, 2}},
      // (1, 2) has runs of 4 and 2 whose centre is half a cell off both ways; (8, 5) lies right in the
      // middle of a run of 5 and beats it, which integer halves would not show.
      {"real centres",
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}},
       {8, 5}},
  };
  for (const GapCase& c : cases) {
    SCOPED_TRACE(c.rule);
    ShotMap map;
    if (!c.open.empty()) {
      for (auto& row : map.marks) row.fill('M');
      for (const TargetCell& cell : c.open) map.at(cell.Row, cell.Column) = ' ';
    }
    EXPECT_EQ(WidestGapShot(map), c.expected);
  }
  ShotMap closed;
  for (auto& row : closed.marks) row.fill('H');
  EXPECT_TRUE(WidestGapShot(closed).IsNone());
}

// The widest-gap rule step by step, exactly as stated: runs through every open cell, then one visit of
// all cells in reading order keeping the best so far.
TargetCell WidestGapByTheRule(const ShotMap& map) {
  TargetCell chosen;
  int best = 0;
  double bestDist = 0.0;
  for (int row = 1; row <= 10; ++row) {
    for (int column = 1; column <= 10; ++column) {
      if (!map.Blank(row, column)) continue;
      int b = column;
      int e = column;
      while (map.Blank(row, b - 1)) --b;
      while (map.Blank(row, e + 1)) ++e;
      int a = row;
      int z = row;
      while (map.Blank(a - 1, column)) --a;
      while (map.Blank(z + 1, column)) ++z;
      const int h = e - b + 1;
      const int v = z - a + 1;
      const int s = h + v;
      if (s < best) continue;
      if (s == 2) {
        chosen = {row, column};
        best = 2;
        bestDist = 0.0;
        continue;
      }
      const double dist = CellDistance(row, column, a + (v - 1) / 2.0, b + (h - 1) / 2.0);
      if (s > best || (s == best && dist < bestDist)) {
        chosen = {row, column};
        best = s;
        bestDist = dist;
      }
    }
  }
  return chosen;
}

// The fast search gives the rule's cell on maps of every density, down to a single open cell.
TEST(WidestGapShotTest, AgreesWithTheRuleOnRandomMaps) {
  StdRandom random(99);
  for (int trial = 0; trial < 20000; ++trial) {
    ShotMap map;
    const int shots = random.Random(101);
    for (int i = 0; i < shots; ++i)
      map.at(1 + random.Random(10), 1 + random.Random(10)) = random.Random(2) ? 'M' : 'H';
    ASSERT_EQ(WidestGapShot(map), WidestGapByTheRule(map)) << "trial " << trial;
  }
}

// A zone is exhausted when none of its cells is blank; an empty rectangle is exhausted.
TEST(ZoneExhaustedTest, TrueOnlyWithoutBlankCells) {
  ShotMap map;
  EXPECT_FALSE(ZoneExhausted(map, 1, 1, 3, 3));
  EXPECT_TRUE(ZoneExhausted(map, 4, 1, 3, 3));
  for (int row = 1; row <= 3; ++row) {
    for (int column = 1; column <= 3; ++column) map.at(row, column) = 'H';
  }
  EXPECT_TRUE(ZoneExhausted(map, 1, 1, 3, 3));
  EXPECT_FALSE(ZoneExhausted(map, 1, 1, 3, 4));
  EXPECT_DOUBLE_EQ(CellDistance(1, 1, 4, 5), 5.0);
}

}  // namespace
}  // namespace brinefall
