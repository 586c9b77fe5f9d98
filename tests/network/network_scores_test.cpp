// Fair network games are counted per player in a file of their own; a damaged file is set aside.

#include <gtest/gtest.h>

#include "network/NetworkScores.h"
#include "players/RecordFiles.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using testing::FakeMessageBoxes;
using testing::TempFolder;

const EnglishWording kEnglish;

TEST(NetworkScores, CountsEachPlayersWinsAndLossesApart) {
  TempFolder folder;
  FakeMessageBoxes boxes;
  EXPECT_EQ(ReadNetworkTally(folder.path, boxes, kEnglish, "Anna"), (NetworkTally{0, 0}));
  EXPECT_FALSE(folder.Has(kNetworkScoresName));
  ASSERT_TRUE(CountNetworkGame(folder.path, boxes, kEnglish, "Anna", true));
  ASSERT_TRUE(CountNetworkGame(folder.path, boxes, kEnglish, "Bo", false));
  ASSERT_TRUE(CountNetworkGame(folder.path, boxes, kEnglish, "Anna", true));
  ASSERT_TRUE(CountNetworkGame(folder.path, boxes, kEnglish, "Anna", false));
  EXPECT_EQ(ReadNetworkTally(folder.path, boxes, kEnglish, "Anna"), (NetworkTally{2, 1}));
  EXPECT_EQ(ReadNetworkTally(folder.path, boxes, kEnglish, "Bo"), (NetworkTally{0, 1}));
  EXPECT_EQ(folder.Read(kNetworkScoresName), "Anna\r\n2\r\n1\r\nBo\r\n0\r\n1\r\n");
  EXPECT_TRUE(boxes.shown.empty());
  // The high score table and the roster are not touched.
  EXPECT_FALSE(folder.Has("highscr.txt"));
  EXPECT_FALSE(folder.Has("Players.txt"));
}

TEST(NetworkScores, DamagedFileIsSetAsideAndCountingGoesOn) {
  const char* damaged[] = {"Anna\r\nmany\r\n1\r\n", "Anna\r\n-1\r\n0\r\n", "Anna\r\n1\r\n",
                           "Anna\r\n1\x01\r\n0\r\n", "Anna\r\n1234567890\r\n0\r\n"};
  for (const char* content : damaged) {
    SCOPED_TRACE(content);
    TempFolder folder;
    folder.Write(kNetworkScoresName, content);
    FakeMessageBoxes boxes;
    ASSERT_TRUE(CountNetworkGame(folder.path, boxes, kEnglish, "Anna", true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("kept as netscores.txt.damaged-"), std::string::npos) << boxes.shown[0];
    EXPECT_EQ(folder.Read(kNetworkScoresName), "Anna\r\n1\r\n0\r\n");
  }
}

}  // namespace
}  // namespace brinefall
