#include "core/ComputerPlacement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/StdRandom.h"
#include "support/ScriptedRandom.h"

namespace brinefall {
namespace {

using testing::ScriptedRandom;

// One placement attempt: d with bound 101, then row and column with bound 10.
void ExpectAttempt(ScriptedRandom& random, int d, int r, int c) {
  random.Expect({{101, d}, {10, r}, {10, c}});
}

std::string RowText(const BoardGrid& grid, int row) {
  std::string text;
  for (int column = 0; column < kBoardSize; ++column)
    text += grid.at(row, column).Ship == ' ' ? '.' : grid.at(row, column).Ship;
  return text;
}

// The five ships go down in the order C B R S D, three draws an attempt; an even d lays a ship along
// row r with its axis cell at column c, an odd d down column c with its axis cell at row r. The axis
// cell is the Carrier's third cell and every other ship's second, and ships may touch.
TEST(PlaceComputerShipsTest, DrawsLayEachShipAroundItsAxisCell) {
  ScriptedRandom random;
  ExpectAttempt(random, 0, 0, 2);    // Carrier along row 0, columns 0..4
  ExpectAttempt(random, 100, 1, 1);  // BattleShip along row 1 right under it, columns 0..3
  ExpectAttempt(random, 1, 4, 9);    // Cruiser down column 9, rows 3..5
  ExpectAttempt(random, 57, 8, 0);   // Submarine down column 0, rows 7..9
  ExpectAttempt(random, 2, 9, 9);    // Destroyer's axis at column 9: columns 8..9 of row 9
  BoardGrid grid;
  ComputerOpponent computer;
  const FleetSpans fleet = PlaceComputerShips(grid, computer, random);
  EXPECT_EQ(random.Remaining(), 0u);
  const char* expected[kBoardSize] = {"CCCCC.....", "BBBB......", "..........", ".........R", ".........R",
                                      ".........R", "..........", "S.........", "S.........", "S.......DD"};
  for (int row = 0; row < kBoardSize; ++row) EXPECT_EQ(RowText(grid, row), expected[row]) << "row " << row;
  const FleetSpans spans = {
      {{0, 0, kHorizontal}, {1, 0, kHorizontal}, {3, 9, kVertical}, {7, 0, kVertical}, {9, 8, kHorizontal}}};
  EXPECT_EQ(fleet, spans);
}

struct RetryCase {
  const char* rule;
  int ship;  // the kind whose attempts are scripted after the earlier ships' first attempts
  int badD, badR, badC;
};

// An attempt that would leave the board, or for any ship but the Carrier cover a ship, is thrown away
// and three fresh numbers are drawn; the ship then lies where the next attempt puts it.
TEST(PlaceComputerShipsTest, FailedAttemptsDrawThreeFreshNumbers) {
  const RetryCase cases[] = {
      {"vertical Carrier needs row 2..7", 0, 1, 1, 5},
      {"horizontal Carrier needs column 2..7", 0, 0, 5, 8},
      {"BattleShip's axis at 8 runs off the board", 1, 3, 8, 6},
      {"Cruiser's axis at 0 runs off the board", 2, 4, 5, 0},
      {"Destroyer's axis 0 is refused", 4, 7, 0, 6},
      {"Submarine over the Carrier", 3, 6, 5, 3},
      {"Destroyer over the BattleShip", 4, 9, 8, 9},
  };
  // The first attempts of a good fleet: C along row 5 (columns 1..5), B down column 9 (rows 6..9),
  // R along row 0, S along row 2, D down column 0 (rows 8..9).
  const int good[kShipKinds][3] = {{0, 5, 3}, {1, 7, 9}, {0, 0, 1}, {0, 2, 1}, {1, 9, 0}};
  const BoardGrid expected = [&] {
    ScriptedRandom random;
    for (const auto& g : good) ExpectAttempt(random, g[0], g[1], g[2]);
    BoardGrid grid;
    PlaceFleetAtRandom(grid, random);
    return grid;
  }();
  for (const RetryCase& c : cases) {
    SCOPED_TRACE(c.rule);
    ScriptedRandom random;
    for (int kind = 0; kind < kShipKinds; ++kind) {
      if (kind == c.ship) ExpectAttempt(random, c.badD, c.badR, c.badC);
      ExpectAttempt(random, good[kind][0], good[kind][1], good[kind][2]);
    }
    BoardGrid grid;
    PlaceFleetAtRandom(grid, random);
    EXPECT_EQ(random.Remaining(), 0u);
    for (int row = 0; row < kBoardSize; ++row) EXPECT_EQ(RowText(grid, row), RowText(expected, row));
  }
}

// The computer's memory and board start each game afresh: no mark, letter, queued cell or line of an
// earlier game is left, while the level and the sure-shot count belong to others to set.
TEST(PlaceComputerShipsTest, StartsEveryGameAfresh) {
  BoardGrid grid;
  grid.at(3, 3) = {'C', 'H'};
  grid.at(7, 7).Mark = 'M';
  ComputerOpponent computer;
  computer.DifficultyLevel = 4;
  computer.SureShotCount = 2;
  computer.shotMap.at(5, 5) = 'H';
  computer.pendingCells[4] = {5, 5};
  computer.target = {5, 5, 4, 5, 3, 'N', 'H', 12, 2, true, true};
  StdRandom random(7);
  PlaceComputerShips(grid, computer, random);
  EXPECT_EQ(computer.target, TargetState{});
  EXPECT_EQ(computer.shotMap, ShotMap{});
  EXPECT_EQ(computer.pendingCells, PendingCells{});
  EXPECT_EQ(computer.DifficultyLevel, 4);
  EXPECT_EQ(computer.SureShotCount, 2);
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) EXPECT_EQ(grid.at(row, column).Mark, ' ');
  }
}

