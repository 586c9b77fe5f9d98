// The rules kept between runs: none stored means the game's own, a rule switched on comes back, and a
// file holding anything else is set aside and read as the game's own rules.

#include "players/RulesFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "players/RecordFiles.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using testing::FakeMessageBoxes;
using testing::kEnglish;
using ::testing::StartsWith;
using testing::TempFolder;

TEST(RulesFileTest, KeepsTheRuleBetweenRuns) {
  FakeMessageBoxes boxes;
  TempFolder folder;
  EXPECT_EQ(ReadRules(boxes, kEnglish, folder.path), GameRules{});
  ASSERT_TRUE(WriteRules({true}, boxes, kEnglish, folder.path));
  EXPECT_EQ(folder.Read("Rules.txt"), "ships may not touch\r\n");
  EXPECT_TRUE(ReadRules(boxes, kEnglish, folder.path).NoTouch);
  ASSERT_TRUE(WriteRules({false}, boxes, kEnglish, folder.path));
  EXPECT_FALSE(ReadRules(boxes, kEnglish, folder.path).NoTouch);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(RulesFileTest, DamagedFileIsSetAside) {
  FakeMessageBoxes boxes;
  TempFolder folder;
  folder.Write("Rules.txt", "ships may not touch\r\nships may fly\r\n");
  EXPECT_EQ(ReadRules(boxes, kEnglish, folder.path), GameRules{});
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_THAT(boxes.shown[0],
              StartsWith("error: Could not read Rules.txt: line 2 is not a rule. It is kept as "
                         "Rules.txt.damaged-"));
  EXPECT_EQ(folder.Read("Rules.txt"), "");
}

}  // namespace
}  // namespace brinefall
