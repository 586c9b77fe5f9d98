#include "players/Countries.h"

#include <algorithm>

#include "core/Wording.h"
#include "players/RecordFile.h"

namespace brinefall {

bool SameCountry(std::string_view candidate, const Players& players, MessageBoxes& boxes,
                 const Translator& words) {
  if (candidate != players.HumanCountry) return false;
  boxes.Information(words.Translate(BRINEFALL_TEXT(
      "Records",
      "Player 2 cannot fight for the same country as Player 1. Please choose a different country.")));
  return true;
}

void GetBadGuyName(int country, Players& players, MessageBoxes& boxes, const Translator& words,
                   const std::filesystem::path& folder) {
  RecordFile file(folder, "badguys.txt", boxes, words);
  players.OpponentName = DefaultOpponentName;
  if (!file.Exists()) {
    boxes.Error(words.Translate(BRINEFALL_TEXT(
        "Records", "File not found: badguys.txt.  Creating file and using default name for Player 2.")));
    file.WriteLines({players.OpponentName});
    return;
  }
  // Only the lines up to the chosen country's are read (and so only they are checked).
  const auto lines = file.ReadLines(static_cast<std::size_t>(std::max(country, 0)) + 1);
  if (!lines) return;
  if (lines->empty()) {
    boxes.Error(words.Translate(BRINEFALL_TEXT(
        "Records", "There are no names in the badguys.txt text file.  Using default name for Player 2.")));
    return;
  }
  players.OpponentName = lines->back();
}

}  // namespace brinefall
