// The habits file of level 6: a player's fleets kept line by line, at most the last few hundred, a
// damaged or overlong file set aside, a file named so that no name leads elsewhere, removed with the
// player.

#include "players/HabitsFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ComputerPlacement.h"
#include "core/Habits.h"
#include "core/StdRandom.h"
#include "players/RecordFiles.h"
#include "players/Roster.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using testing::FakeMessageBoxes;
using ::testing::StartsWith;
using testing::TempFolder;

LearnedFleet FleetOfSeed(std::uint64_t seed, bool apart) {
  StdRandom random(seed);
  BoardGrid grid;
  PlaceFleetAtRandom(grid, random, apart);
  return {FleetCellsOf(grid), apart};
}

class HabitsFileTest : public ::testing::Test {
 protected:
  std::vector<LearnedFleet> Read(const std::string& name = "Sam") {
    auto fleets = ReadHabits(name, boxes, testing::kEnglish, folder.path);
    EXPECT_TRUE(fleets.has_value());
    return fleets.value_or(std::vector<LearnedFleet>{});
  }
  FakeMessageBoxes boxes;
  TempFolder folder;
};

// Fleets come back as they were recorded, oldest first, with the rule they were laid under; only the
// newest few hundred stay. A player without a file has learned nothing, and no box says so.
TEST_F(HabitsFileTest, KeepsTheLastFleetsInOrder) {
  EXPECT_TRUE(Read().empty());
  std::vector<LearnedFleet> recorded;
  for (int i = 0; i < kMostLearnedFleets + 5; ++i) {
    recorded.push_back(FleetOfSeed(i, i % 3 == 0));
    ASSERT_TRUE(RecordFleet("Sam", recorded.back(), boxes, testing::kEnglish, folder.path));
  }
  const std::vector<LearnedFleet> read = Read();
  EXPECT_EQ(read, std::vector<LearnedFleet>(recorded.begin() + 5, recorded.end()));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(FleetsToLearnFrom(read, true).size(), read.size());
  EXPECT_EQ(FleetsToLearnFrom(read, false).size(), read.size() - read.size() / 3);
}

// The line format, and a name that would be a path elsewhere stays a file in the folder.
TEST_F(HabitsFileTest, WritesOneFleetALineUnderAHexName) {
  BoardGrid grid;
  for (const auto& [letter, row] : {std::pair{'C', 0}, {'B', 2}, {'R', 4}, {'S', 6}, {'D', 8}})
    for (int c = 0; c < LengthOfKind(KindOfLetter(letter)); ++c) grid.at(row, c).Ship = letter;
  ASSERT_TRUE(RecordFleet("../x", {FleetCellsOf(grid), true}, boxes, testing::kEnglish, folder.path));
  EXPECT_EQ(HabitsFileName("../x"), "habits-2e2e2f78.txt");
  EXPECT_EQ(folder.Read("habits-2e2e2f78.txt"), "C002 B202 R402 S602 D802 apart\r\n");
}

// A file holding anything but fleets, or more fleets than the game keeps, is reported once, kept aside
// and started afresh, so the next game is learned from again.
TEST_F(HabitsFileTest, DamagedOrHugeFileIsSetAside) {
  std::string huge;
  for (int i = 0; i <= kMostLearnedFleets; ++i) huge += "C002 B202 R402 S602 D802\r\n";
  const std::string cases[][2] = {
      {"C002 B202 R402 S602 D802\r\nC002 B002 R402 S602 D802\r\n", "line 2 is not a fleet"},
      {"C002 B202 R402 S602 D8\r\n", "line 1 is not a fleet"},
      {"C092 B202 R402 S602 D802\r\n", "line 1 is not a fleet"},
      {"C002 B102 R402 S602 D802 apart\r\n", "line 1 is not a fleet"},
      {"B202 C002 R402 S602 D802\r\n", "line 1 is not a fleet"},
      {huge, "it holds more fleets than the game keeps"},
  };
  const std::string file = HabitsFileName("Sam");
  for (const auto& [content, fault] : cases) {
    SCOPED_TRACE(fault);
    boxes.shown.clear();
    folder.Write(file, content);
    EXPECT_TRUE(Read().empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_THAT(boxes.shown[0], StartsWith("error: Could not read " + file + ": " + fault +
                                           ". It is kept as " + file + ".damaged-"));
    ASSERT_TRUE(RecordFleet("Sam", FleetOfSeed(1, false), boxes, testing::kEnglish, folder.path));
    EXPECT_EQ(Read().size(), 1u);
    EXPECT_EQ(boxes.shown.size(), 1u);
  }
}

// The file goes with the last record of the player's name.
TEST_F(HabitsFileTest, RemovedWithThePlayer) {
  folder.Write("Players.txt", "Sam\r\nCuba\r\nCadet\r\nSam\r\nCuba\r\nCadet\r\nAnn\r\nPeru\r\nCadet\r\n");
  for (const char* name : {"Sam", "Ann"})
    ASSERT_TRUE(RecordFleet(name, FleetOfSeed(2, false), boxes, testing::kEnglish, folder.path));
  const auto roster = [&] { return ReadPlayers(boxes, testing::kEnglish, folder.path).value(); };
  ASSERT_EQ(RemovePlayer(PickOf(roster(), 1), boxes, testing::kEnglish, folder.path), PickOutcome::Done);
  EXPECT_TRUE(folder.Has(HabitsFileName("Sam")));
  ASSERT_EQ(RemovePlayer(PickOf(roster(), 1), boxes, testing::kEnglish, folder.path), PickOutcome::Done);
  EXPECT_FALSE(folder.Has(HabitsFileName("Sam")));
  EXPECT_TRUE(folder.Has(HabitsFileName("Ann")));
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace brinefall
