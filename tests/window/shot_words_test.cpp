#include "window/ShotWords.h"

#include <gtest/gtest.h>

namespace brinefall {
namespace {

// A shot is told in the fewest words that say it: the player's own by its result, the ship named only
// once it sank; the computer's with its cell and the player's ship it struck, its officer by rank and
// surname.
TEST(ShotWords, EachShotInItsFewWords) {
  const struct {
    ShotNews shot;
    const char* words;
  } cases[] = {
      {{1, 3, 2, 'M', std::nullopt}, "Miss."},
      {{1, 3, 2, 'H', std::nullopt}, "Hit."},
      {{1, 3, 2, 'S', 2}, "You sank the Cruiser!"},
      {{2, 3, 2, 'M', std::nullopt}, "Admiral Pym misses at C4."},
      {{2, 9, 9, 'H', 1}, "Admiral Pym hits your Battleship at J10."},
      {{2, 0, 0, 'S', 4}, "Admiral Pym sinks your Destroyer at A1."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShotWords(c.shot, QStringLiteral("Admiral Sir Giles Pym")), c.words) << c.words;
}

TEST(ShotWords, OfficersInPassingByRankAndSurname) {
  EXPECT_EQ(OfficerInPassing(QStringLiteral("Captain Jörg Hallweg")), QStringLiteral("Captain Hallweg"));
  EXPECT_EQ(OfficerInPassing(QStringLiteral("Admiral Sir Giles Pym")), "Admiral Pym");
  EXPECT_EQ(OfficerInPassing(QStringLiteral("Captain  Nemo")), "Captain Nemo");
  EXPECT_EQ(OfficerInPassing(QStringLiteral("Blackbeard")), "Blackbeard");
}

}  // namespace
}  // namespace brinefall
