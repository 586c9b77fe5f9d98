#include "core/Board.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/FleetPictures.h"

namespace brinefall {
namespace {

using testing::BoardPicture;
using testing::GameTableOf;
using testing::GridOf;

// Ships along the top edge and the left column, a Cruiser end to end with a Submarine, a corner Destroyer.
constexpr BoardPicture kTopLeft = {
    "CCCCC....D",  //
    "B........D",  //
    "B.........",  //
    "B..RRRSSS.",  //
    "B.........",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "..........",  //
};

// Ships along the bottom edge and the right column, a Cruiser starting in row 0.
constexpr BoardPicture kBottomRight = {
    "R........S",  //
    "R........S",  //
    "R........S",  //
    "..........",  //
    ".........B",  //
    ".........B",  //
    ".........B",  //
    ".........B",  //
    "..........",  //
    "CCCCC...DD",  //
};

struct Square {
  int row, column;
};

struct ShotCase {
  const char* rule;
  const BoardPicture* board;
  std::vector<Square> hitBefore;
  std::vector<Square> missedBefore;
  Square shot;
  ShotResult expected;
};

// Every shot marks its cell ('M' on water, 'H' on a ship) and answers sunk exactly when all of the hit
// ship's cells are hit, whatever edge of the board the ship touches.
TEST(EvaluateShotTest, AnswersMissHitOrSunk) {
  const ShotCase cases[] = {
      {"open water", &kTopLeft, {}, {}, {5, 5}, 'M'},
      {"water already missed stays a miss", &kTopLeft, {}, {{5, 5}}, {5, 5}, 'M'},
      {"Carrier in row 0, last hit at its right end",
       &kTopLeft,
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
       {},
       {0, 4},
       'S'},
      {"Carrier in row 0, last hit on its first cell",
       &kTopLeft,
       {{0, 1}, {0, 2}, {0, 3}, {0, 4}},
       {},
       {0, 0},
       'S'},
      {"Carrier with a cell left", &kTopLeft, {{0, 0}, {0, 1}, {0, 2}}, {}, {0, 4}, 'H'},
      {"vertical BattleShip in column 0 under the Carrier",
       &kTopLeft,
       {{1, 0}, {2, 0}, {3, 0}},
       {},
       {4, 0},
       'S'},
      {"BattleShip first cell hit last", &kTopLeft, {{2, 0}, {3, 0}, {4, 0}}, {}, {1, 0}, 'S'},
      {"a hit cell hit again, ship still afloat", &kTopLeft, {{1, 0}, {2, 0}}, {}, {1, 0}, 'H'},
      {"a hit cell hit again, whole ship hit", &kTopLeft, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {}, {1, 0}, 'S'},
      {"corner Destroyer, other half hit", &kTopLeft, {{1, 9}}, {}, {0, 9}, 'S'},
      {"corner Destroyer, other half afloat", &kTopLeft, {}, {}, {0, 9}, 'H'},
      {"Cruiser's third hit beside a hit Submarine",
       &kTopLeft,
       {{3, 3}, {3, 4}, {3, 6}, {3, 7}},
       {},
       {3, 5},
       'S'},
      {"Submarine hits do not sink the Cruiser",
       &kTopLeft,
       {{3, 3}, {3, 6}, {3, 7}, {3, 8}},
       {},
       {3, 5},
       'H'},
      {"Submarine's walk stops at the Cruiser",
       &kTopLeft,
       {{3, 3}, {3, 4}, {3, 5}, {3, 7}, {3, 8}},
       {},
       {3, 6},
       'S'},
      {"Submarine with a cell left beside a sunk Cruiser",
       &kTopLeft,
       {{3, 3}, {3, 4}, {3, 5}, {3, 8}},
       {},
       {3, 6},
       'H'},
      {"Destroyer in the bottom-right corner", &kBottomRight, {{9, 8}}, {}, {9, 9}, 'S'},
      {"Destroyer in row 9, other half afloat", &kBottomRight, {}, {}, {9, 8}, 'H'},
      {"Carrier in row 9", &kBottomRight, {{9, 1}, {9, 2}, {9, 3}, {9, 4}}, {}, {9, 0}, 'S'},
      {"BattleShip in column 9", &kBottomRight, {{4, 9}, {5, 9}, {7, 9}}, {}, {6, 9}, 'S'},
      {"BattleShip in column 9, first cell last", &kBottomRight, {{5, 9}, {6, 9}, {7, 9}}, {}, {4, 9}, 'S'},
      {"Cruiser starting in row 0", &kBottomRight, {{1, 0}, {2, 0}}, {}, {0, 0}, 'S'},
      {"Submarine in column 9 from row 0", &kBottomRight, {{0, 9}, {1, 9}}, {}, {2, 9}, 'S'},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.rule);
    BoardGrid grid = GridOf(*c.board);
    for (const Square& s : c.hitBefore) grid.at(s.row, s.column).Mark = 'H';
    for (const Square& s : c.missedBefore) grid.at(s.row, s.column).Mark = 'M';
    const ShipTable table = GameTableOf(grid);
    EXPECT_EQ(EvaluateShot(grid, c.shot.row, c.shot.column, false, table), c.expected);
    EXPECT_EQ(grid.at(c.shot.row, c.shot.column).Mark,
              grid.at(c.shot.row, c.shot.column).Ship == ' ' ? 'M' : 'H');
  }
}

// When the computer sinks a ship, exactly one further cell changes: the anchor of the ship's record
// (the bottom cell of a vertical ship during a game) goes from 'H' to 'S'.
TEST(EvaluateShotTest, ComputerSinkingMarksOnlyTheAnchor) {
  BoardGrid grid = GridOf({
      "..........",  //
      "..........",  //
      "...C......",  //
      "...C......",  //
      "...C......",  //
      "...C......",  //
      "...C......",  //
      "..........",  //
      "..........",  //
      "..........",  //
  });
  const ShipTable table = GameTableOf(grid);
  ASSERT_EQ(table[0].Row, 6);
  for (int row : {2, 3, 5, 6}) EXPECT_EQ(EvaluateShot(grid, row, 3, true, table), 'H');
  const BoardGrid before = grid;
  EXPECT_EQ(EvaluateShot(grid, 4, 3, true, table), 'S');
  int changed = 0;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (grid.at(row, column).Mark != before.at(row, column).Mark) ++changed;
    }
  }
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(grid.at(4, 3).Mark, 'H');
  EXPECT_EQ(grid.at(6, 3).Mark, 'S');
}

