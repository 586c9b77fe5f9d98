#include "players/HighScores.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "players/RecordFiles.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using ::testing::ElementsAre;
using testing::FakeMessageBoxes;
using testing::FullDisk;
using ::testing::HasSubstr;
using testing::Human;
using ::testing::StartsWith;
using testing::TempFolder;

constexpr const char* kScores = "highscr.txt";
const std::string kNewHighScore = "information: You made a new high score!";

// "Name|Score" per entry; every country is "Canada".
std::string Table(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) {
    const auto bar = entry.find('|');
    text += entry.substr(0, bar) + "\r\nCanada\r\n" + entry.substr(bar + 1) + "\r\n";
  }
  return text;
}

std::vector<std::string> Ten(int fourth = 25) {
  return {"A|10", "B|12", "C|20", "D|" + std::to_string(fourth), "E|28", "F|30", "G|33",
          "H|35", "I|38", "J|40"};
}

class HighScoreTest : public ::testing::Test {
 protected:
  bool Check(int shots) {
    return CheckHighScore(shots, players, boxes, testing::kEnglish, folder.path, [&] { ++windowsShown; });
  }
  TempFolder folder;
  FakeMessageBoxes boxes;
  Players players = Human("New", "Canada", "Cadet");
  int windowsShown = 0;
};

// A score goes before the first entry scoring as much or more; a full table drops its tenth.
TEST_F(HighScoreTest, InsertionRule) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    int shots;
    std::vector<std::string> after;
    bool madeIt;
  } cases[] = {
      {"empty table", {}, 35, {"New|35"}, true},
      {"tie at the fourth place ranks the new entry first",
       Ten(25),
       25,
       {"A|10", "B|12", "C|20", "New|25", "D|25", "E|28", "F|30", "G|33", "H|35", "I|38"},
       true},
      {"tie with the tenth",
       Ten(),
       40,
       {"A|10", "B|12", "C|20", "D|25", "E|28", "F|30", "G|33", "H|35", "I|38", "New|40"},
       true},
      {"worse than a full table", Ten(), 41, Ten(), false},
      {"worse than three", {"A|10", "B|20", "C|30"}, 31, {"A|10", "B|20", "C|30", "New|31"}, true},
      {"best of three", {"A|10", "B|20", "C|30"}, 9, {"New|9", "A|10", "B|20", "C|30"}, true},
      {"an unordered table is walked as the rule says",
       {"A|30", "B|20", "C|35"},
       25,
       {"New|25", "B|20", "A|30", "C|35"},
       true},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    windowsShown = 0;
    folder.Write(kScores, Table(c.before));
    EXPECT_EQ(Check(c.shots), c.madeIt) << c.what;
    EXPECT_EQ(folder.Read(kScores), Table(c.after)) << c.what;
    EXPECT_EQ(boxes.shown, c.madeIt ? std::vector<std::string>{kNewHighScore} : std::vector<std::string>{})
        << c.what;
    EXPECT_EQ(windowsShown, c.madeIt ? 1 : 0) << c.what;
  }
}

// A missing table is announced and created; a player from the United States is written as "US".
TEST_F(HighScoreTest, MissingTableAndUnitedStates) {
  players.HumanCountry = "United States";
  EXPECT_TRUE(Check(23));
  EXPECT_THAT(boxes.shown, ElementsAre("information: The high score file does not exist. About to create.",
                                       kNewHighScore));
  EXPECT_EQ(folder.Read(kScores), "New\r\nUS\r\n23\r\n");
  folder.Write(kScores, "Old\nUnited States\n30\n");
  EXPECT_TRUE(Check(31));
  EXPECT_EQ(folder.Read(kScores), "Old\r\nUS\r\n30\r\nNew\r\nUS\r\n31\r\n");
}

// A table whose Score line is not a whole number is reported, kept aside as it was, and the win goes
// into a fresh table.
TEST_F(HighScoreTest, ScoreThatIsNotAWholeNumber) {
  int shown = 0;
  for (const std::string score : {"twelve", "", "-3", "+3", " 12", "12 ", "1.5", "99999999999999"}) {
    boxes.shown.clear();
    const std::string before = "A\r\nCanada\r\n10\r\nB\r\nCuba\r\n" + score + "\r\n";
    folder.Write(kScores, before);
    EXPECT_TRUE(Check(5)) << score;
    EXPECT_EQ(windowsShown, ++shown);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_THAT(boxes.shown[0], StartsWith("error: Could not read highscr.txt: the score of entry 2 is not a "
                                           "whole number. It is kept as highscr.txt.damaged-"));
    EXPECT_EQ(boxes.shown[1], kNewHighScore);
    EXPECT_EQ(folder.Read(kScores), "New\r\nCanada\r\n5\r\n");
    const std::string kept = boxes.shown[0].substr(boxes.shown[0].find("highscr.txt.damaged-"));
    EXPECT_EQ(folder.Read(kept.substr(0, kept.find(' '))), before);
  }
}

