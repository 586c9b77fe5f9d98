#include "core/OpponentNames.h"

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

// The rank `name` begins with, the longest that fits ("Lieutenant Commander" before "Lieutenant"), if a
// name follows it.
const Text* LeadingRank(std::string_view name) {
  const Text* found = nullptr;
  for (const Text& rank : kOpponentRanks) {
    const std::string_view word = rank.Source;
    if (name.size() <= word.size() + 1 || !name.starts_with(word) || name[word.size()] != ' ') continue;
    if (found == nullptr || word.size() > std::strlen(found->Source)) found = &rank;
  }
  return found;
}

}  // namespace

std::string ShownOpponentName(std::string_view name, const Translator& words) {
  const Text* rank = LeadingRank(name);
  if (rank == nullptr) return std::string(name);
  //: An opponent's rank (%1) and name (%2), as in "Admiral Buck Brannock"; put them in your language's
  //: order.
  return Filled(words.Translate(BRINEFALL_TEXT("Opponents", "%1 %2")),
                {words.Translate(*rank), name.substr(std::strlen(rank->Source) + 1)});
}

std::string OpponentInPassing(std::string_view name) {
  if (const Text* rank = LeadingRank(name)) name.remove_prefix(std::strlen(rank->Source) + 1);
  const std::size_t end = name.find_last_not_of(' ');
  if (end == std::string_view::npos) return std::string(name);
  const std::size_t space = name.find_last_of(' ', end);
  const std::size_t first = space == std::string_view::npos ? 0 : space + 1;
  return std::string(name.substr(first, end + 1 - first));
}

}  // namespace brinefall
