#include "platform/SpokenForm.h"

#include <gtest/gtest.h>

namespace brinefall {
namespace {

// What the eye needs and the ear does not is left out, in every language's marks; the words stay.
TEST(SpokenForm, LeavesOutWhatWouldBeReadAsSymbols) {
  const struct {
    const char* shown;
    const char* spoken;
  } cases[] = {
      {R"(   "Blessed are the meek..."   (Easy))", "Blessed are the meek, Easy"},
      {R"(   "Fair, but merciless..."  (Expert))", "Fair, but merciless, Expert"},
      {"<b>„Selig die Sanften...“</b>   (Leicht)", "Selig die Sanften, Leicht"},
      {"<b>«Блаженны кроткие...»</b> (Лёгкий)", "Блаженны кроткие, Лёгкий"},
      {"<b>「柔和な者は幸いである…」</b> (初級)", "柔和な者は幸いである, 初級"},
      {"<b>“温柔的人有福了……”</b>（简单）", "温柔的人有福了, 简单"},
      {"About to Start Game...", "About to Start Game"},
      {"It's Ann's turn.", "It's Ann's turn."},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenForm(QString::fromUtf8(c.shown)), QString::fromUtf8(c.spoken));
}

}  // namespace
}  // namespace brinefall
