#include "players/Roster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "core/BidiText.h"
#include "players/DisplayWidth.h"
#include "players/PlayerRow.h"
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

constexpr const char* kRoster = "Players.txt";
const std::string kThree =
    "First Mate\r\nCanada\r\nCadet\r\nBlue Leader\r\nUnited States\r\nLieutenant Commander\r\n"
    "Old Salt\r\nJapan\r\nAdmiral\r\n";

class RosterTest : public ::testing::Test {
 protected:
  std::vector<PlayerProfile> Read() {
    auto players = ReadPlayers(boxes, testing::kEnglish, folder.path);
    EXPECT_TRUE(players.has_value());
    return players.value_or(std::vector<PlayerProfile>{});
  }
  // Removes record k of the roster as it reads now.
  bool RemoveRecord(std::size_t k) {
    return RemovePlayer(PickOf(Read(), k), boxes, testing::kEnglish, folder.path) == PickOutcome::Done;
  }
  TempFolder folder;
  FakeMessageBoxes boxes;
  Players players;
};

std::vector<std::string> Names(const std::vector<PlayerProfile>& roster) {
  std::vector<std::string> names;
  for (const auto& player : roster) names.push_back(player.Name + "|" + player.Country + "|" + player.Rank);
  return names;
}

// Records are three lines each, read up to CR LF or a bare LF; a short last record gets empty fields.
TEST_F(RosterTest, ReadsRecordsOfThreeLines) {
  struct Case {
    std::string content;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {}},
      {"First Mate\r\nCanada\r\nCadet\r\n", {"First Mate|Canada|Cadet"}},
      {"First Mate\nCanada\nCadet\nBlue Leader\nUS\nEnsign",
       {"First Mate|Canada|Cadet", "Blue Leader|US|Ensign"}},
      {"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\n", {"A|B|C", "D|E|F", "G||"}},
      {"\xEF\xBB\xBF"
       "Zoë  \r\nFrance\r\nCommodore\r\n",
       {"Zoë  |France|Commodore"}},
      {"A\r\nB\r\nC\r\n\r\n", {"A|B|C", "||"}},
  };
  for (const Case& c : cases) {
    folder.Write(kRoster, c.content);
    EXPECT_EQ(Names(Read()), c.expected) << c.content;
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// A missing roster is announced and created empty.
TEST_F(RosterTest, MissingRosterIsCreatedEmpty) {
  EXPECT_TRUE(Read().empty());
  EXPECT_THAT(boxes.shown,
              ElementsAre("information: The player profiles file does not exist. About to create."));
  EXPECT_TRUE(folder.Has(kRoster));
  EXPECT_EQ(folder.Read(kRoster), "");
  EXPECT_FALSE(folder.Has("temp.txt"));
}

// A damaged roster is reported once by name and fault and kept aside byte for byte, never overwritten
// by a later one; a fresh roster takes the new player.
TEST_F(RosterTest, DamagedRosterIsKeptAsideAndStartedAfresh) {
  const std::string cases[][2] = {
      {"A\r\n" + std::string(1 << 20, 'x') + "\r\nCadet\r\n", "line 2 is longer than 1000 bytes"},
      {std::string("A\0B\r\nC\r\nD\r\n", 11), "line 1 is not plain text (it holds a control character)"},
      {"Tab\there\r\n", "line 1 is not plain text (it holds a control character)"},
      // Windows-1252 leaves 0x81 undefined: it reads as a control character.
      {"Name\r\n\x81garbage\r\nCadet\r\n", "line 2 is not plain text (it holds a control character)"},
  };
  std::set<std::string> kept;
  for (const auto& [content, fault] : cases) {
    boxes.shown.clear();
    folder.Write(kRoster, content);
    const auto read = ReadPlayers(boxes, testing::kEnglish, folder.path);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_THAT(boxes.shown[0], StartsWith("error: Could not read Players.txt: " + fault +
                                           ". It is kept as "
                                           "Players.txt.damaged-"));
    players = Human("Sam", "Cuba", "");
    EXPECT_TRUE(AppendPlayer(players, boxes, testing::kEnglish, folder.path));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(folder.Read(kRoster), "Sam\r\nCuba\r\nCadet\r\n");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
      if (entry.path().filename().string().starts_with("Players.txt.damaged-"))
        kept.insert(folder.Read(entry.path().filename()));
    EXPECT_TRUE(kept.contains(content));
  }
  EXPECT_EQ(kept.size(), std::size(cases));
}

// A roster an older copy wrote in Windows-1252 reads with its names intact beside UTF-8 ones, and the
// next rewrite stores them as UTF-8.
TEST_F(RosterTest, Windows1252RosterReadsAndIsRewrittenAsUtf8) {
  folder.Write(kRoster,
               "Fran\xE7ois\r\nFrance\r\nCadet\r\nZo\xC3\xAB\r\nCanada\r\nEnsign\r\n\x80uro\r\nCuba\r\n"
               "Cadet\r\n");
  EXPECT_EQ(Names(Read()),
            (std::vector<std::string>{"Fran\xC3\xA7ois|France|Cadet", "Zo\xC3\xAB|Canada|Ensign",
                                      "\xE2\x82\xACuro|Cuba|Cadet"}));
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_TRUE(RemoveRecord(3));
  EXPECT_EQ(folder.Read(kRoster), "Fran\xC3\xA7ois\r\nFrance\r\nCadet\r\nZo\xC3\xAB\r\nCanada\r\nEnsign\r\n");
}

// A folder where the roster should be is reported, never read as an empty roster.
TEST_F(RosterTest, RosterThatIsAFolderIsReported) {
  std::filesystem::create_directory(folder.path / kRoster);
  EXPECT_FALSE(ReadPlayers(boxes, testing::kEnglish, folder.path).has_value());
  EXPECT_THAT(boxes.shown, ElementsAre("error: Could not read Players.txt: it is a folder, not a file."));
  EXPECT_FALSE(UpdatePlayerRank(players, boxes, testing::kEnglish, folder.path));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path / kRoster));
}