// When the human sinks one of the computer's ships its cells all keep 'H'; no 'S' mark is ever written.
TEST(EvaluateShotTest, HumanSinkingLeavesAllHits) {
  BoardGrid grid = GridOf(kTopLeft);
  const ShipTable unused = GameTableOf(BoardGrid{});
  for (int column = 0; column < 4; ++column) EvaluateShot(grid, 0, column, false, unused);
  EXPECT_EQ(EvaluateShot(grid, 0, 4, false, unused), 'S');
  for (int column = 0; column < 5; ++column) EXPECT_EQ(grid.at(0, column).Mark, 'H');
}

// Letters, kinds and lengths belong together: C B R S D are 0..4 with 5 4 3 3 2 cells.
// A ship is sunk once every cell it covers has been fired at, whatever the marks say of the cells; a
// kind not on the board is afloat.
TEST(ShipSunkTest, EveryCellFiredAt) {
  BoardGrid board;
  EXPECT_FALSE(ShipSunk(board, 2)) << "an empty board";
  board.at(3, 3) = {'R', 'H'};
  board.at(3, 4) = {'R', 'S'};
  board.at(3, 5) = {'R', ' '};
  board.at(3, 6) = {' ', 'M'};
  EXPECT_FALSE(ShipSunk(board, 2));
  board.at(3, 5).Mark = 'H';
  EXPECT_TRUE(ShipSunk(board, 2));
  EXPECT_FALSE(ShipSunk(board, 3)) << "another kind";
}

TEST(ShipKindTest, LettersKindsAndLengths) {
  const struct {
    char letter;
    int length;
    const char* name;
  } kinds[] = {{'C', 5, "Carrier"},
               {'B', 4, "Battleship"},
               {'R', 3, "Cruiser"},
               {'S', 3, "Submarine"},
               {'D', 2, "Destroyer"}};
  ShipTable table;
  SetShipLengths(table);
  for (int kind = 0; kind < kShipKinds; ++kind) {
    EXPECT_EQ(KindOfLetter(kinds[kind].letter), kind);
    EXPECT_EQ(LetterOfKind(kind), kinds[kind].letter);
    EXPECT_EQ(LengthOfKind(kind), kinds[kind].length);
    EXPECT_STREQ(NameOfKind(kind).Source, kinds[kind].name);
    EXPECT_EQ(table[kind].Length, kinds[kind].length);
  }
}

}  // namespace
}  // namespace brinefall
