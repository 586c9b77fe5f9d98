/*
 * Passes each result of the session on to the stream, the battle flow and the listener; the
 * player's own shots and departure take the same path through Handle.
 */
#include "protocol/NetworkGame.h"

namespace brinefall::protocol {

void NetworkGame::Handle(Steps steps) {
  // Bytes go out before the close, since the last of them may be the Bye that tells the other side
  // why.
  if (!steps.Outgoing.empty()) stream_.Write(steps.Outgoing);
  if (steps.CloseStream) stream_.Close();
  for (const Event& event : steps.Events) {
    if (const auto* begins = std::get_if<BattleBegins>(&event)) {
      flow_.RequestRemoteGame(*this, begins->LocalFirst ? 1 : 2);
    } else if (const auto* answered = std::get_if<ShotAnswered>(&event)) {
      flow_.RemoteAnswer(answered->Shot.Result, answered->Shot.Kind);
    } else if (const auto* received = std::get_if<ShotReceived>(&event)) {
      flow_.RemoteShot(received->Shot.Row, received->Shot.Column);
    } else if (const auto* revealed = std::get_if<FleetRevealed>(&event)) {
      flow_.RemoteFleet(GridOfFleet(revealed->Fleet));
    } else if (std::holds_alternative<SessionEnded>(event)) {
      flow_.RemoteGameEnded();
    }
    listener_.OnEvent(event);
  }
}

void NetworkGame::SendShot(int row, int column) {
  Handle(session_.Shoot(row, column));
}

void NetworkGame::LeaveGame() {
  Handle(session_.Leave());
}

}  // namespace brinefall::protocol