// A hand-edited table of more than ten entries: only the first ten count and at most ten are written.
TEST_F(HighScoreTest, MoreThanTenEntries) {
  auto twelve = Ten();
  twelve.push_back("K|41");
  twelve.push_back("L|not a number");
  folder.Write(kScores, Table(twelve));
  EXPECT_FALSE(Check(45));
  EXPECT_EQ(folder.Read(kScores), Table(Ten()));
  ASSERT_TRUE(ReadHighScoreRows(boxes, testing::kEnglish, folder.path).has_value());
  EXPECT_EQ(ReadHighScoreRows(boxes, testing::kEnglish, folder.path)->size(), 10u);
}

// Lines after the tenth entry are never read, so no damage there costs the table: it shows and takes
// wins as if they were not there, with no box and nothing set aside.
TEST_F(HighScoreTest, DamageAfterTheTenthEntryIsNeverRead) {
  const std::string damaged[] = {"K\r\nCan\tada\r\n41\r\n", std::string(5000, 'x') + "\r\n", "\x7F\r\n"};
  for (const std::string& after : damaged) {
    SCOPED_TRACE(after.substr(0, 12));
    folder.Write(kScores, Table(Ten()) + after);
    const auto rows = ReadHighScoreRows(boxes, testing::kEnglish, folder.path);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->size(), 10u);
    EXPECT_TRUE(Check(11));
    EXPECT_THAT(boxes.shown, ElementsAre(kNewHighScore));
    boxes.shown.clear();
    EXPECT_EQ(folder.Read(kScores).substr(0, 20), "A\r\nCanada\r\n10\r\nNew\r\n");
    EXPECT_FALSE(folder.Has(std::string(kScores) + ".damaged-"));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
}

// A failed write says so, claims no high score and leaves the old table.
TEST_F(HighScoreTest, FailedWriteKeepsTheTable) {
  const std::string before = Table({"A|10", "B|20"});
  folder.Write(kScores, before);
  {
    FullDisk full(before.size() + 3);
    EXPECT_FALSE(Check(5));
  }
  EXPECT_THAT(boxes.shown, ElementsAre(HasSubstr("error: Could not write highscr.txt: File too large")));
  EXPECT_EQ(windowsShown, 0);
  EXPECT_EQ(folder.Read(kScores), before);
  EXPECT_FALSE(folder.Has("temp.txt"));
}

// Erasing leaves an empty table; a folder in the file's place is reported and left.
TEST_F(HighScoreTest, EraseAndUnwritablePlace) {
  folder.Write(kScores, Table(Ten()));
  EXPECT_TRUE(EraseHighScores(boxes, testing::kEnglish, folder.path));
  EXPECT_EQ(folder.Read(kScores), "");
  EXPECT_TRUE(ReadHighScoreRows(boxes, testing::kEnglish, folder.path)->empty());
  EXPECT_TRUE(boxes.shown.empty());
  std::filesystem::remove(folder.path / kScores);
  std::filesystem::create_directory(folder.path / kScores);
  EXPECT_FALSE(EraseHighScores(boxes, testing::kEnglish, folder.path));
  EXPECT_FALSE(Check(20));
  EXPECT_THAT(boxes.shown, ElementsAre(HasSubstr("error: Could not write highscr.txt: "),
                                       "error: Could not read highscr.txt: it is a folder, not a file."));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path / kScores));
}

// The window's rows keep the Score line as read.
TEST_F(HighScoreTest, RowsShowTheFileAsItIs) {
  folder.Write(kScores, "A\r\nCanada\r\nlots\r\nB\r\nCuba");
  const auto rows = ReadHighScoreRows(boxes, testing::kEnglish, folder.path);
  ASSERT_TRUE(rows.has_value());
  EXPECT_THAT(*rows, ElementsAre(Record{"A", "Canada", "lots"}, Record{"B", "Cuba", ""}));
}

}  // namespace
}  // namespace brinefall
