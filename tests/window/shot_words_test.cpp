#include "window/ShotWords.h"

#include <gtest/gtest.h>

namespace brinefall {
namespace {

// A shot is told in the fewest words that say it: the player's own by its result, the ship named only
// once it sank; the computer's with its cell and the player's ship it struck, its officer by surname.
TEST(ShotWords, EachShotInItsFewWords) {
  const struct {
    ShotNews shot;
    const char* words;
  } cases[] = {
      {{1, 3, 2, 'M', std::nullopt}, "Miss."},
      {{1, 3, 2, 'H', std::nullopt}, "Hit."},
      {{1, 3, 2, 'S', 2}, "Cruiser sunk!"},
      {{2, 3, 2, 'M', std::nullopt}, "Pym misses at C4."},
      {{2, 9, 9, 'H', 1}, "Pym hits your Battleship at J10."},
      {{2, 0, 0, 'S', 4}, "Pym sinks your Destroyer at A1."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShotWords(c.shot, QStringLiteral("Admiral Sir Giles Pym")), c.words) << c.words;
}

}  // namespace
}  // namespace brinefall
