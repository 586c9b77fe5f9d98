#pragma once
// The rules the player chose for the games to come, kept between runs in Rules.txt beside Players.txt:
// one line per rule that is on (today only "ships may not touch"). Written crash-safe like the other
// records; a damaged file is set aside and the rules fall back to the game's own.

#include <filesystem>

#include "core/Desktop.h"
#include "core/Wording.h"

namespace brinefall {

struct GameRules {
  bool NoTouch = false;  // no two ships touch, side or corner
  bool operator==(const GameRules&) const = default;
};

// The rules stored; the game's own when there is no file or after an error box.
GameRules ReadRules(MessageBoxes& boxes, const Translator& words, const std::filesystem::path& folder);

// False after an error box.
bool WriteRules(const GameRules& rules, MessageBoxes& boxes, const Translator& words,
                const std::filesystem::path& folder);

}  // namespace brinefall
