#pragma once
// The table of the ten best wins in highscr.txt (three lines per entry: name, country, score), best
// (fewest shots) first. Every operation reports its own failures in message boxes; a failed operation
// leaves the file as it was.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Wording.h"
#include "players/RecordFile.h"

namespace brinefall {

struct HighScoreEntry {
  std::string Name;
  std::string Country;  // "US" for "United States"
  int Score = 0;        // shots fired in the won game
};

inline constexpr int kHighScorePlaces = 10;

inline constexpr Text kMissingHighScoresText =
    BRINEFALL_TEXT("Records", "The high score file does not exist. About to create.");

// The entries as the file holds them, Score lines as read, at most ten (a hand-edited file may hold
// more): what the high score window shows. A missing file is created empty after an information box.
std::optional<std::vector<Record>> ReadHighScoreRows(MessageBoxes& boxes, const Translator& words,
                                                     const std::filesystem::path& folder);

// Offers the score of a game just won to the table as (HumanName, HumanCountry, shots). A new entry
// goes before the first entry whose score is equal or higher; a full table drops its tenth. The file is
// rewritten in every case; when the score got in: "You made a new high score!", then
// `showHighScores`. Answers whether it got in.
bool CheckHighScore(int shots, const Players& players, MessageBoxes& boxes, const Translator& words,
                    const std::filesystem::path& folder, const std::function<void()>& showHighScores);

// Empties the table. The caller asks for confirmation first.
bool EraseHighScores(MessageBoxes& boxes, const Translator& words, const std::filesystem::path& folder);

}  // namespace brinefall
