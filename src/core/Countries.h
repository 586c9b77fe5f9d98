#pragma once
// The twelve countries a game is fought between, as the records store them and as the player reads them.

#include <array>
#include <string>
#include <string_view>

#include "core/Wording.h"

namespace brinefall {

inline constexpr int kCountryCount = 12;
// As stored (the Source); shown through ShownCountry.
inline constexpr std::array<Text, kCountryCount> CountryNames = {
    BRINEFALL_TEXT("Countries", "Australia"), BRINEFALL_TEXT("Countries", "Britain"),
    BRINEFALL_TEXT("Countries", "Canada"),    BRINEFALL_TEXT("Countries", "China"),
    BRINEFALL_TEXT("Countries", "Cuba"),      BRINEFALL_TEXT("Countries", "El Salvador"),
    BRINEFALL_TEXT("Countries", "France"),    BRINEFALL_TEXT("Countries", "Germany"),
    BRINEFALL_TEXT("Countries", "Guatemala"), BRINEFALL_TEXT("Countries", "Iraq"),
    BRINEFALL_TEXT("Countries", "Japan"),     BRINEFALL_TEXT("Countries", "United States")};

// The flag number of `country` (exact comparison), or kNoFlag when it is not one of the twelve.
int CountryIndex(std::string_view country);

// "US" for "United States", every other country as it is: the form of the player list and the high
// score file.
std::string ShortCountry(std::string_view country);

// A stored country, in full or short, in the player's language; a name the game does not know as it is.
std::string ShownCountry(std::string_view stored, const Translator& words);

}  // namespace brinefall
