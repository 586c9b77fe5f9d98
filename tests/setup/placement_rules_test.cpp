// The placement rules without a window: where a click lands, which drops are refused and how they beep,
// the ship count, the fleet laid at random, the drawing order and the home-board anchors and pictures at a
// game's start.
#include "setup/PlacementRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "core/StdRandom.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

constexpr ShipKind kCarrier = 0, kBattleShip = 1, kCruiser = 2, kSubmarine = 3, kDestroyer = 4;

// A click snaps the picture's corner to the nearest cell corner; clicks outside x 180..600, y 40..425
// are no drop at all, and row 10 is pulled back into row 9.
TEST(DropCell, SnapsToTheNearestCornerInsideTheAcceptedArea) {
  struct Case {
    int x, y;
    std::optional<GridCell> cell;
  };
  const Case cases[] = {
      {179, 100, std::nullopt},    {601, 100, std::nullopt},   {300, 39, std::nullopt},
      {300, 426, std::nullopt},    {180, 40, GridCell{0, 0}},  {220, 92, GridCell{0, 0}},
      {221, 93, GridCell{1, 1}},   {421, 100, GridCell{6, 1}}, {460, 100, GridCell{6, 1}},
      {461, 100, GridCell{7, 1}},  {580, 100, GridCell{9, 1}}, {581, 100, GridCell{10, 1}},
      {600, 100, GridCell{10, 1}}, {300, 372, GridCell{2, 8}}, {300, 373, GridCell{2, 9}},
      {300, 408, GridCell{2, 9}},  {300, 425, GridCell{2, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DropCell(c.x, c.y), c.cell) << "click at " << c.x << ", " << c.y;
    if (c.cell) {
      EXPECT_EQ(SnapCorner(c.x, c.y), *c.cell) << "corner at " << c.x << ", " << c.y;
    }
  }
}

// A picture held by its middle may have its corner beyond the accepted area: the cells go on off the
// grid there, one for every cell's length, and meet the grid's own without a seam.
TEST(SnapCorner, GoesOnOffTheGrid) {
  const struct {
    int x, y;
    GridCell cell;
  } cases[] = {
      {179, 100, {-1, 1}}, {140, 100, {-1, 1}}, {139, 100, {-2, 1}}, {100, 39, {-2, -1}},
      {300, 5, {2, -1}},   {300, 4, {2, -2}},   {601, 100, {10, 1}}, {300, 426, {2, 10}},
  };
  for (const auto& c : cases) EXPECT_EQ(SnapCorner(c.x, c.y), c.cell) << "corner at " << c.x << ", " << c.y;
}

class FleetPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetShipLengths(state.Ships);
    placement.Reset();
  }
  std::string Row(int row) const {
    std::string letters;
    for (int c = 0; c < kBoardSize; ++c) letters += state.PlayerGrid.at(row, c).Ship;
    return letters;
  }
  std::string Column(int column) const {
    std::string letters;
    for (int r = 0; r < kBoardSize; ++r) letters += state.PlayerGrid.at(r, column).Ship;
    return letters;
  }

  BattleState state;
  testing::CountingBeep beep;
  FleetPlacement placement{state, beep};
};

// Opening the dialog forgets the last game: empty grid, nothing placed, numbered or hit, no game asked for.
TEST_F(FleetPlacementTest, ResetEmptiesTheBoardAndTheRecords) {
  state.PlayerGrid.at(3, 4) = {'C', 'H'};
  state.GameState = 5;
  state.GameStartRequested = true;
  for (ShipRecord& ship : state.Ships) ship = {7, 6, kVertical, 3, ship.Length, 2, true};
  placement.Reset();
  EXPECT_EQ(state.PlayerGrid.at(3, 4).Ship, ' ');
  EXPECT_EQ(state.PlayerGrid.at(3, 4).Mark, ' ');
  EXPECT_EQ(state.GameState, 0);
  EXPECT_FALSE(state.GameStartRequested);
  for (const ShipRecord& ship : state.Ships) {
    EXPECT_EQ(ship.DrawOrder, 0);
    EXPECT_EQ(ship.Hits, 0);
    EXPECT_FALSE(ship.Placed);
  }
  EXPECT_EQ(state.Ships[kCarrier].Length, 5);
}

