#pragma once
// The players' wins and losses against friends across the network, kept apart from the high score table
// (which holds wins against the computer only) in `netscores.txt` beside the other records: three lines
// per player, the name, the games won, the games lost. Only a game played out and found fair counts. A
// damaged file is set aside and started afresh, like the other records.

#include <filesystem>
#include <optional>
#include <string>

#include "core/Desktop.h"
#include "core/Wording.h"

namespace brinefall {

inline constexpr const char* kNetworkScoresName = "netscores.txt";

struct NetworkTally {
  int Won = 0;
  int Lost = 0;
  bool operator==(const NetworkTally&) const = default;
};

// The tally of `name` (none yet: 0 and 0); nullopt after an error box.
std::optional<NetworkTally> ReadNetworkTally(const std::filesystem::path& folder, MessageBoxes& boxes,
                                             const Translator& words, const std::string& name);

// Counts one fair game of `name`'s, won or lost. False after an error box.
bool CountNetworkGame(const std::filesystem::path& folder, MessageBoxes& boxes, const Translator& words,
                      const std::string& name, bool won);

}  // namespace brinefall
