#include "players/Countries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "players/RecordFiles.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using ::testing::ElementsAre;
using testing::FakeMessageBoxes;
using ::testing::HasSubstr;
using testing::TempFolder;

constexpr const char* kBadGuys = "badguys.txt";
const std::string kMissingText =
    "error: File not found: badguys.txt.  Creating file and using default name for Player 2.";
const std::string kEmptyText =
    "error: There are no names in the badguys.txt text file.  Using default name for Player 2.";

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Commander " + std::to_string(i) + "\r\n";
  return text;
}

// Line i + 1 names country i's commander; a shorter file gives its last line; no line gives the default.
TEST(GetBadGuyNameTest, NameComesFromTheCountrysLine) {
  struct Case {
    const char* what;
    std::string content;
    int country;
    std::string name;
    std::vector<std::string> boxes;
  } cases[] = {
      {"Cuba is line 5", Lines(12), 4, "Commander 5", {}},
      {"United States is line 12", Lines(12), 11, "Commander 12", {}},
      {"three lines, Germany gives line 3", Lines(3), 7, "Commander 3", {}},
      {"bare LF, no last line end", "Ivan\nHans\nPierre", 1, "Hans", {}},
      {"an empty line is an empty name", "One\r\n\r\nThree\r\n", 1, "", {}},
      {"lines after the chosen one are never read",
       "First\r\n" + std::string(5000, 'x') + "\r\n",
       0,
       "First",
       {}},
      {"empty file", "", 3, "Captain Bosco Sank", {kEmptyText}},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    FakeMessageBoxes boxes;
    Players players;
    folder.Write(kBadGuys, c.content);
    GetBadGuyName(c.country, players, boxes, testing::kEnglish, folder.path);
    EXPECT_EQ(players.OpponentName, c.name) << c.what;
    EXPECT_EQ(boxes.shown, c.boxes) << c.what;
    EXPECT_EQ(folder.Read(kBadGuys), c.content) << c.what;
  }
}

// A missing file gives the default name and is created holding it; the next choice reads it silently.
TEST(GetBadGuyNameTest, MissingFileIsCreatedWithTheDefaultName) {
  TempFolder folder;
  FakeMessageBoxes boxes;
  Players players;
  GetBadGuyName(6, players, boxes, testing::kEnglish, folder.path);
  EXPECT_EQ(players.OpponentName, "Captain Bosco Sank");
  EXPECT_THAT(boxes.shown, ElementsAre(kMissingText));
  EXPECT_EQ(folder.Read(kBadGuys), "Captain Bosco Sank\r\n");
  players.OpponentName.clear();
  GetBadGuyName(9, players, boxes, testing::kEnglish, folder.path);
  EXPECT_EQ(players.OpponentName, "Captain Bosco Sank");
  EXPECT_EQ(boxes.shown.size(), 1u);
}

// A damaged or unreadable file is reported by name; the game goes on with the default name.
TEST(GetBadGuyNameTest, DamagedFileIsReported) {
  struct Case {
    std::function<void(TempFolder&)> make;
    const char* fault;
  } cases[] = {
      {[](TempFolder& f) { f.Write(kBadGuys, "Ivan\r\n" + std::string(1 << 20, 'y') + "\r\n"); },
       "line 2 is longer than 1000 bytes"},
      {[](TempFolder& f) { f.Write(kBadGuys, std::string("\x01\x02\x03\x00\xff", 5)); },
       "line 1 is not plain text"},
      {[](TempFolder& f) { std::filesystem::create_directory(f.path / kBadGuys); },
       "it is a folder, not a file"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    FakeMessageBoxes boxes;
    Players players;
    players.OpponentName = "Stale";
    c.make(folder);
    GetBadGuyName(3, players, boxes, testing::kEnglish, folder.path);
    EXPECT_EQ(players.OpponentName, "Captain Bosco Sank");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_THAT(boxes.shown[0], HasSubstr("error: Could not read badguys.txt: "));
    EXPECT_THAT(boxes.shown[0], HasSubstr(c.fault));
  }
}

// The human's own country is refused for the opponent with the message; any other passes silently.
TEST(CountriesTest, SameCountryAndTheTwelveNames) {
  FakeMessageBoxes boxes;
  Players players;
  players.HumanCountry = "Japan";
  EXPECT_FALSE(SameCountry("Cuba", players, boxes, testing::kEnglish));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(SameCountry("Japan", players, boxes, testing::kEnglish));
  EXPECT_THAT(boxes.shown, ElementsAre("information: Player 2 cannot fight for the same country as Player 1. "
                                       "Please choose a different country."));
  EXPECT_EQ(CountryIndex("Cuba"), 4);
  EXPECT_EQ(CountryIndex("United States"), 11);
  EXPECT_EQ(CountryIndex("US"), kNoFlag);
  EXPECT_EQ(CountryIndex("japan"), kNoFlag);
  EXPECT_EQ(ShortCountry("United States"), "US");
  EXPECT_EQ(ShortCountry("El Salvador"), "El Salvador");
}

}  // namespace
}  // namespace brinefall