// A ship that fits is written letter by letter and counted; its record names its top-left cell.
TEST_F(FleetPlacementTest, AShipThatFitsIsWrittenAndCounted) {
  ASSERT_TRUE(placement.PlaceShip(kCarrier, kHorizontal, 5, 0));
  ASSERT_TRUE(placement.PlaceShip(kSubmarine, kVertical, 2, 7));
  EXPECT_EQ(Row(0), "     CCCCC");
  EXPECT_EQ(Column(2), "       SSS");
  EXPECT_EQ(state.GameState, 2);
  EXPECT_EQ(beep.beeps, 0);
  const ShipRecord& sub = state.Ships[kSubmarine];
  EXPECT_EQ(sub.Row, 7);
  EXPECT_EQ(sub.Column, 2);
  EXPECT_EQ(sub.Direction, kVertical);
  EXPECT_TRUE(sub.Placed);
}

// Refused drops write nothing, leave the ship unplaced and beep: the first refusing cell, then every
// cell past the edge.
TEST_F(FleetPlacementTest, RefusedDropsBeepAndWriteNothing) {
  struct Case {
    const char* what;
    ShipKind kind;
    int direction, column, row, beeps;
  };
  const Case cases[] = {
      {"Carrier across the right edge from column 6", kCarrier, kHorizontal, 6, 0, 1},
      {"Carrier wholly past the edge at column 10", kCarrier, kHorizontal, 10, 3, 5},
      {"vertical Carrier at column 10", kCarrier, kVertical, 10, 0, 1},
      {"vertical Carrier at column 10, row 9", kCarrier, kVertical, 10, 9, 5},
      {"vertical Destroyer in row 9", kDestroyer, kVertical, 4, 9, 1},
      {"vertical Carrier in row 9", kCarrier, kVertical, 4, 9, 4},
      {"vertical Cruiser in row 8", kCruiser, kVertical, 4, 8, 1},
      {"Carrier across the left edge from column -2", kCarrier, kHorizontal, -2, 0, 2},
      {"vertical Cruiser above the top from row -1", kCruiser, kVertical, 0, -1, 1},
      {"Destroyer across wholly above the grid", kDestroyer, kHorizontal, 3, -1, 1},
      {"vertical Destroyer wholly left of the grid", kDestroyer, kVertical, -1, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    beep.beeps = 0;
    EXPECT_FALSE(placement.PlaceShip(c.kind, c.direction, c.column, c.row));
    EXPECT_EQ(beep.beeps, c.beeps);
    EXPECT_FALSE(state.Ships[c.kind].Placed);
    EXPECT_EQ(state.GameState, 0);
    for (int r = 0; r < kBoardSize; ++r) EXPECT_EQ(Row(r), "          ");
  }
}

// Column 10 lies off the grid, whatever the ship and its direction.
TEST_F(FleetPlacementTest, ColumnTenIsRefusedForEveryShip) {
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    for (const int direction : {kHorizontal, kVertical}) {
      for (int row = 0; row < kBoardSize; ++row) {
        EXPECT_FALSE(placement.PlaceShip(kind, direction, 10, row)) << kind << " " << direction << " " << row;
      }
    }
  }
  EXPECT_EQ(state.GameState, 0);
}

// Row 9 takes any horizontal ship and no vertical one.
TEST_F(FleetPlacementTest, RowNineTakesHorizontalShipsOnly) {
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    EXPECT_FALSE(placement.PlaceShip(kind, kVertical, 0, 9)) << kind;
  }
  ASSERT_TRUE(placement.PlaceShip(kBattleShip, kHorizontal, 6, 9));
  EXPECT_EQ(Row(9), "      BBBB");
}

// A ship dropped partly over another is refused with one beep; the ship already there is untouched.
TEST_F(FleetPlacementTest, OverlapIsRefusedAndLeavesTheOtherShip) {
  ASSERT_TRUE(placement.PlaceShip(kBattleShip, kVertical, 4, 2));
  EXPECT_FALSE(placement.PlaceShip(kCarrier, kHorizontal, 2, 3));
  EXPECT_EQ(beep.beeps, 1);
  EXPECT_EQ(Row(3), "    B     ");
  EXPECT_EQ(Column(4), "  BBBB    ");
  EXPECT_EQ(state.GameState, 1);
  EXPECT_TRUE(state.Ships[kBattleShip].Placed);
  EXPECT_FALSE(state.Ships[kCarrier].Placed);
}

