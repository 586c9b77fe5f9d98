#pragma once
// The game left unfinished, kept in savedgame.txt beside the other records, written whole or not at all
// (through a temporary file flushed to disk and renamed over it), so that a kill at any moment leaves
// either the game as it was after the last shot or as it was after the one before. A file that cannot be
// resumed (damaged, of another version of the format, or of a player no longer on the roster) is
// reported, kept aside under a new name, and the next game starts afresh.

#include <filesystem>
#include <optional>

#include "core/Desktop.h"
#include "core/SavedGame.h"
#include "core/Wording.h"

namespace brinefall {

inline constexpr const char* kSavedGameName = "savedgame.txt";

class SavedGameFile {
 public:
  SavedGameFile(std::filesystem::path folder, MessageBoxes& boxes, const Translator& words);

  // False after an error box.
  bool Write(const SavedGame& game);
  // No saved game is left; nothing is said when there was none.
  void Remove();
  // The saved game when there is one that can be resumed. Its player's rank is the roster's.
  std::optional<SavedGame> Read();

 private:
  std::filesystem::path folder_;
  MessageBoxes& boxes_;
  const Translator& words_;
};

}  // namespace brinefall
