/*
 * Turns link signals and two timers into calls on the session, and passes the steps each call
 * returns through Run to the handler. Begin must come before the link's first stream, because
 * without a session every signal is ignored. The tick timer starts with the first stream and runs
 * on through a loss, so the session can still time out; only an ended session or End stops it.
 */
#include "network/SessionDriver.h"

#include "network/ShortCode.h"

namespace brinefall {

SessionDriver::SessionDriver(TlsLink& link, protocol::SecureRandom& random, protocol::SessionClock& clock,
                             const Translator& words, QObject* parent)
    : QObject(parent), link_(link), random_(random), clock_(clock), words_(words) {
  tick_.setInterval(kTickMs);
  connect(&tick_, &QTimer::timeout, this, &SessionDriver::Tick);
  redial_.setSingleShot(true);
  redial_.setInterval(kRedialMs);
  connect(&redial_, &QTimer::timeout, this, [this] {
    // Single shot: each failed dial comes back through StreamDown, which arms it again, so
    // attempts never overlap.
    if (!Over() && !link_.IsUp()) link_.Redial();
  });
  connect(&link_, &TlsLink::StreamUp, this, &SessionDriver::StreamUp);
  connect(&link_, &TlsLink::StreamDown, this, &SessionDriver::StreamDown);
  connect(&link_, &TlsLink::Received, this, &SessionDriver::Received);
}

SessionDriver::~SessionDriver() = default;

void SessionDriver::Begin(protocol::Role role, protocol::Profile local,
                          std::function<void(protocol::Steps)> handler) {
  session_ = std::make_unique<protocol::Session>(role, std::move(local), random_, clock_, words_);
  handler_ = std::move(handler);
  started_ = false;
  streamUp_ = false;
}

bool SessionDriver::Over() const {
  return !session_ || session_->CurrentPhase() == protocol::Session::Phase::Ended;
}

// The steps are handed on before the phase is checked, so the last answer of an ending session
// still reaches the handler.
void SessionDriver::Run(protocol::Steps steps) {
  if (handler_) handler_(std::move(steps));
  if (Over()) {
    tick_.stop();
    redial_.stop();
  }
}

std::string SessionDriver::Code(const protocol::CodeReady& ready) const {
  const bool host = session_ && session_->LocalRole() == protocol::Role::Host;
  const QByteArray own = link_.OwnCertificate();
  const QByteArray peer = link_.PeerCertificate();
  const auto text = [](const auto& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()),
                            static_cast<std::size_t>(bytes.size()));
  };
  // Own and peer swap places by role: the host passes (own, peer) and the joiner (peer, own), so
  // both hash the same order.
  return ShortCode(text(host ? own : peer), text(host ? peer : own), text(ready.HostNonce),
                   text(ready.JoinerNonce));
}

void SessionDriver::End() {
  tick_.stop();
  redial_.stop();
  link_.Close();
  streamUp_ = false;
}

void SessionDriver::StreamUp() {
  if (Over()) return;
  streamUp_ = true;
  redial_.stop();
  // Only the first stream starts the session; each later one resumes it.
  if (!started_) {
    started_ = true;
    tick_.start();
    Run(session_->Start());
  } else {
    Run(session_->ConnectionRestored());
  }
}

void SessionDriver::StreamDown() {
  if (!session_ || !started_) return;
  // The exchange reports a loss once; a failed redial finds the flag already false and only arms
  // the next dial. Over is asked again below because ConnectionLost may have changed the phase.
  if (std::exchange(streamUp_, false) && !Over()) Run(session_->ConnectionLost());
  // A dial that failed or a stream that dropped: the joining copy tries again shortly.
  if (!Over() && session_->LocalRole() == protocol::Role::Joiner) redial_.start();
}

void SessionDriver::Received(const QByteArray& bytes) {
  if (Over()) return;
  Run(session_->Receive(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size()))));
}

void SessionDriver::Tick() {
  if (!Over()) Run(session_->Tick());
}

void SessionDriver::Write(const protocol::Bytes& bytes) {
  if (bytes.empty()) return;
  link_.Send(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
}

void SessionDriver::Close() {
  // Written bytes go out first: the link closes gracefully.
  const bool wasUp = std::exchange(streamUp_, false);
  link_.DropStream();
  // DropStream emits no StreamDown, so the redial has to be armed here.
  if (wasUp && !Over() && session_->LocalRole() == protocol::Role::Joiner) redial_.start();
}

}  // namespace brinefall
