// What level 6 learns of a player's placing: nothing learned weighs every fleet alike; learned habits
// move the weights towards what the player did, and only as far as the fleets seen bear out.

#include <gtest/gtest.h>

#include "core/ComputerPlacement.h"
#include "core/Habits.h"
#include "core/StdRandom.h"

namespace brinefall {
namespace {

std::vector<FleetCells> FleetsApart(int count, std::uint64_t seed) {
  StdRandom random(seed);
  std::vector<FleetCells> fleets;
  for (int i = 0; i < count; ++i) {
    BoardGrid grid;
    PlaceFleetAtRandom(grid, random, true);
    fleets.push_back(FleetCellsOf(grid));
  }
  return fleets;
}

// The Carrier's weight across the top row's first cells against across the middle of the board.
double EdgeOverMiddle(const PlacementHabits& habits) {
  const auto& places = ShipPlacements()[0];
  double edge = 0;
  double middle = 0;
  for (std::size_t p = 0; p < places.size(); ++p) {
    if (places[p] == (CellBit(0, 0) | CellBit(0, 1) | CellBit(0, 2) | CellBit(0, 3) | CellBit(0, 4)))
      edge = habits.PlaceWeights(0)[p];
    if (places[p] == (CellBit(5, 2) | CellBit(5, 3) | CellBit(5, 4) | CellBit(5, 5) | CellBit(5, 6)))
      middle = habits.PlaceWeights(0)[p];
  }
  return edge / middle;
}

TEST(HabitsTest, NothingLearnedWeighsEveryFleetAlike) {
  for (const bool noTouch : {false, true}) {
    const PlacementHabits habits({}, noTouch);
    EXPECT_FALSE(habits.Learned());
    EXPECT_EQ(habits.Repeat(), 0.0);
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      ASSERT_EQ(habits.PlaceWeights(kind).size(), ShipPlacements()[kind].size());
      for (const double weight : habits.PlaceWeights(kind)) EXPECT_EQ(weight, 1.0);
    }
    for (const Touching t : {Touching::None, Touching::CornersOnly, Touching::Sides})
      EXPECT_EQ(habits.TouchingWeight(t), 1.0);
  }
}

// A player who never lets ships touch: fleets apart weigh more and side by side less, the more so the
// more such games were seen; fleets never repeated make a repeat unlikely. Random places lean nowhere.
TEST(HabitsTest, LearnsThatShipsNeverTouch) {
  const std::vector<FleetCells> fleets = FleetsApart(100, 3);
  const PlacementHabits few(std::span<const FleetCells>(fleets).first(10), false);
  const PlacementHabits many(fleets, false);
  EXPECT_GT(few.TouchingWeight(Touching::None), 1.5);
  EXPECT_GT(many.TouchingWeight(Touching::None), few.TouchingWeight(Touching::None));
  EXPECT_LT(many.TouchingWeight(Touching::Sides), few.TouchingWeight(Touching::Sides));
  EXPECT_LT(many.TouchingWeight(Touching::Sides), 0.2);
  EXPECT_LT(many.Repeat(), 0.01);
  EXPECT_NEAR(EdgeOverMiddle(many), 1.0, 0.5);
}

// A player who lays the same few fleets: the places they use weigh more, and a repeat is likely. Only
// the last fleets count.
TEST(HabitsTest, LearnsFavouriteFleetsAndKeepsTheLastOnes) {
  std::vector<FleetCells> fleets;
  const std::vector<FleetCells> favourites = FleetsApart(2, 8);
  for (int i = 0; i < 30; ++i) fleets.push_back(favourites[i % 2]);
  const PlacementHabits habits(fleets, false);
  EXPECT_GT(habits.Repeat(), 0.8);
  const auto& places = ShipPlacements()[4];
  for (std::size_t p = 0; p < places.size(); ++p) {
    if (places[p] == favourites[0][4]) {
      EXPECT_GT(habits.PlaceWeights(4)[p], 1.3);
    }
  }
  std::vector<FleetCells> history = FleetsApart(kMostLearnedFleets + 50, 4);
  EXPECT_EQ(PlacementHabits(history, false).Games(), kMostLearnedFleets);
  EXPECT_EQ(PlacementHabits(history, false).Seen().front(), history[50]);
}

}  // namespace
}  // namespace brinefall