// Under the rule that ships may not touch, a drop beside another ship, side or corner, is refused with
// one beep as an overlap is; a drop one cell further away is taken, and a ship may be moved next to
// where it lay itself. Without the rule the same drops are taken.
TEST_F(FleetPlacementTest, UnderTheNoTouchRuleTouchingDropsAreRefused) {
  state.NoTouchRule = true;
  ASSERT_TRUE(placement.PlaceShip(kBattleShip, kVertical, 4, 2));  // column 4, rows 2..5
  const struct {
    const char* what;
    int direction, column, row;
    bool taken;
  } cases[] = {
      {"side by side", kVertical, 5, 2, false},  {"end to end", kVertical, 4, 6, false},
      {"at a corner", kHorizontal, 5, 6, false}, {"corner above", kHorizontal, 1, 1, false},
      {"one cell apart", kVertical, 6, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    beep.beeps = 0;
    EXPECT_EQ(placement.PlaceShip(kCruiser, c.direction, c.column, c.row), c.taken);
    EXPECT_EQ(beep.beeps, c.taken ? 0 : 1);
    EXPECT_EQ(state.Ships[kCruiser].Placed, c.taken);
  }
  EXPECT_TRUE(placement.PlaceShip(kBattleShip, kVertical, 3, 3)) << "next to its own old place";
  state.NoTouchRule = false;
  placement.Reset();
  ASSERT_TRUE(placement.PlaceShip(kBattleShip, kVertical, 4, 2));
  EXPECT_TRUE(placement.PlaceShip(kCruiser, kVertical, 5, 2));
}

// Under the rule Random lays every ship apart from all others; where the ships placed by hand leave no
// room for the rest apart, it changes nothing and says so.
TEST_F(FleetPlacementTest, UnderTheNoTouchRuleRandomLaysTheShipsApart) {
  state.NoTouchRule = true;
  StdRandom random(5);
  ASSERT_TRUE(placement.PlaceShip(kDestroyer, kHorizontal, 4, 4));
  const std::vector<ShipKind> rest = {kCarrier, kBattleShip, kCruiser, kSubmarine};
  for (int draw = 0; draw < 50; ++draw) {
    ASSERT_TRUE(placement.PlaceAtRandom(rest, random));
    EXPECT_EQ(state.GameState, 5);
    BoardGrid grid = state.PlayerGrid;
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        for (int dr = -1; dr <= 1; ++dr) {
          for (int dc = -1; dc <= 1; ++dc) {
            if (!BoardGrid::OnBoard(r + dr, c + dc) || grid.at(r, c).Ship == ' ') continue;
            const char other = grid.at(r + dr, c + dc).Ship;
            ASSERT_TRUE(other == ' ' || other == grid.at(r, c).Ship) << r << "," << c;
          }
        }
      }
    }
  }
  // These four leave the Carrier no place apart from them.
  placement.Reset();
  ASSERT_TRUE(placement.PlaceShip(kBattleShip, kVertical, 8, 4));
  ASSERT_TRUE(placement.PlaceShip(kCruiser, kHorizontal, 1, 5));
  ASSERT_TRUE(placement.PlaceShip(kSubmarine, kHorizontal, 3, 8));
  ASSERT_TRUE(placement.PlaceShip(kDestroyer, kVertical, 5, 1));
  const BoardGrid before = state.PlayerGrid;
  beep.beeps = 0;
  const std::vector<ShipKind> carrier = {kCarrier};
  EXPECT_FALSE(placement.PlaceAtRandom(carrier, random));
  EXPECT_EQ(beep.beeps, 0);
  EXPECT_EQ(state.GameState, 4);
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) EXPECT_EQ(state.PlayerGrid.at(r, c).Ship, before.at(r, c).Ship);
  }
}

// An overlap that also runs past the edge beeps once for the overlap and once per cell past the edge.
TEST_F(FleetPlacementTest, OverlapPastTheEdgeBeepsForTheFirstRefusalAndTheEdge) {
  ASSERT_TRUE(placement.PlaceShip(kDestroyer, kHorizontal, 7, 4));
  EXPECT_FALSE(placement.PlaceShip(kCarrier, kHorizontal, 7, 4));
  EXPECT_EQ(beep.beeps, 3);
}

