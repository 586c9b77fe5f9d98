#pragma once
// The naval ranks: the seven a player climbs through, as stored in Players.txt, and the words an
// opponent's name from badguys.txt may begin with. Both are stored in English and shown translated.

#include <array>
#include <string>
#include <string_view>

#include "core/Wording.h"

namespace brinefall {

// As stored; shown through Translated("Ranks", ...).
inline constexpr std::array<std::string_view, 7> RankNames = {BRINEFALL_TEXT("Ranks", "Cadet"),
                                                              BRINEFALL_TEXT("Ranks", "Petty Officer"),
                                                              BRINEFALL_TEXT("Ranks", "Ensign"),
                                                              BRINEFALL_TEXT("Ranks", "Lieutenant"),
                                                              BRINEFALL_TEXT("Ranks", "Lieutenant Commander"),
                                                              BRINEFALL_TEXT("Ranks", "Captain"),
                                                              BRINEFALL_TEXT("Ranks", "Admiral")};

// An opponent's name as the player reads it: a known rank at its start ("Admiral Buck Brannock", and
// "Commodore", which only opponents hold) in the player's language and in the order the language puts a
// rank and a name; any other name as it is.
std::string ShownOpponentName(std::string_view name);

}  // namespace brinefall
