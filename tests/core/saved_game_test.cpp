#include "core/SavedGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/ComputerPlacement.h"
#include "core/StdRandom.h"
#include "support/Fleets.h"

namespace brinefall {
namespace {

// A game in the middle of its battle, with every field away from its default.
SavedGame MidBattle() {
  SavedGame game;
  game.Phase = SavedPhase::Battle;
  game.NextPlayer = 2;
  game.Sides = {"Ann Lee", "Norway", "Ensign", "Captain Jörg Hallweg", "Germany", 6, 7, false};
  testing::PlaceFleetInRows(game.State);
  StdRandom random(5);
  game.Computer.DifficultyLevel = 5;
  PlaceComputerShips(game.State.ComputerGrid, game.Computer, random);
  game.State.ComputerGrid.at(3, 3).Mark = 'M';
  game.State.ComputerGrid.at(4, 4).Mark = 'H';
  game.State.PlayerGrid.at(0, 0).Mark = 'S';
  game.State.PlayerGrid.at(9, 9).Mark = 'M';
  game.State.Ships[1] = {5, 7, kVertical, 3, 4, 2, true};
  game.State.GameState = 5;
  game.State.FirstPlayer = 2;
  game.State.CurrentPlayer = 1;
  game.State.AnnouncedPlayer = 1;
  game.State.HumanSinks = 1;
  game.State.ComputerSinks = 2;
  game.State.LastGGReaction = 7;
  game.State.LastBGReaction = 3;
  game.State.Counters = {4, 7, 10, 12, 14, 19, 1, 2};
  game.LastShotRow = 4;
  game.LastShotColumn = 4;
  game.Computer.SureShotCount = -1;
  game.Computer.DifficultyLevel = kLearningLevel;
  game.Computer.NoTouch = true;
  game.Computer.target = {3, 10, 5, 10, -1, 'W', 'S', 6, 2, true, true};
  game.Computer.shotMap.at(1, 1) = 'M';
  game.Computer.shotMap.at(10, 10) = 'H';
  game.Computer.pendingCells[0] = {4, 5};
  game.Computer.pendingCells[19] = {9, 1};
  game.Computer.admiral.Record(0, 0, 'H', 0);
  game.Computer.admiral.Record(9, 9, 'S', 4);
  game.Computer.admiral.Record(5, 5, 'M', 0);
  game.RandomState = random.SavedState();
  return game;
}

void ExpectSame(const SavedGame& a, const SavedGame& b) {
  EXPECT_EQ(a.Phase, b.Phase);
  EXPECT_EQ(a.NextPlayer, b.NextPlayer);
  EXPECT_EQ(a.Sides.HumanName, b.Sides.HumanName);
  EXPECT_EQ(a.Sides.OpponentName, b.Sides.OpponentName);
  EXPECT_EQ(a.Sides.OpponentFlag, b.Sides.OpponentFlag);
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      EXPECT_EQ(a.State.PlayerGrid.at(row, column).Ship, b.State.PlayerGrid.at(row, column).Ship);
      EXPECT_EQ(a.State.PlayerGrid.at(row, column).Mark, b.State.PlayerGrid.at(row, column).Mark);
      EXPECT_EQ(a.State.ComputerGrid.at(row, column).Ship, b.State.ComputerGrid.at(row, column).Ship);
      EXPECT_EQ(a.State.ComputerGrid.at(row, column).Mark, b.State.ComputerGrid.at(row, column).Mark);
    }
  }
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const ShipRecord &x = a.State.Ships[kind], &y = b.State.Ships[kind];
    EXPECT_EQ(std::vector<int>({x.Row, x.Column, x.Direction, x.DrawOrder, x.Length, x.Hits, x.Placed}),
              std::vector<int>({y.Row, y.Column, y.Direction, y.DrawOrder, y.Length, y.Hits, y.Placed}));
  }
  const ScoreCounters &c = a.State.Counters, &d = b.State.Counters;
  EXPECT_EQ(
      std::vector<int>({c.Hits1, c.Hits2, c.Misses1, c.Misses2, c.Score1, c.Score2, c.Sinks1, c.Sinks2}),
      std::vector<int>({d.Hits1, d.Hits2, d.Misses1, d.Misses2, d.Score1, d.Score2, d.Sinks1, d.Sinks2}));
  EXPECT_EQ(
      std::vector<int>({a.State.GameState, a.State.FirstPlayer, a.State.CurrentPlayer,
                        a.State.AnnouncedPlayer, a.State.HumanSinks, a.State.ComputerSinks,
                        a.State.LastGGReaction, a.State.LastBGReaction, a.LastShotRow, a.LastShotColumn}),
      std::vector<int>({b.State.GameState, b.State.FirstPlayer, b.State.CurrentPlayer,
                        b.State.AnnouncedPlayer, b.State.HumanSinks, b.State.ComputerSinks,
                        b.State.LastGGReaction, b.State.LastBGReaction, b.LastShotRow, b.LastShotColumn}));
  EXPECT_EQ(a.Computer.DifficultyLevel, b.Computer.DifficultyLevel);
  EXPECT_EQ(a.Computer.SureShotCount, b.Computer.SureShotCount);
  EXPECT_EQ(a.Computer.NoTouch, b.Computer.NoTouch);
  EXPECT_EQ(a.Computer.target, b.Computer.target);
  EXPECT_EQ(a.Computer.shotMap, b.Computer.shotMap);
  EXPECT_EQ(a.Computer.pendingCells, b.Computer.pendingCells);
  EXPECT_EQ(a.Computer.admiral, b.Computer.admiral);
  EXPECT_EQ(a.RandomState, b.RandomState);
}

