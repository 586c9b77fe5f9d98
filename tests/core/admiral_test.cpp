// Level 5, the admiral: whole games through ComputerShot (no cell fired at twice, every game won, the
// same seed the same game, the hidden board never read), and single positions where the right shot is
// known.

#include <gtest/gtest.h>

#include <vector>

#include "core/Admiral.h"
#include "core/ComputerPlacement.h"
#include "core/FleetPictures.h"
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

// Every shot of one level 5 game against `playerGrid`, the generator seeded with `seed`.
std::vector<PlayedShot> PlayGame(BoardGrid playerGrid, std::uint64_t seed) {
  const ShipTable table = testing::GameTableOf(playerGrid);
  StdRandom random(seed);
  ComputerOpponent computer;
  computer.DifficultyLevel = 5;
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

// Two fleets that differ only in one ship's place: the admiral fires the same shots at both until the
// first shot whose result differs, however far that is into the game. Reading the hidden board would
// part the two games earlier.
TEST(AdmiralTest, SameResultsGiveSameShotsWhateverTheUnseenShips) {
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
    const std::vector<PlayedShot> a = PlayGame(first, 900 + pair);
    const std::vector<PlayedShot> b = PlayGame(second, 900 + pair);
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
