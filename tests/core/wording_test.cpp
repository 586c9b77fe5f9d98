// Sentences put together from translated parts read as the language writes them.
#include <gtest/gtest.h>

#include "core/Wording.h"

namespace brinefall {
namespace {

TEST(SentencesTest, AreSetApartAsTheirLanguageSetsThem) {
  const struct {
    const char* first;
    const char* second;
    const char* joined;
  } cases[] = {
      {"The connection was lost.", "The game ends without a result.",
       "The connection was lost. The game ends without a result."},
      {"Bo left!", "The game counts for nobody.", "Bo left! The game counts for nobody."},
      {"接続が切れました。", "勝敗なしで終わります。", "接続が切れました。勝敗なしで終わります。"},
      {"对方离开了！", "本局不计胜负。", "对方离开了！本局不计胜负。"},
      {"本当ですか？", "はい。", "本当ですか？はい。"},
      // A Latin stop after CJK text is followed by a blank as any Latin stop is.
      {"切断.", "終わり。", "切断. 終わり。"},
  };
  for (const auto& c : cases) EXPECT_EQ(Sentences(c.first, c.second), c.joined) << c.first;
}

}  // namespace
}  // namespace brinefall