// Picking a placed ship up takes its letters off at once and lowers the count; laying it down again
// raises it, so the count never passes 5.
TEST_F(FleetPlacementTest, PickingUpLowersTheCountAndTheCountNeverPassesFive) {
  ASSERT_TRUE(placement.PlaceShip(kCarrier, kHorizontal, 0, 0));
  ASSERT_TRUE(placement.PlaceShip(kBattleShip, kHorizontal, 0, 1));
  ASSERT_TRUE(placement.PickUp(kCarrier));
  EXPECT_EQ(state.GameState, 1);
  EXPECT_EQ(Row(0), "          ");
  EXPECT_FALSE(state.Ships[kCarrier].Placed);
  EXPECT_FALSE(placement.PickUp(kCarrier));
  EXPECT_EQ(state.GameState, 1);

  ASSERT_TRUE(placement.PlaceShip(kCarrier, kHorizontal, 0, 5));
  ASSERT_TRUE(placement.PlaceShip(kCruiser, kHorizontal, 0, 6));
  ASSERT_TRUE(placement.PlaceShip(kSubmarine, kHorizontal, 0, 7));
  ASSERT_TRUE(placement.PlaceShip(kDestroyer, kHorizontal, 0, 8));
  EXPECT_EQ(state.GameState, 5);
  ASSERT_TRUE(placement.PickUp(kDestroyer));
  ASSERT_TRUE(placement.PlaceShip(kDestroyer, kVertical, 9, 0));
  EXPECT_EQ(state.GameState, 5);
}

// Where a ship lies: its top-left cell and direction, as the ShipTable holds it.
using Spot = std::tuple<int, int, int>;

Spot SpotOf(const ShipRecord& ship) {
  return {ship.Direction, ship.Column, ship.Row};
}

// The cells a ship at `spot` covers; none when it runs off the grid.
std::vector<GridCell> CellsAt(const Spot& spot, int length) {
  const auto [direction, column, row] = spot;
  std::vector<GridCell> cells;
  for (int i = 0; i < length; ++i) {
    const GridCell cell = direction == kVertical ? GridCell{column, row + i} : GridCell{column + i, row};
    if (!BoardGrid::OnBoard(cell.Row, cell.Column)) return {};
    cells.push_back(cell);
  }
  return cells;
}

// Every ship is on the grid where its record says, on exactly its own cells, and counted.
void ExpectACompleteLegalFleet(const BattleState& state) {
  EXPECT_EQ(state.GameState, kShipKinds);
  int lettered = 0;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) lettered += state.PlayerGrid.at(r, c).Ship != ' ';
  }
  EXPECT_EQ(lettered, 17);
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const ShipRecord& ship = state.Ships[kind];
    EXPECT_TRUE(ship.Placed) << kind;
    const std::vector<GridCell> cells = CellsAt(SpotOf(ship), LengthOfKind(kind));
    ASSERT_FALSE(cells.empty()) << "ship " << kind << " runs off the grid";
    for (const GridCell& cell : cells) {
      EXPECT_EQ(state.PlayerGrid.at(cell.Row, cell.Column).Ship, LetterOfKind(kind)) << kind;
    }
  }
}

// Whatever ships were laid by hand, the rest come out on the grid by the drop rules, all five counted,
// without a beep; the hand-laid ships stay where they were; a second draw lays the same ships afresh.
TEST_F(FleetPlacementTest, TheRestOfTheFleetIsLaidLegallyAroundTheShipsLaidByHand) {
  struct Case {
    const char* what;
    std::vector<std::tuple<ShipKind, int, int, int>> byHand;  // kind, direction, column, row
  };
  const Case cases[] = {
      {"an empty grid", {}},
      {"the Carrier across the middle", {{kCarrier, kHorizontal, 2, 4}}},
      {"three ships in a corner",
       {{kBattleShip, kVertical, 0, 0}, {kCruiser, kHorizontal, 1, 0}, {kDestroyer, kHorizontal, 1, 1}}},
      {"four ships, the Destroyer left",
       {{kCarrier, kVertical, 4, 0},
        {kBattleShip, kVertical, 5, 6},
        {kCruiser, kHorizontal, 0, 5},
        {kSubmarine, kHorizontal, 7, 5}}},
  };
  StdRandom random(20261218);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    placement.Reset();
    std::vector<ShipKind> rest = {kCarrier, kBattleShip, kCruiser, kSubmarine, kDestroyer};
    for (const auto& [kind, direction, column, row] : c.byHand) {
      ASSERT_TRUE(placement.PlaceShip(kind, direction, column, row));
      std::erase(rest, kind);
    }
    const BattleState byHand = state;
    std::map<ShipKind, std::set<Spot>> seen;
    for (int draw = 0; draw < 300; ++draw) {
      placement.PlaceAtRandom(rest, random);
      ExpectACompleteLegalFleet(state);
      for (const auto& [kind, direction, column, row] : c.byHand) {
        EXPECT_EQ(SpotOf(state.Ships[kind]), SpotOf(byHand.Ships[kind]));
      }
      for (const ShipKind kind : rest) seen[kind].insert(SpotOf(state.Ships[kind]));
      if (HasFailure()) return;
    }
    EXPECT_EQ(beep.beeps, 0);
    for (const ShipKind kind : rest)
      EXPECT_GT(seen[kind].size(), 50u) << "ship " << kind << " is laid afresh";
  }
}

