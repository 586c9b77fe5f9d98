#include "game/GameKeeper.h"

#include <algorithm>

#include "core/BattleFlow.h"

namespace brinefall {

SavedGame GameKeeper::Snapshot(SavedPhase phase, int nextPlayer) const {
  SavedGame game;
  game.Phase = phase;
  game.NextPlayer = nextPlayer;
  game.Sides = p_.Sides;
  game.State = p_.State;
  game.Computer = p_.Computer;
  game.LastShotRow = p_.Flow.LastShotRow;
  game.LastShotColumn = p_.Flow.LastShotColumn;
  game.RandomState = p_.Random.SavedState();
  return game;
}

void GameKeeper::Write(const SavedGame& game) {
  file_.Write(game);
}

void GameKeeper::Keep(int nextPlayer) {
  const BattleState& state = p_.State;
  // A game against a player on another machine cannot be taken up again alone: it is never kept.
  if (p_.Flow.PlaysRemote()) {
    Forget();
  } else if (state.GameState == kShipKinds) {
    battleKept_ = true;
    Write(Snapshot(SavedPhase::Battle, nextPlayer));
  } else if (state.HumanSinks == kShipKinds) {
    Write(Snapshot(SavedPhase::Won, nextPlayer));
  } else {
    Forget();
  }
}

void GameKeeper::KeepAtClose() {
  const BattleState& state = p_.State;
  if (p_.Flow.PlaysRemote()) return;
  const bool laid =
      std::any_of(state.Ships.begin(), state.Ships.end(), [](const ShipRecord& ship) { return ship.Placed; });
  const bool placing = p_.PlacementOpen && p_.PlacementOpen() && state.GameState < kShipKinds && laid;
  const bool starting = state.GameState == kShipKinds && !battleKept_;
  if (!placing && !starting) return;
  SavedGame game = Snapshot(SavedPhase::Placement, state.FirstPlayer);
  // The game's start may have numbered the ships already and moved the vertical ones' anchors to their
  // last cell; the placement keeps them as they were laid.
  for (ShipRecord& ship : game.State.Ships) {
    if (ship.DrawOrder == 0) continue;
    if (ship.Direction == kVertical) ship.Row -= ship.Length - 1;
    ship.DrawOrder = 0;
  }
  Write(game);
}

void GameKeeper::Forget() {
  battleKept_ = false;
  file_.Remove();
}

}  // namespace brinefall