// The rewrites keep every other record's text and order, and write CR LF lines through temp.txt.
TEST_F(RosterTest, RewritesKeepTheOtherRecords) {
  struct Case {
    const char* what;
    std::string before;
    std::function<bool()> rewrite;
    std::string after;
  } cases[] = {
      {"remove the second of three", kThree, [&] { return RemoveRecord(2); },
       "First Mate\r\nCanada\r\nCadet\r\nOld Salt\r\nJapan\r\nAdmiral\r\n"},
      {"remove the first, bare LF read", "A\nB\nC\nD\nE\nF\n", [&] { return RemoveRecord(1); },
       "D\r\nE\r\nF\r\n"},
      {"rank update completes a short record", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\n",
       [&] {
         players.HumanName = "A";
         players.HumanRank = "Ensign";
         return UpdatePlayerRank(players, boxes, testing::kEnglish, folder.path);
       },
       "A\r\nB\r\nEnsign\r\nD\r\nE\r\nF\r\nG\r\n\r\n\r\n"},
      {"rank update of every record of the name, exact case only",
       "Sam\r\nCanada\r\nCadet\r\nsam\r\nCuba\r\nCadet\r\nSam\r\nIraq\r\nCaptain\r\n",
       [&] {
         players.HumanName = "Sam";
         players.HumanRank = "Ensign";
         return UpdatePlayerRank(players, boxes, testing::kEnglish, folder.path);
       },
       "Sam\r\nCanada\r\nEnsign\r\nsam\r\nCuba\r\nCadet\r\nSam\r\nIraq\r\nEnsign\r\n"},
      {"a new player is a Cadet whatever the rank before, after a completed short record", "A\nB",
       [&] {
         players = Human("New One", "Britain", "Admiral");
         return AppendPlayer(players, boxes, testing::kEnglish, folder.path) && players.HumanRank == "Cadet";
       },
       "A\r\nB\r\n\r\nNew One\r\nBritain\r\nCadet\r\n"},
  };
  for (const Case& c : cases) {
    folder.Write(kRoster, c.before);
    EXPECT_TRUE(c.rewrite()) << c.what;
    EXPECT_EQ(folder.Read(kRoster), c.after) << c.what;
    EXPECT_FALSE(folder.Has("temp.txt")) << c.what;
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// A pick is found again by its content: removing the first then loading the old list's second row gives
// that player, and a pick the roster no longer holds (removed, or changed by another copy of the game)
// is Gone and changes nothing. Of records with the same content, the pick keeps its own one.
TEST_F(RosterTest, PicksAreFoundByTheirContent) {
  folder.Write(kRoster, kThree);
  const std::vector<PlayerProfile> shown = Read();
  ASSERT_TRUE(RemoveRecord(1));
  ASSERT_EQ(LoadPlayer(PickOf(shown, 2), players, boxes, testing::kEnglish, folder.path), PickOutcome::Done);
  EXPECT_EQ(players.HumanName, "Blue Leader");
  EXPECT_EQ(players.HumanCountry, "United States");
  EXPECT_EQ(players.HumanRank, "Lieutenant Commander");

  const std::string after = folder.Read(kRoster);
  players = Human("Kept", "Cuba", "Ensign");
  EXPECT_EQ(LoadPlayer(PickOf(shown, 1), players, boxes, testing::kEnglish, folder.path), PickOutcome::Gone);
  EXPECT_EQ(RemovePlayer(PickOf(shown, 1), boxes, testing::kEnglish, folder.path), PickOutcome::Gone);
  EXPECT_EQ(players.HumanName, "Kept");
  EXPECT_EQ(folder.Read(kRoster), after);
  ASSERT_TRUE(UpdatePlayerRank(Human("Old Salt", "Japan", "Captain"), boxes, testing::kEnglish, folder.path));
  EXPECT_EQ(RemovePlayer(PickOf(shown, 3), boxes, testing::kEnglish, folder.path), PickOutcome::Gone);
  EXPECT_TRUE(boxes.shown.empty());

  folder.Write(kRoster, "Sam\nCuba\nCadet\nAl\nIraq\nCadet\nSam\nCuba\nCadet\n");
  ASSERT_EQ(RemovePlayer(PickOf(Read(), 3), boxes, testing::kEnglish, folder.path), PickOutcome::Done);
  EXPECT_EQ(folder.Read(kRoster), "Sam\r\nCuba\r\nCadet\r\nAl\r\nIraq\r\nCadet\r\n");
  EXPECT_EQ(RemovePlayer({{"Sam", "Cuba", "Cadet"}, 1}, boxes, testing::kEnglish, folder.path),
            PickOutcome::Gone);
}

// A rank update on a missing roster announces and creates it; the rank lives on in memory only.
TEST_F(RosterTest, RankUpdateOnMissingRoster) {
  players = Human("Sam", "Cuba", "Ensign");
  EXPECT_TRUE(UpdatePlayerRank(players, boxes, testing::kEnglish, folder.path));
  EXPECT_THAT(boxes.shown,
              ElementsAre("information: The player profiles file does not exist. About to create."));
  EXPECT_EQ(folder.Read(kRoster), "");
  EXPECT_EQ(players.HumanRank, "Ensign");
}

// A win in fewer than 40 shots promotes one rank, announces it and updates the file; otherwise nothing.
TEST_F(RosterTest, PromotionRule) {
  struct Case {
    std::string rank;
    int shots;
    std::string newRank;
    bool promoted;
  } cases[] = {
      {"Cadet", 17, "Petty Officer", true}, {"Lieutenant", 39, "Lieutenant Commander", true},
      {"Captain", 37, "Admiral", true},     {"Cadet", 40, "Cadet", false},
      {"Admiral", 20, "Admiral", false},    {"Commodore", 17, "Commodore", false},
      {"cadet", 17, "cadet", false},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    const std::string before = "Other\r\nCuba\r\nCadet\r\nSam\r\nChina\r\n" + c.rank + "\r\n";
    folder.Write(kRoster, before);
    players = Human("Sam", "China", c.rank);
    EXPECT_EQ(CheckOfficerInc(c.shots, players, boxes, testing::kEnglish, folder.path), c.promoted)
        << c.rank << c.shots;
    EXPECT_EQ(players.HumanRank, c.newRank);
    if (c.promoted) {
      EXPECT_THAT(boxes.shown,
                  ElementsAre("information: Congratulations!  You have been promoted to " + c.newRank + "."));
      EXPECT_EQ(folder.Read(kRoster), "Other\r\nCuba\r\nCadet\r\nSam\r\nChina\r\n" + c.newRank + "\r\n");
    } else {
      EXPECT_TRUE(boxes.shown.empty());
      EXPECT_EQ(folder.Read(kRoster), before);
    }
  }
}

// Another copy sharing the folder may have promoted the same player meanwhile: a promotion raises the
// stored rank, and the box names the rank that results. A player whose record is gone is raised from
// the rank held in memory.
TEST_F(RosterTest, PromotionRaisesTheStoredRank) {
  struct Case {
    std::string stored;  // the file's content after "Other / Cuba / Cadet"
    std::string newRank;
    bool promoted;
  } cases[] = {
      {"Sam\r\nChina\r\nEnsign\r\n", "Lieutenant", true},
      {"Sam\r\nChina\r\nLieutenant\r\nSam\r\nPeru\r\nCadet\r\n", "Lieutenant Commander", true},
      {"Sam\r\nPeru\r\nCaptain\r\n", "Admiral", true},
      {"", "Petty Officer", true},
      {"Sam\r\nChina\r\nAdmiral\r\n", "Admiral", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    boxes.shown.clear();
    folder.Write(kRoster, "Other\r\nCuba\r\nCadet\r\n" + c.stored);
    players = Human("Sam", "China", "Cadet");
    EXPECT_EQ(CheckOfficerInc(17, players, boxes, testing::kEnglish, folder.path), c.promoted);
    EXPECT_EQ(players.HumanRank, c.newRank);
    if (c.promoted)
      EXPECT_THAT(boxes.shown,
                  ElementsAre("information: Congratulations!  You have been promoted to " + c.newRank + "."));
    else
      EXPECT_TRUE(boxes.shown.empty());
    // Every record of the name holds the new rank; the other player keeps hers.
    for (const PlayerProfile& player : Read()) {
      if (player.Name == "Sam") {
        EXPECT_EQ(player.Rank, c.newRank);
      }
    }
    EXPECT_EQ(Read().front().Rank, "Cadet");
  }
}

// A write that fails part way (full disk, temp.txt blocked, no folder) is reported and loses nothing.
TEST_F(RosterTest, FailedRewriteKeepsTheOldRoster) {
  struct Case {
    const char* what;
    rlim_t diskRoom;  // 0: no limit
    bool tempIsAFolder;
    const char* fault;
  } cases[] = {
      {"full disk", kThree.size() + 5, false, "File too large"},
      {"temp.txt is a folder", 0, true, "cannot create temp.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.shown.clear();
    folder.Write(kRoster, kThree);
    if (c.tempIsAFolder) std::filesystem::create_directory(folder.path / "temp.txt");
    players = Human("Brand New Player", "Canada", "");
    std::optional<FullDisk> full;
    if (c.diskRoom) full.emplace(c.diskRoom);
    const bool appended = AppendPlayer(players, boxes, testing::kEnglish, folder.path);
    full.reset();
    EXPECT_FALSE(appended);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_THAT(boxes.shown[0], HasSubstr("error: Could not write Players.txt: "));
    EXPECT_THAT(boxes.shown[0], HasSubstr(c.fault));
    EXPECT_EQ(folder.Read(kRoster), kThree);
  }
  boxes.shown.clear();
  EXPECT_FALSE(ReadPlayers(boxes, testing::kEnglish, folder.path / "no such folder").has_value());
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_THAT(boxes.shown[1], HasSubstr("error: Could not write Players.txt: cannot create temp.txt"));
}

// A name with a control character would split its record; it is refused and the roster stays whole.
TEST_F(RosterTest, NameWithControlCharacterIsRefused) {
  folder.Write(kRoster, kThree);
  for (const char* name : {"Two\nLines", "Carriage\rReturn", "Bell\a", "Del\x7F"}) {
    boxes.shown.clear();
    players = Human(name, "Canada", "");
    EXPECT_FALSE(AppendPlayer(players, boxes, testing::kEnglish, folder.path));
    EXPECT_THAT(boxes.shown, ElementsAre(HasSubstr("error: Could not write Players.txt: line 10")));
    EXPECT_EQ(folder.Read(kRoster), kThree);
  }
}

// The list row pads name and rank to 21 characters and shortens "United States" to "US".
TEST(PlayerRowTest, PadsColumnsTo21Characters) {
  EXPECT_EQ(PlayerRow({"Twenty Characters!!!", "United States", "Lieutenant Commander"}, testing::kEnglish),
            "Twenty Characters!!! Lieutenant Commander US");
  EXPECT_EQ(PlayerRow({"Zoë", "Canada", "Cadet"}, testing::kEnglish),
            "Zoë                  Cadet                Canada");
  EXPECT_EQ(PlayerRow({"A name longer than twenty-one", "Cuba", "Cadet"}, testing::kEnglish),
            "A name longer than twenty-oneCadet                Cuba");
}

// A row pads each field by the cells it takes on the list's grid: two for a wide character, none for a
// combining mark or a joined part of an emoji, so Rank and Country start in their columns whatever the
// script of a name read from the file.
TEST(PlayerRowTest, PadsByTheCellsATextTakes) {
  const struct {
    const char* text;
    int cells;
  } cases[] = {
      {"Sam", 3},
      {"山田太郎", 8},
      {"新玩家", 6},
      {"士官候補生", 10},
      {"Ｆｕｌｌ", 8},            // fullwidth Latin
      {"Zoe\u0301", 3},           // e and a combining acute
      {"\u1112\u1161\u11AB", 2},  // a hangul syllable written as three jamo
      {"🚢 Ahoy", 7},              // an emoji
      {"👍🏽", 2},            // with a skin tone
      {"👨\u200D👩\u200D👧", 2},     // a family joined into one picture
      {"caf\xE9", 4},             // a byte that starts no character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayWidth(c.text), c.cells) << c.text;
    const std::string row = PlayerRow({c.text, "Japan", "Cadet"}, testing::kEnglish);
    EXPECT_EQ(
        row, c.text + std::string(kPlayerRowColumn - c.cells, ' ') + "Cadet" + std::string(16, ' ') + "Japan")
        << c.text;
  }
  EXPECT_EQ(DisplayWidth("\u2068\u202Eevil\u2069"), 4);  // direction marks take no cell
  // A rank the game does not know is shown as stored, padded by its cells too.
  EXPECT_EQ(PlayerRow({"山田太郎", "Japan", "士官候補生"}, testing::kEnglish),
            "山田太郎" + std::string(13, ' ') + "士官候補生" + std::string(11, ' ') + "Japan");
}

// A field holding a direction-changing character is isolated, its own isolates closed and a closing mark
// too many dropped; the marks take no room, so the columns stay 21 characters wide.
TEST(PlayerRowTest, DirectionChangingFieldsAreIsolated) {
  const std::string fsi = "\u2068", pdi = "\u2069";
  // The blanks after the name fill the 21 characters its letters leave.
  struct Case {
    std::string name, shown;
    std::size_t blanks;
  } cases[] = {
      {"\u202Eevil", fsi + "\u202Eevil" + pdi, 17},
      {"\u2067open", fsi + "\u2067open" + pdi + pdi, 17},
      {"a\u2069b", fsi + "ab" + pdi, 19},
      {"\u2066x\u2069\u2069", fsi + "\u2066x\u2069" + pdi, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        PlayerRow({c.name, "Canada", "Cadet\u202B"}, testing::kEnglish),
        c.shown + std::string(c.blanks, ' ') + fsi + "Cadet\u202B" + pdi + std::string(16, ' ') + "Canada");
  }
  EXPECT_EQ(DisplayWidth(fsi + "Zoë\u202A" + pdi), 3);
  EXPECT_FALSE(HoldsBidiControl("Zoë \u2028\u200F"));
  EXPECT_TRUE(HoldsBidiControl("x\u2066"));
}

}  // namespace
}  // namespace brinefall
