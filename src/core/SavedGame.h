#pragma once
// A game left unfinished, as the program keeps it between runs: who plays, both boards with their marks,
// the human's fleet records, the counters, whose turn is next, the computer's level and memory, and the
// random source's state, so that a resumed game goes on exactly as it would have. It is kept as lines of
// plain text: a heading, the format's version, the fields, and a checksum of them all that tells a
// damaged or cut file from a good one.

#include <string>
#include <variant>
#include <vector>

#include "core/GameState.h"
#include "core/Targeting.h"

namespace brinefall {

inline constexpr int kSavedGameVersion = 1;

enum class SavedPhase {
  Placement,  // the ship placement dialog was open, some ships laid
  Battle,     // shots were being fired; NextPlayer fires next
  Won,        // the human had won and the finale was cut short: its promotion and score are still due
};

struct SavedGame {
  SavedPhase Phase = SavedPhase::Battle;
  int NextPlayer = 1;
  Players Sides;
  BattleState State;
  ComputerOpponent Computer;
  int LastShotRow = -1;
  int LastShotColumn = -1;
  std::string RandomState;  // as the random source gave it; empty when it keeps none
};

std::vector<std::string> SavedGameLines(const SavedGame& game);

// Why lines were refused: not this format or damaged, or written by another version of the format.
enum class SavedGameFault { Damaged, OtherVersion };

std::variant<SavedGame, SavedGameFault> ReadSavedGame(const std::vector<std::string>& lines);

}  // namespace brinefall
