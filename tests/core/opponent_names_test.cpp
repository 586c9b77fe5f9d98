// An opponent's name from badguys.txt is shown with its leading rank in the player's language and in
// that language's order, and any other name as it is.
#include "core/OpponentNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace brinefall {
namespace {

// A language that writes ranks in capitals after the name.
class Capitals : public Translator {
 public:
  std::string Translate(Text text) const override {
    static const std::map<std::string, std::string> words = {{"Admiral", "ADMIRAL"},
                                                             {"Lieutenant", "LT"},
                                                             {"Lieutenant Commander", "LTCDR"},
                                                             {"Commodore", "COMMODORE"},
                                                             {"%1 %2", "%2, %1"}};
    const auto found = words.find(text.Source);
    return std::string(text.Context) == "Opponents" && found != words.end() ? found->second : text.Source;
  }
  std::string Translate(CountedText text, std::uint64_t count) const override {
    return EnglishWording().Translate(text, count);
  }
};

TEST(ShownOpponentName, TranslatesALeadingRankOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"Admiral Buck Brannock", "Buck Brannock, ADMIRAL"},
      {"Admiral Sir Giles Pym", "Sir Giles Pym, ADMIRAL"},
      {"Commodore Luc Gagné", "Luc Gagné, COMMODORE"},
      {"Lieutenant Commander Jo Bell", "Jo Bell, LTCDR"},  // the longer rank, not "Lieutenant"
      {"Lieutenant Jo Bell", "Jo Bell, LT"},
      {"Admiralty Smith", "Admiralty Smith"},  // a word that only begins like a rank
      {"admiral Smith", "admiral Smith"},      // stored ranks are capitalised
      {"Admiral", "Admiral"},                  // a rank and no name
      {"Admiral ", "Admiral "},
      {"Bosco Sank", "Bosco Sank"},
      {"Smith the Admiral", "Smith the Admiral"},
      {"", ""}};
  for (const auto& [stored, shown] : cases) EXPECT_EQ(ShownOpponentName(stored, Capitals()), shown) << stored;
  EXPECT_EQ(ShownOpponentName("Admiral Buck Brannock", EnglishWording()), "Admiral Buck Brannock");
}

// A shot's news names the opponent by surname: no rank to hear, in any language, and no given names.
TEST(OpponentInPassing, TheSurnameAlone) {
  const std::pair<const char*, const char*> cases[] = {
      {"Admiral Sir Giles Pym", "Pym"},
      {"Captain Jörg Hallweg", "Hallweg"},
      {"Lieutenant Commander Jo Bell", "Bell"},
      {"Petty Officer Nemo", "Nemo"},  // a rank of two words
      {"Captain  Nemo ", "Nemo"},
      {"Jean Paul Sartre", "Sartre"},  // a player without rank
      {"Blackbeard", "Blackbeard"},
      {"Admiral", "Admiral"},  // a rank and no name
      {"", ""}};
  for (const auto& [stored, said] : cases) EXPECT_EQ(OpponentInPassing(stored), said) << stored;
}

}  // namespace
}  // namespace brinefall
