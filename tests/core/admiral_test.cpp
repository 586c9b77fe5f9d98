// Levels 5 and 6, the admiral: whole games through ComputerShot (no cell fired at twice, every game won, the
// same seed the same game, the hidden board never read), and single positions where the right shot is
// known.

#include <gtest/gtest.h>

#include <vector>

#include "core/Admiral.h"
#include "core/ComputerPlacement.h"
#include "core/FleetPictures.h"
#include "core/Habits.h"
#include "core/StdRandom.h"
#include "core/Targeting.h"

namespace brinefall {
namespace {

struct PlayedShot {
  ComputerShotResult shot;
  friend bool operator==(const PlayedShot& a, const PlayedShot& b) {
    return a.shot.Row == b.shot.Row && a.shot.Column == b.shot.Column && a.shot.Result == b.shot.Result;
  }
};

ComputerOpponent Level5() {
  ComputerOpponent computer;
  computer.DifficultyLevel = 5;
  return computer;
}

// Every shot of one game against `playerGrid` by `computer` (level 5 unless given), the generator seeded
// with `seed`.
std::vector<PlayedShot> PlayGame(BoardGrid playerGrid, std::uint64_t seed,
                                 ComputerOpponent computer = Level5()) {
  const ShipTable table = testing::GameTableOf(playerGrid);
  StdRandom random(seed);
  BoardGrid computerGrid;
  PlaceComputerShips(computerGrid, computer, random);
  std::vector<PlayedShot> shots;
  for (int hits = 0; hits < 17 && shots.size() < 100;) {
    const ComputerShotResult shot = ComputerShot(computer, playerGrid, table, random);
    shots.push_back({shot});
    if (shot.Result != 'M') ++hits;
  }
  return shots;
}

// Games against random fleets end with every ship cell hit, no cell fired at twice, in fewer shots than
// any of the hunting levels would need on average; a seed replays its game shot for shot.
TEST(AdmiralTest, GamesEndWithoutRepeatsAndRepeatPerSeed) {
  StdRandom fleets(31);
  int totalShots = 0;
  constexpr int kGames = 30;
  for (int game = 0; game < kGames; ++game) {
    SCOPED_TRACE(::testing::Message() << "game " << game);
    BoardGrid playerGrid;
    PlaceFleetAtRandom(playerGrid, fleets);
    const std::vector<PlayedShot> shots = PlayGame(playerGrid, 500 + game);
    bool fired[kBoardSize][kBoardSize] = {};
    int hits = 0;
    for (const PlayedShot& played : shots) {
      const ComputerShotResult& shot = played.shot;
      ASSERT_TRUE(BoardGrid::OnBoard(shot.Row, shot.Column));
      ASSERT_FALSE(fired[shot.Row][shot.Column]) << shot.Row << "," << shot.Column;
      fired[shot.Row][shot.Column] = true;
      EXPECT_EQ(shot.Result == 'M', playerGrid.at(shot.Row, shot.Column).Ship == ' ');
      if (shot.Result != 'M') ++hits;
    }
    EXPECT_EQ(hits, 17);
    totalShots += static_cast<int>(shots.size());
    if (game < 3) {
      EXPECT_EQ(PlayGame(playerGrid, 500 + game), shots);
    }
  }
  EXPECT_LT(totalShots, 50 * kGames);
}

// A player who always lays the ships along the edges, apart, in one of a few ways.
std::vector<FleetCells> EdgeFleets(int count) {
  std::vector<FleetCells> fleets;
  for (int i = 0; i < count; ++i) {
    const int shift = i % 3;
    BoardGrid grid;
    const auto lay = [&grid](char letter, int row, int column, bool down) {
      for (int k = 0; k < LengthOfKind(KindOfLetter(letter)); ++k)
        grid.at(row + (down ? k : 0), column + (down ? 0 : k)).Ship = letter;
    };
    lay('C', 0, shift, false);
    lay('B', 9, 5 - shift, false);
    lay('R', 2 + shift, 0, true);
    lay('S', 3 + shift, 9, true);
    lay('D', 9, shift, false);
    fleets.push_back(FleetCellsOf(grid));
  }
  return fleets;
}

ComputerOpponent Level6(const std::vector<FleetCells>& learned, bool noTouch) {
  ComputerOpponent computer;
  computer.DifficultyLevel = 6;
  computer.NoTouch = noTouch;
  computer.habits = PlacementHabits(learned, noTouch);
  return computer;
}

// Level 6 that has learned nothing plays exactly as level 5, shot for shot.
TEST(AdmiralTest, LearningLevelWithNothingLearnedPlaysAsLevel5) {
  StdRandom fleets(5);
  for (int game = 0; game < 5; ++game) {
    BoardGrid playerGrid;
    PlaceFleetAtRandom(playerGrid, fleets);
    EXPECT_EQ(PlayGame(playerGrid, 40 + game, Level6({}, false)), PlayGame(playerGrid, 40 + game));
  }
}

// What level 6 learned pays: against the fleets it learned from it needs far fewer shots than level 5.
TEST(AdmiralTest, LearningLevelFindsAHabitualFleetSooner) {
  const std::vector<FleetCells> learned = EdgeFleets(20);
  int level5 = 0;
  int level6 = 0;
  for (int game = 0; game < 6; ++game) {
    BoardGrid playerGrid;
    const FleetCells& fleet = learned[game];
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      for (CellSet c = fleet[kind]; !c.Empty(); c = c.WithoutLowest())
        playerGrid.at(c.Lowest() / kBoardSize, c.Lowest() % kBoardSize).Ship = LetterOfKind(kind);
    }
    level5 += static_cast<int>(PlayGame(playerGrid, 70 + game).size());
    level6 += static_cast<int>(PlayGame(playerGrid, 70 + game, Level6(learned, false)).size());
  }
  EXPECT_LT(level6, level5 - 6 * 10) << level5 << " against " << level6;
}

// Under the rule that ships may not touch, levels 5 and 6 never fire next to a ship they have sunk, side
// or corner: no ship can lie there.
TEST(AdmiralTest, UnderTheNoTouchRuleNeverFiresNextToASunkShip) {
  StdRandom fleets(9);
  for (const int level : {5, 6}) {
    SCOPED_TRACE(level);
    for (int game = 0; game < 6; ++game) {
      BoardGrid playerGrid;
      PlaceFleetAtRandom(playerGrid, fleets, true);
      ComputerOpponent computer = Level6(EdgeFleets(10), true);
      computer.DifficultyLevel = level;
      CellSet sunkNeighbours;
      const FleetCells fleet = FleetCellsOf(playerGrid);
      for (const PlayedShot& played : PlayGame(playerGrid, 60 + game, computer)) {
        const CellSet cell = CellBit(played.shot.Row, played.shot.Column);
        EXPECT_TRUE((cell & sunkNeighbours).Empty()) << played.shot.Row << "," << played.shot.Column;
        if (played.shot.Result != 'S') continue;
        for (const CellSet ship : fleet) {
          if (!(ship & cell).Empty()) sunkNeighbours |= SideNeighbours(ship) | CornerNeighbours(ship);
        }
      }
    }
  }
}

// Two fleets that differ only in one ship's place: the admiral (level 5, and level 6 with what it
// learned) fires the same shots at both until the first shot whose result differs, however far that is
// into the game. Reading the hidden board would part the two games earlier.
class AdmiralUnseenTest : public ::testing::TestWithParam<int> {};

TEST_P(AdmiralUnseenTest, SameResultsGiveSameShotsWhateverTheUnseenShips) {
  const ComputerOpponent computer = GetParam() == 5 ? Level5() : Level6(EdgeFleets(30), false);
  StdRandom fleets(77);
  int comparedShots = 0;
  for (int pair = 0; pair < 20; ++pair) {
    SCOPED_TRACE(::testing::Message() << "pair " << pair);
    BoardGrid first;
    const FleetSpans fleet = PlaceFleetAtRandom(first, fleets);
    // The same fleet with one ship laid elsewhere.
    const ShipKind moved = fleets.Random(kShipKinds);
    BoardGrid second = first;
    const char letter = LetterOfKind(moved);
    for (auto& row : second.cells) {
      for (Cell& cell : row) {
        if (cell.Ship == letter) cell.Ship = ' ';
      }
    }
    for (;;) {
      const bool vertical = fleets.Random(2) == 1;
      const int length = LengthOfKind(moved);
      const int row = fleets.Random(vertical ? kBoardSize - length + 1 : kBoardSize);
      const int column = fleets.Random(vertical ? kBoardSize : kBoardSize - length + 1);
      const ShipSpan span{row, column, vertical ? kVertical : kHorizontal};
      if (span == fleet[moved] || !ComputerSpanFree(second, row, column, vertical, length)) continue;
      for (int i = 0; i < length; ++i)
        (vertical ? second.at(row + i, column) : second.at(row, column + i)).Ship = letter;
      break;
    }
    const std::vector<PlayedShot> a = PlayGame(first, 900 + pair, computer);
    const std::vector<PlayedShot> b = PlayGame(second, 900 + pair, computer);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    ASSERT_LT(i, std::min(a.size(), b.size())) << "the two games cannot be the same to the end";
    EXPECT_EQ(a[i].shot.Row, b[i].shot.Row);
    EXPECT_EQ(a[i].shot.Column, b[i].shot.Column);
    EXPECT_NE(a[i].shot.Result, b[i].shot.Result);
    comparedShots += static_cast<int>(i);
  }
  // The games ran side by side for many shots, so the comparison had something to see.
  EXPECT_GT(comparedShots, 20 * 5);
}
INSTANTIATE_TEST_SUITE_P(Levels, AdmiralUnseenTest, ::testing::Values(5, 6));

struct LogPicture {
  const char* name;
  testing::BoardPicture board;  // as AdmiralLogOf reads it
  // The cells any of which is right, as '*' in a picture of their own.
  testing::BoardPicture right;
};

// Known positions: a lone hit is worked from its neighbours, a line of hits from its open ends, a hit
// next to misses along one axis from the other axis, and a ship reported sunk is not worked at all.
TEST(AdmiralTest, FinishesAHitShip) {
  const LogPicture cases[] = {
      {"lone hit",
       {"..........", "..........", "..........", "..........", "....H.....", "..........", "..........",
        "..........", "..........", ".........."},
       {"..........", "..........", "..........", "....*.....", "...*.*....", "....*.....", "..........",
        "..........", "..........", ".........."}},
      {"two hits in a row",
       {"..........", "..........", "..........", "..........", "....HH....", "..........", "..........",
        "..........", "..........", ".........."},
       {"..........", "..........", "..........", "..........", "...*..*...", "..........", "..........",
        "..........", "..........", ".........."}},
      {"misses either side",
       {"..........", "..........", "..........", "..........", "...MHM....", "..........", "..........",
        "..........", "..........", ".........."},
       {"..........", "..........", "..........", "....*.....", "..........", "....*.....", "..........",
        "..........", "..........", ".........."}},
      {"a line running into the edge",
       {"HHHM......", "..........", "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", ".........."},
       {"..........", "***.......", "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", ".........."}},
  };
  for (const LogPicture& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
      StdRandom random(seed);
      const AdmiralCell shot = ChooseAdmiralShot(testing::AdmiralLogOf(c.board), random);
      EXPECT_EQ(c.right[shot.Row][shot.Column], '*') << shot.Row << "," << shot.Column;
    }
  }
}

