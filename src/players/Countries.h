#pragma once
// The opponents' names in badguys.txt (line k names the commander of country k - 1), and the rule that
// the two sides fight for different countries.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Countries.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Wording.h"

namespace brinefall {

inline constexpr std::string_view DefaultOpponentName = "Captain Bosco Sank";

// True, after an information box, when `candidate` is the human's own country.
bool SameCountry(std::string_view candidate, const Players& players, MessageBoxes& boxes,
                 const Translator& words);

// Sets OpponentName to line `country` + 1 of badguys.txt, or to its last line when the file is shorter.
// A missing file is created holding the default name; an empty or unreadable file gives the default
// name after an error box.
void GetBadGuyName(int country, Players& players, MessageBoxes& boxes, const Translator& words,
                   const std::filesystem::path& folder);

}  // namespace brinefall
