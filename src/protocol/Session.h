#pragma once
// One network game seen from one copy: the order of its messages from the hellos to the reveal at GAME
// OVER, and every check on what the other copy sends (order, turn, rate, size, content, version,
// silence). It never touches a socket: the transport hands it the bytes it reads and the news that the
// stream dropped or came back, and writes the bytes it is given. Each call answers with the bytes to send
// and the events for the player, as values. Its messages are numbered, so a dropped stream resumed within
// a minute loses and repeats nothing; both copies keep the whole game meanwhile.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "protocol/Fleet.h"
#include "protocol/Messages.h"
#include "protocol/SecureRandom.h"
#include "protocol/SessionClock.h"

namespace brinefall::protocol {

// Limits and timeouts, in milliseconds.
inline constexpr std::int64_t kPingAfterMs = 2000;      // a side quiet this long sends a Ping
inline constexpr std::int64_t kSilenceMs = 7000;        // this long without a byte: the peer is lost
inline constexpr std::int64_t kResumeWindowMs = 60000;  // a lost peer must be back within this
inline constexpr int kBurstFrames = 40;                 // frames the peer may send at once
inline constexpr int kFramesPerSecond = 10;             // and then on average

// Both hellos are in and both nonces known: the transport shows the short code made of both certificates
// and these nonces.
struct CodeReady {
  Nonce HostNonce{};
  Nonce JoinerNonce{};
};
// The other player said the codes match (this player's answer may still be due).
struct PeerConfirmedCode {};
// Both players said the codes match: the fleets may be placed now.
struct PlacementOpen {};
// The other copy committed to its fleet.
struct PeerCommitted {};
// Both fleets are committed and who fires first is known: the battle begins.
struct BattleBegins {
  bool LocalFirst = false;
  FirstTurnChoice How = FirstTurnChoice::Draw;
};
// The answer to this player's shot.
struct ShotAnswered {
  AnsweredShot Shot;
};
// The other player's shot at this player's fleet, already answered from the committed fleet.
struct ShotReceived {
  AnsweredShot Shot;
};
// A fleet is all sunk: both copies reveal their fleets.
struct GameDecided {
  bool LocalWon = false;
};
// The other copy's revealed fleet, once it has been checked against its commitment (whatever the check
// found, the fleet is given so the board can show it).
struct FleetRevealed {
  FleetSpans Fleet{};
};
// The end of a fair game: the other copy's commitment, fleet and every answer checked and found true.
struct PlayedFair {
  bool LocalWon = false;
};
// The stream dropped or the other copy went silent: the player is told, the transport reconnects (the
// joiner dials again, the host listens), and the session waits up to a minute for it.
struct ConnectionInterrupted {
  std::string Why;  // in the player's words
};
struct ConnectionResumed {};

// Why a session ended. Every end but Finished leaves the game without a result: it counts for nobody.
enum class EndReason {
  Finished,         // the game was played out and found fair; nothing more to tell
  PeerLeft,         // the other player left
  VersionMismatch,  // the other copy speaks another version
  CodeRefused,      // one of the players said the codes differ
  Cheated,          // a false answer, an illegal fleet or a broken commitment
  Fault,            // malformed, oversized, out of turn, too fast, after GAME OVER
  Lost,             // the connection did not come back within a minute
  LocalLeft,        // this player left
};
struct SessionEnded {
  EndReason Reason = EndReason::Finished;
  std::string Text;  // in the player's words; empty for Finished and LocalLeft
};

using Event = std::variant<CodeReady, PeerConfirmedCode, PlacementOpen, PeerCommitted, BattleBegins,
                           ShotAnswered, ShotReceived, GameDecided, FleetRevealed, PlayedFair,
                           ConnectionInterrupted, ConnectionResumed, SessionEnded>;

// What a call gives back: the bytes to write to the stream, in order, then the events, in order.
struct Steps {
  Bytes Outgoing;
  std::vector<Event> Events;
  // The transport closes the stream once Outgoing is written: after an end, or to reconnect after silence.
  bool CloseStream = false;
};

class Session {
 public:
  enum class Phase { Greeting, Confirming, Placing, Drawing, Battle, Revealing, Over, Ended };

  Session(Role role, Profile local, SecureRandom& random, SessionClock& clock, const Translator& words);

  // The first stream is open: sends this side's hello.
  Steps Start();
  // Bytes read from the stream, in any chunks.
  Steps Receive(std::span<const std::uint8_t> bytes);
  // Called every 100 to 250 ms: pings, silence and the resume window.
  Steps Tick();
  // The stream dropped (closed by the other end, or an error).
  Steps ConnectionLost();
  // A new stream to the same peer is open; only its bytes are fed from now on.
  Steps ConnectionRestored();

