#pragma once
// A complete human fleet for tests that need a game in progress: every ship horizontal at column 0 of
// its own even row, numbered for drawing, as the game keeps a fleet once the battle has begun.

#include "core/GameState.h"

namespace brinefall::testing {

inline void PlaceFleetInRows(BattleState& state) {
  SetShipLengths(state.Ships);
  state.PlayerGrid.Clear();
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    ShipRecord& ship = state.Ships[kind];
    ship = {2 * kind, 0, kHorizontal, kind + 1, LengthOfKind(kind), 0, true};
    for (int c = 0; c < ship.Length; ++c) state.PlayerGrid.at(ship.Row, c).Ship = LetterOfKind(kind);
  }
}

}  // namespace brinefall::testing
