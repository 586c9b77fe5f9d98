#include "core/OpponentNames.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace brinefall {
namespace {

// The ranks an opponent's name may begin with, translated as a title before a name: shorter than a
// player's rank where the language has a short form, as the name stands in a narrow place.
constexpr std::array<Text, 8> kOpponentRanks = {BRINEFALL_TEXT("Opponents", "Cadet"),
                                                BRINEFALL_TEXT("Opponents", "Petty Officer"),
                                                BRINEFALL_TEXT("Opponents", "Ensign"),
                                                BRINEFALL_TEXT("Opponents", "Lieutenant"),
                                                BRINEFALL_TEXT("Opponents", "Lieutenant Commander"),
                                                BRINEFALL_TEXT("Opponents", "Captain"),
                                                BRINEFALL_TEXT("Opponents", "Admiral"),
                                                BRINEFALL_TEXT("Opponents", "Commodore")};

}  // namespace

std::string ShownOpponentName(std::string_view name, const Translator& words) {
  std::array<Text, kOpponentRanks.size()> ranks = kOpponentRanks;
  // "Lieutenant Commander" before "Lieutenant".
  std::sort(ranks.begin(), ranks.end(),
            [](const Text& a, const Text& b) { return std::strlen(a.Source) > std::strlen(b.Source); });
  for (const Text& rank : ranks) {
    const std::string_view word = rank.Source;
    if (name.size() <= word.size() + 1 || !name.starts_with(word) || name[word.size()] != ' ') continue;
    //: An opponent's rank (%1) and name (%2), as in "Admiral Buck Brannock"; put them in your language's
    //: order.
    return Filled(words.Translate(BRINEFALL_TEXT("Opponents", "%1 %2")),
                  {words.Translate(rank), name.substr(word.size() + 1)});
  }
  return std::string(name);
}

}  // namespace brinefall
