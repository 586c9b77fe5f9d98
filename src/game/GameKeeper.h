#pragma once
// Keeps the game in progress in the data folder, so that closing the window, the session's end or a
// signal never loses it: after every shot (a kill loses at most the shot being fired), and when the
// window closes during the ship placement or the start of a game. A finished game leaves nothing, but a
// win whose finale was cut short stays kept until its promotion and score are entered. At the next start
// the player is offered the kept game back. A network game is never kept.

#include <functional>
#include <optional>

#include "core/GameState.h"
#include "core/Presentation.h"
#include "core/Random.h"
#include "core/SavedGame.h"
#include "core/Targeting.h"
#include "players/SavedGameFile.h"

namespace brinefall {

class BattleFlow;

struct KeeperParts {
  const BattleState& State;
  const Players& Sides;
  const ComputerOpponent& Computer;
  RandomSource& Random;
  const BattleFlow& Flow;
  // Whether the ship placement of a game against the computer is open.
  std::function<bool()> PlacementOpen;
};

class GameKeeper : public GameKeeping {
 public:
  GameKeeper(KeeperParts parts, SavedGameFile file) : p_(std::move(parts)), file_(std::move(file)) {}

  void Keep(int nextPlayer) override;
  // The window is closing: a placement under way, or a game whose first turn has not come yet, is kept
  // now; a battle already is.
  void KeepAtClose();
  // The game in progress is given up (a new game's chain begins, or a won game's results are entered).
  void Forget();
  // At the start: the kept game, if there is one that can be resumed (the others are set aside).
  std::optional<SavedGame> Take() { return file_.Read(); }

 private:
  SavedGame Snapshot(SavedPhase phase, int nextPlayer) const;
  void Write(const SavedGame& game);

  KeeperParts p_;
  SavedGameFile file_;
  bool battleKept_ = false;
};

}  // namespace brinefall
