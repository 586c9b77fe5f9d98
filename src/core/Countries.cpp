/*
 * Converts country names between their stored form, the short form and the player's language.
 * Lookups go through the position in CountryNames, which doubles as the flag number.
 */
#include "core/Countries.h"

#include <algorithm>

#include "core/GameState.h"

namespace brinefall {
namespace {

constexpr Text kShortUnitedStates = BRINEFALL_TEXT("Countries", "US");

}  // namespace

int CountryIndex(std::string_view country) {
  const auto found = std::find_if(CountryNames.begin(), CountryNames.end(),
                                  [country](const Text& name) { return name.Source == country; });
  return found == CountryNames.end() ? kNoFlag : static_cast<int>(found - CountryNames.begin());
}

std::string ShortCountry(std::string_view country) {
  // Index 11 has to stay the entry for the United States if the list is reordered.
  return country == CountryNames[11].Source ? kShortUnitedStates.Source : std::string(country);
}

std::string ShownCountry(std::string_view stored, const Translator& words) {
  // The short form is not in CountryNames, so CountryIndex would miss it and it would stay
  // untranslated.
  if (stored == kShortUnitedStates.Source) return words.Translate(kShortUnitedStates);
  const int index = CountryIndex(stored);
  return index == kNoFlag ? std::string(stored) : words.Translate(CountryNames[index]);
}

}  // namespace brinefall