// The last ship, a Destroyer, can lie only in a strip of three open cells: both its places hold the
// middle cell, one each the ends. The four others are sunk where their reports leave them one place.
TEST(AdmiralTest, WeighsEveryConsistentFleetAlike) {
  const testing::BoardPicture board = {"HHHH0MMMMM", "HHH1MMMMMM", "HH2MMMMMMM", "HH3MMMMMMM", "MMMMMMMMMM",
                                       "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "...MMMMMMM"};
  const AdmiralLog log = testing::AdmiralLogOf(board);
  StdRandom random(4);
  const CellWeights weights = AdmiralWeights(log, random);
  ASSERT_GT(weights[91], 0.0);
  EXPECT_NEAR(weights[90] / weights[91], 0.5, 0.05);
  EXPECT_NEAR(weights[92] / weights[91], 0.5, 0.05);
  for (int cell = 0; cell < 90; ++cell) EXPECT_EQ(weights[cell], 0.0) << cell;
  EXPECT_EQ(ChooseAdmiralShot(log, random), (AdmiralCell{9, 1}));
}

// The hunt for the last ship, a Destroyer, among the 13 places left it in the lower left corner: over
// every one of them, the admiral's planned hunt takes fewer shots in all than firing always at the cell
// most places cover (61 against 64), and never fires a cell twice.
TEST(AdmiralTest, PlansTheHuntForTheLastShip) {
  const testing::BoardPicture board = {"HHHH0MMMMM", "HHH1MMMMMM", "HH2MMMMMMM", "HH3MMMMMMM", "MMMMMMMMMM",
                                       "MMMMMMMMMM", ".M..MMMMMM", ".M...MMMMM", "...MMMMMMM", "MM...MMMMM"};
  const AdmiralLog start = testing::AdmiralLogOf(board);
  std::vector<CellSet> places;
  for (int cell = 0; cell < kBoardSize * kBoardSize; ++cell) {
    const int row = cell / kBoardSize;
    const int column = cell % kBoardSize;
    if (start.Fired(row, column)) continue;
    if (column + 1 < kBoardSize && !start.Fired(row, column + 1))
      places.push_back(CellBit(row, column) | CellBit(row, column + 1));
    if (row + 1 < kBoardSize && !start.Fired(row + 1, column))
      places.push_back(CellBit(row, column) | CellBit(row + 1, column));
  }
  ASSERT_EQ(places.size(), 13u);
  const auto admiral = [](const AdmiralLog& log) {
    StdRandom random(1);
    return ChooseAdmiralShot(log, random);
  };
  const auto mostCovered = [&places, &start](const AdmiralLog& log) {
    AdmiralCell best;
    int bestCount = 0;
    for (int cell = 0; cell < kBoardSize * kBoardSize; ++cell) {
      const CellSet bit = CellSet::Of(cell);
      if (!((log.Misses | log.Hits) & bit).Empty()) continue;
      int count = 0;
      for (const CellSet place : places)
        count += !(place & bit).Empty() && (place & log.Misses).Empty() &&
                         (place & log.Hits) == (log.Hits & ~start.Hits)
                     ? 1
                     : 0;
      if (count > bestCount) {
        best = {cell / kBoardSize, cell % kBoardSize};
        bestCount = count;
      }
    }
    return best;
  };
  // Shots to sink the Destroyer on `place`, each chosen by `choose` from the log alone.
  const auto shotsToSink = [&start](CellSet place, const auto& choose) {
    AdmiralLog log = start;
    for (int shots = 1; shots <= 20; ++shots) {
      const AdmiralCell cell = choose(log);
      const CellSet bit = CellBit(cell.Row, cell.Column);
      EXPECT_FALSE(log.Fired(cell.Row, cell.Column));
      if ((place & bit).Empty()) {
        log.Record(cell.Row, cell.Column, 'M', 0);
      } else if ((place & ~(log.Hits | bit)).Empty()) {
        return shots;
      } else {
        log.Record(cell.Row, cell.Column, 'H', 0);
      }
    }
    return 100;
  };
  int planned = 0;
  int greedy = 0;
  for (const CellSet place : places) {
    planned += shotsToSink(place, admiral);
    greedy += shotsToSink(place, mostCovered);
  }
  EXPECT_EQ(greedy, 64);
  EXPECT_EQ(planned, 61);
}

}  // namespace
}  // namespace brinefall
