#pragma once
// The row of the Players dialog's list for one roster record: name and rank each padded with blanks
// to 21 cells of a fixed-pitch grid (a Chinese or Japanese character takes two, a combining mark none),
// then the country ("US" for "United States"). The list draws its rows on that grid, so the columns
// line up under their headings; a field holding a direction-changing character is isolated, so the
// columns stay in their places.

#include <array>
#include <string>

#include "players/Roster.h"

namespace brinefall {

inline constexpr int kPlayerRowColumn = 21;

// The three fields as the row shows them: name, rank and country.
std::array<std::string, 3> PlayerRowFields(const PlayerProfile& player, const Translator& words);
std::string PlayerRow(const PlayerProfile& player, const Translator& words);

}  // namespace brinefall
