#include "core/Ranks.h"

#include <algorithm>
#include <array>

namespace brinefall {
namespace {

// The ranks an opponent's name may begin with, translated as a title before a name: shorter than a
// player's rank where the language has a short form, as the name stands in a narrow place.
constexpr std::array<std::string_view, 8> kOpponentRanks = {
    BRINEFALL_TEXT("Opponents", "Cadet"),
    BRINEFALL_TEXT("Opponents", "Petty Officer"),
    BRINEFALL_TEXT("Opponents", "Ensign"),
    BRINEFALL_TEXT("Opponents", "Lieutenant"),
    BRINEFALL_TEXT("Opponents", "Lieutenant Commander"),
    BRINEFALL_TEXT("Opponents", "Captain"),
    BRINEFALL_TEXT("Opponents", "Admiral"),
    BRINEFALL_TEXT("Opponents", "Commodore")};

}  // namespace

std::string ShownOpponentName(std::string_view name) {
  std::array<std::string_view, kOpponentRanks.size()> ranks = kOpponentRanks;
  // "Lieutenant Commander" before "Lieutenant".
  std::sort(ranks.begin(), ranks.end(), [](auto a, auto b) { return a.size() > b.size(); });
  for (const std::string_view rank : ranks) {
    if (name.size() <= rank.size() + 1 || !name.starts_with(rank) || name[rank.size()] != ' ') continue;
    const std::string rankWord = Translated("Opponents", std::string(rank).c_str());
    //: An opponent's rank (%1) and name (%2), as in "Admiral Buck Brannock"; put them in your language's
    //: order.
    return Filled(Translated("Opponents", "%1 %2"), {rankWord, name.substr(rank.size() + 1)});
  }
  return std::string(name);
}

}  // namespace brinefall
