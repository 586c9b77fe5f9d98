#pragma once
// The row of the Players dialog's list for one roster record: name and rank each padded with blanks
// to 21 characters, then the country ("US" for "United States"). The list's fixed-pitch font lines the
// columns up under their headings; a field holding a direction-changing character is isolated, so the
// columns stay in their places.

#include <string>

#include "players/Roster.h"

namespace brinefall {

inline constexpr int kPlayerRowColumn = 21;

std::string PlayerRow(const PlayerProfile& player, const Translator& words);

}  // namespace brinefall
