#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "players/Countries.h"
#include "players/RecordFiles.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

// The badguys.txt shipped with the game gives each of the twelve countries its own commander, read by
// the game without a box, and ends its twelve lines in CR LF as the game's files do.
TEST(ShippedOpponentsTest, EveryCountryHasItsOwnCommander) {
  const std::filesystem::path shipped =
      std::filesystem::path(std::getenv("BRINEFALL_DATA_DIR")) / "badguys.txt";
  testing::TempFolder folder;
  std::filesystem::copy_file(shipped, folder.path / "badguys.txt");
  const std::string bytes = folder.Read("badguys.txt");
  std::set<std::string> names;
  for (int country = 0; country < kCountryCount; ++country) {
    testing::FakeMessageBoxes boxes;
    Players players;
    GetBadGuyName(country, players, boxes, testing::kEnglish, folder.path);
    EXPECT_TRUE(boxes.shown.empty()) << CountryNames[country].Source;
    EXPECT_NE(players.OpponentName, "") << CountryNames[country].Source;
    EXPECT_NE(players.OpponentName, DefaultOpponentName) << CountryNames[country].Source;
    EXPECT_NE(bytes.find(players.OpponentName + "\r\n"), std::string::npos) << CountryNames[country].Source;
    names.insert(players.OpponentName);
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(kCountryCount));
  size_t lineEnds = 0;
  for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lineEnds;
  EXPECT_EQ(lineEnds, static_cast<size_t>(kCountryCount));
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(folder.Read("badguys.txt"), bytes);
}

}  // namespace
}  // namespace brinefall
