#pragma once
// The opponent when it is a player on another machine rather than the computer: where the battle flow
// sends the human's shots and says that the human leaves. The answers and the opponent's own shots come
// back through the flow's Remote* calls.

namespace brinefall {

class RemoteOpponent {
 public:
  virtual ~RemoteOpponent() = default;
  // The human's shot at the opponent's fleet; its answer comes back through BattleFlow::RemoteAnswer.
  virtual void SendShot(int row, int column) = 0;
  // The human leaves the game before its end (a new game, a new player, quitting).
  virtual void LeaveGame() = 0;
};

}  // namespace brinefall
