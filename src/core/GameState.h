#pragma once
// The state of the game in progress and of the two sides' identities, owned by main for the whole run
// and passed by reference to everything that reads or writes it.

#include <array>
#include <string>

#include "core/Board.h"

namespace brinefall {

// The eight counters shown under the play area; all reset when a game starts.
struct ScoreCounters {
  int Hits1 = 0, Hits2 = 0;
  int Misses1 = 0, Misses2 = 0;
  int Score1 = 0, Score2 = 0;
  int Sinks1 = 0, Sinks2 = 0;
};

struct BattleState {
  BoardGrid PlayerGrid;    // the human's fleet, fired at by the computer
  BoardGrid ComputerGrid;  // the computer's fleet, fired at by the human
  ShipTable Ships{};       // the human's fleet records

  int GameState = 0;  // ships on the placement grid; 5 means a game is in progress
  int FirstPlayer = 1;
  int CurrentPlayer = 1;
  int AnnouncedPlayer = 1;
  int HumanSinks = 0;
  int ComputerSinks = 0;
  bool GameStartRequested = false;
  int LastGGReaction = 0;
  int LastBGReaction = 0;
  ScoreCounters Counters;
  // The enemy's ships the human has sunk, as each sinking shot named them.
  std::array<bool, kShipKinds> EnemySunk{};
  // The human may fire exactly while the target grid shows the fire cursor; this mirrors that cursor.
  bool FireAllowed = false;
  // The rule that no two ships touch, side or corner, for the games to come (the Options menu): the
  // placement keeps it, and a game takes it over when it starts.
  bool NoTouchRule = false;
};

inline constexpr int kNoFlag = 255;

// Who plays: the chosen human player and the matched opponent.
struct Players {
  std::string HumanName;
  std::string HumanCountry;
  std::string HumanRank;
  std::string OpponentName;
  std::string OpponentCountry;
  int HumanFlag = 0;
  int OpponentFlag = 0;
  bool ChoosingOpponent = false;
  // The name typed for a new player: it becomes HumanName only once the player's record is saved.
  std::string NewPlayerName = {};
};

}  // namespace brinefall