// The draw is uniform over every legal placement of the ships it lays, not ship by ship: with the
// Cruiser, Submarine and Destroyer laid by hand, how often each place of the Carrier and of the
// BattleShip comes up matches the count of legal pairs through it (a chi-square test at the 0.1% level
// over 100000 draws; laying either ship first and the other in what is left fails it by far).
TEST_F(FleetPlacementTest, TheDrawIsUniformOverWholeFleets) {
  ASSERT_TRUE(placement.PlaceShip(kCruiser, kHorizontal, 0, 0));
  ASSERT_TRUE(placement.PlaceShip(kSubmarine, kHorizontal, 7, 9));
  ASSERT_TRUE(placement.PlaceShip(kDestroyer, kVertical, 5, 5));
  const auto freeSpots = [this](int length) {
    std::vector<Spot> spots;
    for (const int direction : {kVertical, kHorizontal}) {
      for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
          const auto cells = CellsAt({direction, column, row}, length);
          if (!cells.empty() && std::ranges::all_of(cells, [this](GridCell cell) {
                return state.PlayerGrid.at(cell.Row, cell.Column).Ship == ' ';
              })) {
            spots.emplace_back(direction, column, row);
          }
        }
      }
    }
    return spots;
  };
  const std::vector<Spot> carrierSpots = freeSpots(5), battleShipSpots = freeSpots(4);
  const auto overlap = [](const Spot& carrier, const Spot& battleShip) {
    for (const GridCell& a : CellsAt(carrier, 5)) {
      for (const GridCell& b : CellsAt(battleShip, 4)) {
        if (a == b) return true;
      }
    }
    return false;
  };
  std::map<Spot, double> carrierPairs, battleShipPairs;
  double pairs = 0;
  for (const Spot& carrier : carrierSpots) {
    for (const Spot& battleShip : battleShipSpots) {
      if (overlap(carrier, battleShip)) continue;
      ++carrierPairs[carrier];
      ++battleShipPairs[battleShip];
      ++pairs;
    }
  }

  constexpr int kDraws = 100000;
  std::map<Spot, int> carrierSeen, battleShipSeen;
  StdRandom random(7);
  const ShipKind rest[] = {kCarrier, kBattleShip};
  for (int draw = 0; draw < kDraws; ++draw) {
    placement.PlaceAtRandom(rest, random);
    ++carrierSeen[SpotOf(state.Ships[kCarrier])];
    ++battleShipSeen[SpotOf(state.Ships[kBattleShip])];
  }
  const auto chiSquare = [&](const std::map<Spot, double>& throughSpot, const std::map<Spot, int>& seen) {
    double sum = 0;
    for (const auto& [spot, count] : throughSpot) {
      const double expected = kDraws * count / pairs;
      const double observed = seen.contains(spot) ? seen.at(spot) : 0;
      sum += (observed - expected) * (observed - expected) / expected;
    }
    return sum;
  };
  ASSERT_EQ(carrierPairs.size(), 93u);
  ASSERT_EQ(battleShipPairs.size(), 115u);
  EXPECT_EQ(carrierSeen.size(), carrierPairs.size()) << "no place but the legal ones";
  EXPECT_EQ(battleShipSeen.size(), battleShipPairs.size());
  // The 99.9% points of the chi-square distribution with 92 and 114 degrees of freedom.
  EXPECT_LT(chiSquare(carrierPairs, carrierSeen), 139.7);
  EXPECT_LT(chiSquare(battleShipPairs, battleShipSeen), 166.5);
}

