#pragma once
// The row of the Players dialog's list for one roster record: name and rank each padded with blanks
// to 21 characters, then the country ("US" for "United States"). The list's fixed-pitch font lines the
// columns up under their headings.

#include <string>

#include "players/Roster.h"

namespace brinefall {

inline constexpr int kPlayerRowColumn = 21;

std::string PlayerRow(const PlayerProfile& player);

// The number of characters (code points) of UTF-8 text.
int CharacterCount(const std::string& text);

}  // namespace brinefall