  // The player's answer to "do both screens show the same code?".
  Steps ConfirmCode(bool match);
  // This player's fleet, placed, and from the host who fires first (the joiner passes Draw).
  Steps CommitFleet(const FleetSpans& fleet, FirstTurnChoice first);
  // This player's shot, on their turn at a cell not fired at before.
  Steps Shoot(int row, int column);
  // This player leaves; the other is told.
  Steps Leave();

  Phase CurrentPhase() const { return phase_; }
  Role LocalRole() const { return role_; }
  // The other player's profile, once their hello is in.
  const std::optional<Profile>& PeerProfile() const { return peer_; }
  // During the battle: whether this player fires next.
  bool LocalTurn() const { return phase_ == Phase::Battle && localTurn_ && !awaitingAnswer_; }

 private:
  // What went wrong with the other copy's messages, each with its own text for the player.
  enum class Fault {
    Unreadable,
    TooLong,
    OutOfOrder,
    OutOfTurn,
    NoShotToAnswer,
    AfterGameOver,
    TooFast,
    BadNumber,
    RepeatedShot,
    BadNonce,
    BadResume,
  };

  void Send(Steps& out, Body body);
  void Write(Steps& out, const Bytes& payload);
  void Take(Steps& out, const Bytes& payload);
  void Handle(Steps& out, const Message& message);
  void OnHello(Steps& out, const Hello& hello);
  void OnNonce(Steps& out, const NonceReveal& reveal);
  void OnCodeAnswer(Steps& out, const CodeAnswer& answer);
  void OnCommit(Steps& out, const Commit& commit);
  void OnDraw(Steps& out, const DrawReveal& reveal);
  void OnShot(Steps& out, const Shot& shot);
  void OnAnswer(Steps& out, const Answer& answer);
  void OnReveal(Steps& out, const Reveal& reveal);
  void OnBye(Steps& out, const Bye& bye);
  void OnResume(Steps& out, const Resume& resume);
  void ShowCode(Steps& out);
  void AfterCommits(Steps& out);
  void BeginBattle(Steps& out, bool hostFirst);
  void Decide(Steps& out, bool localWon);
  void Interrupt(Steps& out, std::string why);
  void Fail(Steps& out, Fault fault);
  void Cheat(Steps& out, const std::string& finding);
  void End(Steps& out, EndReason reason, std::string text, std::optional<ByeReason> bye);
  bool Admit();
  std::string PeerName() const;

  Role role_;
  Profile local_;
  SecureRandom& random_;
  SessionClock& clock_;
  const Translator& words_;
  Phase phase_ = Phase::Greeting;
  std::optional<Profile> peer_;

  // The stream.
  FrameReader reader_;
  bool connected_ = false;       // a stream is open
  bool awaitingResume_ = false;  // a restored stream whose Resume from the peer is not in yet
  bool interrupted_ = false;     // lost, and not yet resumed
  std::int64_t lostAt_ = 0;
  std::int64_t lastHeard_ = 0;
  std::int64_t lastSent_ = 0;
  std::int64_t rateTokens_ = 0;  // thousandths of a frame
  std::int64_t rateAt_ = 0;

  // The numbered messages: every payload sent (number n at n - 1), and the last number received.
  std::vector<Bytes> sent_;
  std::uint32_t received_ = 0;

  // The hellos and the code.
  Nonce localNonce_{};
  Nonce hostNonce_{};
  Nonce joinerNonce_{};
  Digest joinerCommitment_{};
  bool helloIn_ = false;
  std::optional<bool> localMatch_;
  std::optional<bool> peerMatch_;

  // The commitments and the draw.
  bool committed_ = false;
  FleetSpans fleet_{};
  Salt salt_{};
  DrawValue draw_{};
  FirstTurnChoice first_ = FirstTurnChoice::Draw;
  std::optional<Commit> peerCommit_;
  bool drawSent_ = false;
  std::optional<DrawValue> peerDraw_;

  // The battle: this player's board with the other's shots, the cells this player fired at, and every
  // answer received, in order.
  BoardGrid board_;
  BoardGrid fired_;
  int localSunk_ = 0;
  bool localTurn_ = false;
  bool awaitingAnswer_ = false;
  Shot lastShot_;
  std::vector<AnsweredShot> answers_;
  std::array<bool, kShipKinds> claimedSunk_{};
  bool localWon_ = false;
};

}  // namespace brinefall::protocol