// The fleet of the worked example: BattleShip first (row 0, column 9), then Carrier, Cruiser, Submarine,
// Destroyer.
TEST_F(FleetPlacementTest, NumberShipsScansRowsFromBothEdgesInwards) {
  ASSERT_TRUE(placement.PlaceShip(kBattleShip, kVertical, 9, 0));
  ASSERT_TRUE(placement.PlaceShip(kCarrier, kHorizontal, 3, 2));
  ASSERT_TRUE(placement.PlaceShip(kCruiser, kHorizontal, 0, 5));
  ASSERT_TRUE(placement.PlaceShip(kSubmarine, kVertical, 5, 6));
  ASSERT_TRUE(placement.PlaceShip(kDestroyer, kHorizontal, 8, 9));
  NumberShips(state.PlayerGrid, state.Ships);
  EXPECT_EQ(state.Ships[kBattleShip].DrawOrder, 1);
  EXPECT_EQ(state.Ships[kCarrier].DrawOrder, 2);
  EXPECT_EQ(state.Ships[kCruiser].DrawOrder, 3);
  EXPECT_EQ(state.Ships[kSubmarine].DrawOrder, 4);
  EXPECT_EQ(state.Ships[kDestroyer].DrawOrder, 5);
}

// Within a row, column 9 comes before column 1: the edges first, the middle last.
TEST_F(FleetPlacementTest, NumberShipsTakesTheRightEdgeBeforeTheInnerColumns) {
  ASSERT_TRUE(placement.PlaceShip(kDestroyer, kHorizontal, 1, 0));
  ASSERT_TRUE(placement.PlaceShip(kCruiser, kVertical, 9, 0));
  ASSERT_TRUE(placement.PlaceShip(kCarrier, kHorizontal, 4, 0));
  ASSERT_TRUE(placement.PlaceShip(kBattleShip, kHorizontal, 0, 1));
  ASSERT_TRUE(placement.PlaceShip(kSubmarine, kHorizontal, 7, 8));
  NumberShips(state.PlayerGrid, state.Ships);
  EXPECT_EQ(state.Ships[kCruiser].DrawOrder, 1);
  EXPECT_EQ(state.Ships[kDestroyer].DrawOrder, 2);
  EXPECT_EQ(state.Ships[kCarrier].DrawOrder, 3);
  EXPECT_EQ(state.Ships[kBattleShip].DrawOrder, 4);
  EXPECT_EQ(state.Ships[kSubmarine].DrawOrder, 5);
}

// At a game's start a vertical ship's anchor moves to its last cell and its picture is the one drawn for
// its column; a horizontal ship keeps its left cell and has one picture for every place.
TEST_F(FleetPlacementTest, GameStartMovesVerticalAnchorsAndNamesTheHomeBoardPictures) {
  ASSERT_TRUE(placement.PlaceShip(kBattleShip, kVertical, 3, 2));
  ASSERT_TRUE(placement.PlaceShip(kCarrier, kHorizontal, 5, 0));
  ASSERT_TRUE(placement.PlaceShip(kCruiser, kVertical, 0, 7));
  ASSERT_TRUE(placement.PlaceShip(kSubmarine, kHorizontal, 5, 8));
  ASSERT_TRUE(placement.PlaceShip(kDestroyer, kHorizontal, 8, 9));
  const std::vector<HomeBoardPicture> pictures = PrepareGameShips(state.PlayerGrid, state.Ships);

  EXPECT_EQ(state.Ships[kBattleShip].Row, 5);
  EXPECT_EQ(state.Ships[kBattleShip].Column, 3);
  EXPECT_EQ(state.Ships[kCruiser].Row, 9);
  EXPECT_EQ(state.Ships[kCarrier].Row, 0);
  EXPECT_EQ(state.Ships[kCarrier].Column, 5);
  ASSERT_EQ(pictures.size(), 5u);
  const std::pair<ShipKind, std::string> expected[] = {
      {kCarrier, "support/Ch.bmp"},   {kBattleShip, "support/B3v.bmp"}, {kCruiser, "support/R0v.bmp"},
      {kSubmarine, "support/Sh.bmp"}, {kDestroyer, "support/Dh.bmp"},
  };
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pictures[i].Kind, expected[i].first);
    EXPECT_EQ(pictures[i].File, expected[i].second);
    EXPECT_EQ(state.Ships[pictures[i].Kind].DrawOrder, i + 1);
  }
}

TEST(DragPictureFile, NamesTheHorizontalAndTheVerticalPicture) {
  EXPECT_EQ(DragPictureFile(kCarrier, kHorizontal), "support/Cpl.bmp");
  EXPECT_EQ(DragPictureFile(kCruiser, kVertical), "support/Rplv.bmp");
  EXPECT_EQ(DragPictureFile(kDestroyer, kVertical), "support/Dplv.bmp");
}

}  // namespace
}  // namespace brinefall