// Every field of a kept game reads back as it was written.
TEST(SavedGameTest, ReadsBackWhatWasWritten) {
  const SavedGame game = MidBattle();
  const auto read = ReadSavedGame(SavedGameLines(game));
  ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
  ExpectSame(std::get<SavedGame>(read), game);
  // A source that keeps no state, and a placement.
  SavedGame placement;
  placement.Phase = SavedPhase::Placement;
  testing::PlaceFleetInRows(placement.State);
  placement.State.GameState = 3;
  const auto second = ReadSavedGame(SavedGameLines(placement));
  ASSERT_TRUE(std::holds_alternative<SavedGame>(second));
  ExpectSame(std::get<SavedGame>(second), placement);
}

// A damaged file is refused: a changed character anywhere, a cut, an extra line, out-of-range values
// behind a good checksum; one of another version is told apart.
TEST(SavedGameTest, RefusesDamageAndOtherVersions) {
  const std::vector<std::string> good = SavedGameLines(MidBattle());
  auto fault = [](const std::vector<std::string>& lines) {
    const auto read = ReadSavedGame(lines);
    return std::holds_alternative<SavedGameFault>(read) ? std::get<SavedGameFault>(read) : SavedGameFault{-1};
  };
  for (std::size_t line = 0; line < good.size(); ++line) {
    if (line == 1) continue;  // the version, below
    std::vector<std::string> changed = good;
    changed[line] += "x";
    EXPECT_EQ(fault(changed), SavedGameFault::Damaged) << line;
  }
  for (std::size_t size = 0; size < good.size(); ++size)
    EXPECT_EQ(fault(std::vector<std::string>(good.begin(), good.begin() + size)), SavedGameFault::Damaged)
        << size;
  // Values the game never keeps, behind a checksum made for them (FNV-1a over the lines before it).
  auto resealed = [](std::vector<std::string> lines, std::size_t line, const std::string& text) {
    lines[line] = text;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      for (const char c : lines[i] + '\n') {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
      }
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    lines.back() = hex;
    return lines;
  };
  EXPECT_EQ(fault(resealed(good, 2, "1 3")), SavedGameFault::Damaged) << "a third player";
  EXPECT_EQ(fault(resealed(good, 9, "..X.................")), SavedGameFault::Damaged) << "no such ship";
  EXPECT_EQ(fault(resealed(good, 9, "....")), SavedGameFault::Damaged) << "a short row";
  EXPECT_EQ(fault(resealed(good, 1, "2")), SavedGameFault::OtherVersion);
  EXPECT_EQ(fault(resealed(good, 9, good[9])), static_cast<SavedGameFault>(-1))
      << "the reseal itself is sound";
  EXPECT_EQ(fault({"Brinefall Sea saved game", "7", "whatever"}), SavedGameFault::OtherVersion)
      << "whatever another version writes after its number";
  EXPECT_EQ(fault({"Some other file", "1", "x"}), SavedGameFault::Damaged);
}

// The random source's state goes on drawing the same numbers once restored, and a state it could never
// be in is refused.
TEST(SavedGameTest, RandomStateRestores) {
  StdRandom random(77);
  random.Random(10);
  const std::string state = random.SavedState();
  std::vector<int> draws, again;
  for (int i = 0; i < 20; ++i) draws.push_back(random.Random(100));
  StdRandom other(1);
  ASSERT_TRUE(other.RestoreState(state));
  for (int i = 0; i < 20; ++i) again.push_back(other.Random(100));
  EXPECT_EQ(draws, again);
  EXPECT_FALSE(other.RestoreState(
      std::string(4 * 17 - 1, '0').replace(16, 1, " ").replace(33, 1, " ").replace(50, 1, " ")));
  EXPECT_FALSE(other.RestoreState("nonsense"));
  EXPECT_FALSE(other.RestoreState(state.substr(1)));
}

}  // namespace
}  // namespace brinefall
