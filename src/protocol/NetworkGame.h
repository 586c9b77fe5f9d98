#pragma once
// A network game wired up: the session, the stream it writes to, the battle flow that shows the game, and
// whoever tells the player what the battle flow does not (the code, the boxes). It carries the human's
// shots from the flow to the session and the session's events to the flow, so the Qt layer only moves
// bytes and shows windows.

#include "core/BattleFlow.h"
#include "core/RemoteOpponent.h"
#include "protocol/Session.h"

namespace brinefall::protocol {

// The stream, as the transport offers it.
class Stream {
 public:
  virtual ~Stream() = default;
  virtual void Write(const Bytes& bytes) = 0;
  // Closes the stream once everything written is out.
  virtual void Close() = 0;
};

// What the player is told outside the battle flow: every event of the session, in order, after the
// battle flow has had its part of it.
class SessionListener {
 public:
  virtual ~SessionListener() = default;
  virtual void OnEvent(const Event& event) = 0;
};

class NetworkGame : public RemoteOpponent {
 public:
  NetworkGame(Session& session, Stream& stream, BattleFlow& flow, SessionListener& listener)
      : session_(session), stream_(stream), flow_(flow), listener_(listener) {}

  // Hands the result of any call of the session on: bytes to the stream, events to the flow and the
  // listener. The transport and the windows call the session and pass what it answered through here.
  void Handle(Steps steps);

  // RemoteOpponent.
  void SendShot(int row, int column) override;
  void LeaveGame() override;

 private:
  Session& session_;
  Stream& stream_;
  BattleFlow& flow_;
  SessionListener& listener_;
};

}  // namespace brinefall::protocol
