#include <gtest/gtest.h>

#include "core/ComputerPlacement.h"
#include "core/FleetPictures.h"
#include "core/StdRandom.h"
#include "core/Targeting.h"

namespace brinefall {
namespace {

// At every level, random games always end: the computer never fires twice at a cell, and once the 17th
// ship cell is hit every ship cell is marked, no water cell holds a hit and each sunk ship's anchor
// carries the sunk mark.
TEST(GunneryPropertyTest, RandomGamesEndWithSeventeenHitsAndNoRepeatedShot) {
  for (int level = 1; level <= 4; ++level) {
    StdRandom random(1000 + level);
    for (int game = 0; game < 3000; ++game) {
      SCOPED_TRACE(::testing::Message() << "level " << level << " game " << game);
      BoardGrid playerGrid;
      PlaceFleetAtRandom(playerGrid, random);
      const ShipTable table = testing::GameTableOf(playerGrid);
      ComputerOpponent computer;
      computer.DifficultyLevel = level;
      BoardGrid computerGrid;
      PlaceComputerShips(computerGrid, computer, random);
      int hits = 0;
      int shots = 0;
      while (hits < 17) {
        ASSERT_LT(shots, 100);
        const ComputerShotResult shot = ComputerShot(computer, playerGrid, table, random);
        ++shots;
        ASSERT_TRUE(BoardGrid::OnBoard(shot.Row, shot.Column));
        const Cell& cell = playerGrid.at(shot.Row, shot.Column);
        ASSERT_EQ(shot.Result == 'M', cell.Ship == ' ');
        if (shot.Result != 'M') ++hits;
      }
      int marked = 0;
      int missed = 0;
      for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
          const Cell& cell = playerGrid.at(row, column);
          if (cell.Ship != ' ') {
            ASSERT_NE(cell.Mark, ' ');
            ASSERT_NE(cell.Mark, 'M');
            ++marked;
          } else {
            ASSERT_NE(cell.Mark, 'H');
            if (cell.Mark == 'M') ++missed;
          }
        }
      }
      EXPECT_EQ(marked, 17);
      // Every shot marked one new cell: no cell was fired at twice.
      EXPECT_EQ(missed + 17, shots);
      for (const ShipRecord& ship : table) EXPECT_EQ(playerGrid.at(ship.Row, ship.Column).Mark, 'S');
    }
  }
}

// The real generator stays within its bound and gives every value of a small bound about equally often.
TEST(StdRandomTest, DrawsUniformlyWithinTheBound) {
  StdRandom random(42);
  int counts[101] = {};
  for (int i = 0; i < 101000; ++i) {
    const int value = random.Random(101);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 101);
    ++counts[value];
  }
  for (int count : counts) EXPECT_NEAR(count, 1000, 150);
  StdRandom same(42);
  StdRandom again(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(same.Random(10), again.Random(10));
}

}  // namespace
}  // namespace brinefall
