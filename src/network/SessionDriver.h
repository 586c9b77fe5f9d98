#pragma once
// Runs a network game's session over the encrypted link: the bytes read go to the session, the bytes it
// answers go out, it is ticked for its pings and timeouts, and it hears when the stream drops or comes
// back. After a drop the joining copy dials the host again and again until the session resumes or gives
// up (a minute after the loss); the host goes on listening. Whatever the session answers is handed to
// one handler (the network game), which writes the bytes back through this object as its stream.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "network/TlsLink.h"
#include "protocol/NetworkGame.h"
#include "protocol/Session.h"

namespace brinefall {

class SessionDriver : public QObject, public protocol::Stream {
  Q_OBJECT

 public:
  static constexpr int kTickMs = 200;
  static constexpr int kRedialMs = 1000;

  SessionDriver(TlsLink& link, protocol::SecureRandom& random, protocol::SessionClock& clock,
                const Translator& words, QObject* parent = nullptr);
  ~SessionDriver() override;

  // A new session in `role` for `local`; it starts with the link's next stream. `handler` gets every
  // answer of the session.
  void Begin(protocol::Role role, protocol::Profile local, std::function<void(protocol::Steps)> handler);
  // The session, between Begin and End.
  protocol::Session* Current() const { return session_.get(); }
  // The session's first stream has opened.
  bool Started() const { return started_; }
  // Hands an answer of the session (from a call the player made) to the handler.
  void Run(protocol::Steps steps);
  // The short code of this session once both nonces are known: the host's certificate and nonce first.
  std::string Code(const protocol::CodeReady& ready) const;
  // Stops the session's traffic: no more ticks or dials; the link is closed.
  void End();

  // protocol::Stream
  void Write(const protocol::Bytes& bytes) override;
  void Close() override;

 private:
  void StreamUp();
  void StreamDown();
  void Received(const QByteArray& bytes);
  void Tick();
  bool Over() const;

  TlsLink& link_;
  protocol::SecureRandom& random_;
  protocol::SessionClock& clock_;
  const Translator& words_;
  std::unique_ptr<protocol::Session> session_;
  std::function<void(protocol::Steps)> handler_;
  bool started_ = false;
  bool streamUp_ = false;
  QTimer tick_;
  QTimer redial_;
};

}  // namespace brinefall