// Whatever the draws, the board holds 5 C, 4 B, 3 R, 3 S and 2 D cells, each ship one straight
// unbroken run, and the returned spans say where.
TEST(PlaceComputerShipsTest, AnyDrawsGiveAValidFleet) {
  StdRandom random(20261218);
  for (int game = 0; game < 2000; ++game) {
    BoardGrid grid;
    ComputerOpponent computer;
    const FleetSpans fleet = PlaceComputerShips(grid, computer, random);
    std::map<char, int> counts;
    for (int row = 0; row < kBoardSize; ++row) {
      for (int column = 0; column < kBoardSize; ++column) {
        if (grid.at(row, column).Ship != ' ') ++counts[grid.at(row, column).Ship];
      }
    }
    ASSERT_EQ(counts, (std::map<char, int>{{'B', 4}, {'C', 5}, {'D', 2}, {'R', 3}, {'S', 3}}));
    for (int kind = 0; kind < kShipKinds; ++kind) {
      const ShipSpan& span = fleet[kind];
      for (int i = 0; i < LengthOfKind(kind); ++i) {
        const int row = span.Row + (span.Direction == kVertical ? i : 0);
        const int column = span.Column + (span.Direction == kHorizontal ? i : 0);
        ASSERT_TRUE(BoardGrid::OnBoard(row, column));
        ASSERT_EQ(grid.at(row, column).Ship, LetterOfKind(kind));
      }
    }
  }
}

// Under the rule that no ships touch, the computer's fleet never has two ships touching, side or corner;
// a fleet the rule allows is the very fleet the same draws give without the rule, and one it refuses is
// drawn again as a whole, with the draws that follow.
TEST(PlaceComputerShipsTest, TheNoTouchRuleRedrawsOnlyTouchingFleets) {
  int kept = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    StdRandom plain(seed);
    StdRandom ruled(seed);
    BoardGrid without;
    BoardGrid with;
    const FleetSpans free = PlaceFleetAtRandom(without, plain);
    ComputerOpponent computer;
    computer.NoTouch = true;
    const FleetSpans apart = PlaceComputerShips(with, computer, ruled);
    ASSERT_TRUE(ShipsApart(with));
    if (ShipsApart(without)) {
      EXPECT_EQ(apart, free);
      ++kept;
    } else {
      StdRandom next(seed);
      BoardGrid scratch;
      PlaceFleetAtRandom(scratch, next);
      BoardGrid second;
      EXPECT_EQ(PlaceFleetAtRandom(second, next, true), apart);
    }
  }
  EXPECT_GT(kept, 10);
}

// A span is free only when none of its cells holds a ship, in the direction asked for.
TEST(ComputerSpanFreeTest, LooksOnlyAtTheSpan) {
  BoardGrid grid;
  grid.at(4, 6).Ship = 'B';
  EXPECT_TRUE(ComputerSpanFree(grid, 4, 1, false, 5));
  EXPECT_FALSE(ComputerSpanFree(grid, 4, 2, false, 5));
  EXPECT_TRUE(ComputerSpanFree(grid, 0, 6, true, 4));
  EXPECT_FALSE(ComputerSpanFree(grid, 2, 6, true, 3));
  EXPECT_TRUE(ComputerSpanFree(grid, 5, 6, true, 5));
}

}  // namespace
}  // namespace brinefall
