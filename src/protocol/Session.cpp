/*
 * Runs one side of a game as a state machine that appends bytes and events to a Steps value.
 * Receive cuts the input into frames and limits their rate, Take decodes them and checks their
 * numbers, and Handle picks a handler by phase and message type. phase_ moves from Greeting
 * through Confirming, Placing, an optional Drawing, Battle and Revealing to Over, while End can
 * stop the session before that. Start has to come first, because Receive ignores bytes until a
 * stream is connected. Commitments sent before the battle are checked against the values revealed
 * later.
 */
#include "protocol/Session.h"

#include <algorithm>

#include "core/BidiText.h"
#include "core/Wording.h"

namespace brinefall::protocol {
namespace {

// Tokens are whole thousandths of a frame, so a refill over a few milliseconds needs no division
// and loses nothing to rounding.
constexpr std::int64_t kTokenScale = 1000;
constexpr int kFleetCells = 17;

template <typename T>
bool Is(const Body& body) {
  return std::holds_alternative<T>(body);
}

std::string WithoutResult(const std::string& text, const Translator& words) {
  return Sentences(text, words.Translate(BRINEFALL_TEXT("Network", "The game ends without a result.")));
}

std::string CountsForNobody(const std::string& finding, const Translator& words) {
  return Sentences(finding, words.Translate(BRINEFALL_TEXT("Network", "The game counts for nobody.")));
}

}  // namespace

Session::Session(Role role, Profile local, SecureRandom& random, SessionClock& clock, const Translator& words)
    : role_(role), local_(std::move(local)), random_(random), clock_(clock), words_(words) {}

// Isolated, as every sentence carries it: a name another player sends never turns the sentence around.
std::string Session::PeerName() const {
  return peer_ ? Isolated(peer_->Name) : words_.Translate(BRINEFALL_TEXT("Network", "The other player"));
}

// Sending.

void Session::Write(Steps& out, const Bytes& payload) {
  const Bytes frame = EncodeFrame(payload);
  out.Outgoing.insert(out.Outgoing.end(), frame.begin(), frame.end());
  lastSent_ = clock_.NowMs();
}

// The payload is encoded once, with its number inside, so a resend after a resume is byte for byte
// the same message.
void Session::Send(Steps& out, Body body) {
  const bool numbered = Numbered(body);
  // Numbers start at 1 and follow the store: with three payloads kept, the next is number 4 and
  // lands at index 3. An unnumbered message carries 0 and is dropped when no stream is live.
  const std::uint32_t number = numbered ? static_cast<std::uint32_t>(sent_.size() + 1) : 0;
  Bytes payload = Encode({number, std::move(body)});
  // A numbered message is kept for a resumed stream; it goes out now only on a live stream.
  const bool live = connected_ && !awaitingResume_;
  if (live) Write(out, payload);
  if (numbered) sent_.push_back(std::move(payload));
}

// The stream.

Steps Session::Start() {
  Steps out;
  if (connected_ || phase_ != Phase::Greeting || !sent_.empty()) return out;
  // Set before Send below, which writes only on a connected stream.
  connected_ = true;
  const std::int64_t now = clock_.NowMs();
  lastHeard_ = now;
  rateAt_ = now;
  rateTokens_ = kBurstFrames * kTokenScale;
  random_.Fill(localNonce_);
  Hello hello;
  hello.Sender = role_;
  hello.Player = local_;
  // The host shows its nonce at once, the joiner only a hash of its own. The joiner is thus bound
  // before it has seen the host's nonce, and the host picks without knowing the joiner's, so
  // neither can steer the code made of both.
  if (role_ == Role::Host) {
    hostNonce_ = localNonce_;
    hello.NonceOrCommitment = localNonce_;
  } else {
    joinerNonce_ = localNonce_;
    hello.NonceOrCommitment = Sha256(localNonce_);
  }
  Send(out, hello);
  return out;
}

// A token bucket: each millisecond adds kFramesPerSecond thousandths, so 100 ms buy one frame (100
// * 10 = 1000), and the cap of 40000 allows a burst of 40. A frame that finds less than 1000 is
// refused.
bool Session::Admit() {
  const std::int64_t now = clock_.NowMs();
  rateTokens_ =
      std::min<std::int64_t>(kBurstFrames * kTokenScale, rateTokens_ + (now - rateAt_) * kFramesPerSecond);
  rateAt_ = now;
  if (rateTokens_ < kTokenScale) return false;
  rateTokens_ -= kTokenScale;
  return true;
}

Steps Session::Receive(std::span<const std::uint8_t> bytes) {
  Steps out;
  Bytes payload;
  // The condition is tested again for each frame, because handling one may end the session; frames
  // behind it in the same chunk are then left alone.
  while (connected_ && phase_ != Phase::Ended) {
    const FrameReader::Status status = reader_.Take(bytes, payload);
    if (status == FrameReader::Status::NeedMore) break;
    if (status != FrameReader::Status::Frame) {
      Fail(out, status == FrameReader::Status::TooLong ? Fault::TooLong : Fault::Unreadable);
      break;
    }
    if (!Admit()) {
      Fail(out, Fault::TooFast);
      break;
    }
    // Only a complete, admitted frame counts as a sign of life; a partial one does not put off the
    // silence timeout in Tick.
    lastHeard_ = clock_.NowMs();
    Take(out, payload);
  }
  return out;
}

void Session::Take(Steps& out, const Bytes& payload) {
  const DecodeResult decoded = Decode(payload);
  // Checked before the general decode failure, so the player learns that the versions differ and
  // not merely that a message was unreadable.
  if (decoded.OtherVersion) {
    End(out, EndReason::VersionMismatch,
        Filled(words_.Translate(BRINEFALL_TEXT(
                   "Network",
                   "The other copy of the game speaks version %1 of the network game, this copy "
                   "version %2. Both players need the same version of the game.")),
               {std::to_string(*decoded.OtherVersion), std::to_string(kProtocolVersion)}),
        ByeReason::VersionMismatch);
    return;
  }
  if (!decoded.Decoded) return Fail(out, Fault::Unreadable);
  const Message& message = *decoded.Decoded;
  // On a restored stream the first message has to be the Resume. Until it arrives, neither side
  // knows which numbered messages the other still lacks.
  if (awaitingResume_) {
    if (!Is<Resume>(message.Content)) return Fail(out, Fault::OutOfOrder);
    return OnResume(out, std::get<Resume>(message.Content));
  }
  if (Numbered(message.Content)) {
    // With received_ at 4 only number 5 is accepted: a second 4 is a repeat and a 6 leaves a gap.
    // The count is also what the next Resume reports to the peer.
    if (message.Number != received_ + 1) return Fail(out, Fault::BadNumber);
    received_ = message.Number;
  }
  Handle(out, message);
}

Steps Session::Tick() {
  Steps out;
  if (phase_ == Phase::Ended) return out;
  const std::int64_t now = clock_.NowMs();
  // interrupted_ stays set on a restored stream until the peer's Resume is in, so this window also
  // covers a peer that reconnects and then says nothing. Lost at 5000, the session still waits at
  // 65000 and ends on a tick after that.
  if (interrupted_) {
    if (now - lostAt_ > kResumeWindowMs)
      End(out, EndReason::Lost,
          WithoutResult(words_.Translate(
                            BRINEFALL_TEXT("Network", "The connection did not come back within a minute.")),
                        words_),
          std::nullopt);
    return out;
  }
  if (!connected_) return out;
  if (now - lastHeard_ > kSilenceMs) {
    Interrupt(out,
              words_.Translate(BRINEFALL_TEXT("Network", "The other copy of the game stopped answering.")));
    out.CloseStream = true;
    return out;
  }
  if (now - lastSent_ >= kPingAfterMs) Send(out, Ping{});
  return out;
}

Steps Session::ConnectionLost() {
  Steps out;
  // After Tick has given up on a silent peer, connected_ is already false, so the transport's
  // later report of the same stream closing changes nothing.
  if (phase_ == Phase::Ended || !connected_) return out;
  // The game has been checked and settled by now, so a dropped stream is an ordinary end with
  // nothing to resume.
  if (phase_ == Phase::Over) {
    End(out, EndReason::Finished, "", std::nullopt);
    return out;
  }
  Interrupt(out, words_.Translate(
                     BRINEFALL_TEXT("Network", "The connection to the other copy of the game was lost.")));
  return out;
}

void Session::Interrupt(Steps& out, std::string why) {
  connected_ = false;
  awaitingResume_ = false;
  // Half a frame from the old stream must not be joined to the first bytes of the next one.
  reader_.Reset();
  // Before both hellos are in there is no game to resume: the players simply connect again.
  if (phase_ == Phase::Greeting) {
    End(out, EndReason::Lost, WithoutResult(why, words_), std::nullopt);
    return;
  }
  // A further drop before the resume keeps the first time, so a stream that comes and goes cannot
  // stretch the window.
  if (!interrupted_) lostAt_ = clock_.NowMs();
  interrupted_ = true;
  out.Events.push_back(ConnectionInterrupted{std::move(why)});
}

Steps Session::ConnectionRestored() {
  Steps out;
  if (phase_ == Phase::Ended || phase_ == Phase::Over) return out;
  // The transport may open a new stream before the old one was reported lost. Going through
  // Interrupt starts the resume window and tells the player, as for any other drop.
  if (connected_)
    Interrupt(out, words_.Translate(
                       BRINEFALL_TEXT("Network", "The connection to the other copy of the game was lost.")));
  // Interrupt ends the session when it was still in Greeting.
  if (phase_ == Phase::Ended) return out;
  connected_ = true;
  awaitingResume_ = true;
  reader_.Reset();
  const std::int64_t now = clock_.NowMs();
  lastHeard_ = now;
  rateAt_ = now;
  rateTokens_ = kBurstFrames * kTokenScale;
  // Written directly, because Send holds everything back while awaitingResume_ is set. The host's
  // nonce, known to both sides once the greeting is done, identifies the game.
  Write(out, Encode({0, Resume{hostNonce_, received_}}));
  return out;
}

void Session::OnResume(Steps& out, const Resume& resume) {
  // A peer cannot have received more messages than were sent, so a higher count is as wrong as
  // another game's nonce.
  if (resume.Game != hostNonce_ || resume.LastReceived > sent_.size()) return Fail(out, Fault::BadResume);
  awaitingResume_ = false;
  interrupted_ = false;
  // LastReceived is a number, and number n sits at index n - 1, so it is also the index of the
  // first missing payload. With six sent and 4 received, indexes 4 and 5 go out again, which are
  // numbers 5 and 6.
  for (std::size_t n = resume.LastReceived; n < sent_.size(); ++n) Write(out, sent_[n]);
  out.Events.push_back(ConnectionResumed{});
}

// Ends.

void Session::End(Steps& out, EndReason reason, std::string text, std::optional<ByeReason> bye) {
  // The first end wins: later calls add no second SessionEnded and do not change the reason.
  if (phase_ == Phase::Ended) return;
  // The Bye has to precede the clearing of connected_ below, or Send would not write it.
  if (bye && connected_ && !awaitingResume_) Send(out, Bye{*bye});
  phase_ = Phase::Ended;
  connected_ = false;
  interrupted_ = false;
  out.CloseStream = true;
  out.Events.push_back(SessionEnded{reason, std::move(text)});
}

void Session::Fail(Steps& out, Fault fault) {
  Text text;
  switch (fault) {
    case Fault::Unreadable:
      text = BRINEFALL_TEXT("Network", "The other copy of the game sent a message that cannot be read.");
      break;
    case Fault::TooLong:
      text = BRINEFALL_TEXT("Network", "The other copy of the game sent a message longer than 64 KiB.");
      break;
    case Fault::OutOfOrder:
      text = BRINEFALL_TEXT("Network", "The other copy of the game sent a message out of order.");
      break;
    case Fault::OutOfTurn:
      text = BRINEFALL_TEXT("Network", "The other copy of the game fired out of turn.");
      break;
    case Fault::NoShotToAnswer:
      text = BRINEFALL_TEXT("Network", "The other copy of the game answered a shot that was never fired.");
      break;
    case Fault::AfterGameOver:
      text = BRINEFALL_TEXT("Network", "The other copy of the game went on playing after GAME OVER.");
      break;
    case Fault::TooFast:
      text = BRINEFALL_TEXT("Network", "The other copy of the game sent messages too fast.");
      break;
    case Fault::BadNumber:
      text = BRINEFALL_TEXT("Network", "The other copy of the game skipped or repeated a message.");
      break;
    case Fault::RepeatedShot:
      text = BRINEFALL_TEXT("Network", "The other copy of the game fired at a cell it had fired at before.");
      break;
    case Fault::BadNonce:
      text = BRINEFALL_TEXT(
          "Network", "The other copy of the game changed its part of the code after it had promised it.");
      break;
    case Fault::BadResume:
      text = BRINEFALL_TEXT("Network", "The other copy of the game tried to resume another game.");
      break;
  }
  End(out, EndReason::Fault, WithoutResult(words_.Translate(text), words_), ByeReason::Fault);
}

void Session::Cheat(Steps& out, const std::string& finding) {
  End(out, EndReason::Cheated, CountsForNobody(finding, words_), ByeReason::Fault);
}

Steps Session::Leave() {
  Steps out;
  // After a fair game, leaving is the normal finish. In the other phases it abandons the game, and
  // End does nothing if the session is already over.
  if (phase_ == Phase::Over) {
    if (connected_) Send(out, Bye{ByeReason::Left});
    End(out, EndReason::Finished, "", std::nullopt);
  } else {
    End(out, EndReason::LocalLeft, "", ByeReason::Left);
  }
  return out;
}

// The order of a game.

void Session::Handle(Steps& out, const Message& message) {
  const Body& body = message.Content;
  // A Ping needs no answer; its arrival has already refreshed lastHeard_ in Receive.
  if (Is<Ping>(body)) return;
  if (Is<Bye>(body)) return OnBye(out, std::get<Bye>(body));
  // Once the game is decided, a single Reveal is still due, and OnReveal moves the phase on, so a
  // second one fails here too.
  if (phase_ == Phase::Revealing || phase_ == Phase::Over) {
    if (phase_ == Phase::Revealing && Is<Reveal>(body)) return OnReveal(out, std::get<Reveal>(body));
    return Fail(out, Fault::AfterGameOver);
  }
  std::visit(
      [&](const auto& content) {
        using T = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<T, Hello>) {
          OnHello(out, content);
        } else if constexpr (std::is_same_v<T, NonceReveal>) {
          OnNonce(out, content);
        } else if constexpr (std::is_same_v<T, CodeAnswer>) {
          OnCodeAnswer(out, content);
        } else if constexpr (std::is_same_v<T, Commit>) {
          OnCommit(out, content);
        } else if constexpr (std::is_same_v<T, DrawReveal>) {
          OnDraw(out, content);
        } else if constexpr (std::is_same_v<T, Shot>) {
          OnShot(out, content);
        } else if constexpr (std::is_same_v<T, Answer>) {
          OnAnswer(out, content);
        } else {
          // A Reveal before GAME OVER, a Resume on a live stream.
          Fail(out, Fault::OutOfOrder);
        }
      },
      body);
}

void Session::OnBye(Steps& out, const Bye& bye) {
  if (phase_ == Phase::Over) return End(out, EndReason::Finished, "", std::nullopt);
  switch (bye.Reason) {
    case ByeReason::Left:
      // Leaving now withholds the fleet, so the answers can no longer be checked, and the game is
      // treated as cheated and not as merely abandoned.
      if (phase_ == Phase::Revealing)
        return End(
            out, EndReason::Cheated,
            CountsForNobody(
                Filled(words_.Translate(BRINEFALL_TEXT("Network", "%1 left before showing their fleet.")),
                       {PeerName()}),
                words_),
            std::nullopt);
      return End(
          out, EndReason::PeerLeft,
          WithoutResult(
              Filled(words_.Translate(BRINEFALL_TEXT("Network", "%1 left the game.")), {PeerName()}), words_),
          std::nullopt);
    case ByeReason::VersionMismatch:
      return End(out, EndReason::VersionMismatch,
                 words_.Translate(BRINEFALL_TEXT(
                     "Network",
                     "The other copy of the game speaks another version of the network game. Both "
                     "players need the same version of the game.")),
                 std::nullopt);
    case ByeReason::Fault:
      return End(
          out, EndReason::Fault,
          WithoutResult(words_.Translate(BRINEFALL_TEXT(
                            "Network", "The other copy of the game found fault with this copy's messages.")),
                        words_),
          std::nullopt);
  }
}

void Session::OnHello(Steps& out, const Hello& hello) {
  // Two copies in the same role cannot play, since each would wait for the other's part of the
  // exchange.
  if (phase_ != Phase::Greeting || helloIn_ || hello.Sender == role_) return Fail(out, Fault::OutOfOrder);
  helloIn_ = true;
  peer_ = hello.Player;
  // The host holds only a hash so far and must wait for the NonceReveal. The joiner now knows both
  // nonces and can show the code first.
  if (role_ == Role::Host) {
    joinerCommitment_ = hello.NonceOrCommitment;
    return;
  }
  hostNonce_ = hello.NonceOrCommitment;
  Send(out, NonceReveal{joinerNonce_});
  ShowCode(out);
}

void Session::OnNonce(Steps& out, const NonceReveal& reveal) {
  if (phase_ != Phase::Greeting || !helloIn_ || role_ != Role::Host) return Fail(out, Fault::OutOfOrder);
  // The revealed nonce must hash to what the joiner's hello promised, or it could have been picked
  // after seeing the host's.
  if (Sha256(reveal.Value) != joinerCommitment_) return Fail(out, Fault::BadNonce);
  joinerNonce_ = reveal.Value;
  ShowCode(out);
}

void Session::ShowCode(Steps& out) {
  phase_ = Phase::Confirming;
  out.Events.push_back(CodeReady{hostNonce_, joinerNonce_});
}

// Whichever of this and OnCodeAnswer comes second opens the placement. Both test only whether the
// other answer is set, which is enough because a refusal ends the session at once.
Steps Session::ConfirmCode(bool match) {
  Steps out;
  if (phase_ != Phase::Confirming || localMatch_) return out;
  localMatch_ = match;
  Send(out, CodeAnswer{match});
  if (!match) {
    End(out, EndReason::CodeRefused,
        words_.Translate(BRINEFALL_TEXT("Network", "The codes differ: no game was started.")), std::nullopt);
  } else if (peerMatch_) {
    phase_ = Phase::Placing;
    out.Events.push_back(PlacementOpen{});
  }
  return out;
}

void Session::OnCodeAnswer(Steps& out, const CodeAnswer& answer) {
  if (phase_ != Phase::Confirming || peerMatch_) return Fail(out, Fault::OutOfOrder);
  peerMatch_ = answer.Match;
  if (!answer.Match)
    return End(out, EndReason::CodeRefused,
               Filled(words_.Translate(BRINEFALL_TEXT(
                          "Network",
                          "%1 saw another code on their screen: someone may be listening in between. No "
                          "game was started.")),
                      {PeerName()}),
               std::nullopt);
  out.Events.push_back(PeerConfirmedCode{});
  if (localMatch_) {
    phase_ = Phase::Placing;
    out.Events.push_back(PlacementOpen{});
  }
}

// The commitments and the draw.

Steps Session::CommitFleet(const FleetSpans& fleet, FirstTurnChoice first) {
  Steps out;
  // A call in another phase, a second call or an illegal fleet gives empty Steps and changes
  // nothing, so the player can correct the fleet and try again.
  if (phase_ != Phase::Placing || committed_ || FleetFault(fleet, words_)) return out;
  committed_ = true;
  fleet_ = fleet;
  board_ = GridOfFleet(fleet);
  // The joiner's choice is the host's, from the host's Commit, which may be in already.
  if (role_ == Role::Host) first_ = first;
  random_.Fill(salt_);
  random_.Fill(draw_);
  // Only hashes leave here. The draw value follows once both commits are in, the fleet and its
  // salt once the game is decided.
  Send(out,
       Commit{CommitTo(fleet_, salt_), Sha256(draw_), role_ == Role::Host ? first_ : FirstTurnChoice::Draw});
  AfterCommits(out);
  return out;
}

void Session::OnCommit(Steps& out, const Commit& commit) {
  if (phase_ != Phase::Placing || peerCommit_) return Fail(out, Fault::OutOfOrder);
  if (role_ == Role::Joiner) {
    first_ = commit.First;
  } else if (commit.First != FirstTurnChoice::Draw) {
    // The choice belongs to the host, so a joiner that names anything but Draw breaks the
    // protocol.
    return Fail(out, Fault::OutOfOrder);
  }
  peerCommit_ = commit;
  out.Events.push_back(PeerCommitted{});
  AfterCommits(out);
}

// Called after either commit, and acts only when the second one is in, whichever side was first.
void Session::AfterCommits(Steps& out) {
  if (!committed_ || !peerCommit_) return;
  if (first_ != FirstTurnChoice::Draw) return BeginBattle(out, first_ == FirstTurnChoice::Host);
  phase_ = Phase::Drawing;
  if (!drawSent_) {
    drawSent_ = true;
    Send(out, DrawReveal{draw_});
  }
}

void Session::OnDraw(Steps& out, const DrawReveal& reveal) {
  // The value may come only once this copy's commit is out, or the other could have chosen it freely.
  if (phase_ != Phase::Drawing || peerDraw_) return Fail(out, Fault::OutOfOrder);
  if (Sha256(reveal.Value) != peerCommit_->Draw)
    return Cheat(out,
                 Filled(words_.Translate(BRINEFALL_TEXT(
                            "Network", "%1's draw for the first turn is not the one they had promised.")),
                        {PeerName()}));
  peerDraw_ = reveal.Value;
  // XOR gives both copies the same bit whatever the order, and neither player controls it alone.
  // Last bytes 0x35 and 0x12 give 0x27, which is odd, so the joiner starts; 0x35 and 0x13 give
  // 0x26, and the host does.
  BeginBattle(out, ((draw_.back() ^ reveal.Value.back()) & 1) == 0);
}

void Session::BeginBattle(Steps& out, bool hostFirst) {
  phase_ = Phase::Battle;
  // True for the host when the host starts and for the joiner when it does not, so exactly one
  // side gets the turn.
  localTurn_ = hostFirst == (role_ == Role::Host);
  out.Events.push_back(BattleBegins{localTurn_, first_});
}

// The battle.

Steps Session::Shoot(int row, int column) {
  Steps out;
  if (!LocalTurn() || !BoardGrid::OnBoard(row, column) || fired_.at(row, column).Mark != ' ') return out;
  // The mark only records that the cell was fired at, whether the shot hits or misses; the result
  // arrives later in OnAnswer.
  fired_.at(row, column).Mark = 'H';
  awaitingAnswer_ = true;
  lastShot_ = {row, column};
  Send(out, Shot{row, column});
  return out;
}

void Session::OnShot(Steps& out, const Shot& shot) {
  if (phase_ != Phase::Battle) return Fail(out, Fault::OutOfOrder);
  // localTurn_ stays true from this side's shot until its answer arrives, so a shot from the peer
  // in between is also out of turn.
  if (localTurn_) return Fail(out, Fault::OutOfTurn);
  Cell& cell = board_.at(shot.Row, shot.Column);
  if (cell.Mark != ' ') return Fail(out, Fault::RepeatedShot);
  // Read before the shot is evaluated on the board; it is used only when the ship sinks, and other
  // results carry kind -1.
  const char letter = cell.Ship;
  const ShipTable unused{};
  const ShotResult result = EvaluateShot(board_, shot.Row, shot.Column, false, unused);
  const ShipKind kind = result == 'S' ? KindOfLetter(letter) : -1;
  Send(out, Answer{shot.Row, shot.Column, result, kind});
  out.Events.push_back(ShotReceived{{shot.Row, shot.Column, result, kind}});
  localTurn_ = true;
  // Runs after the Answer is queued, because the peer accepts the Reveal that Decide sends only
  // once that answer has taken it to Revealing too.
  if (result == 'S' && ++localSunk_ == kShipKinds) Decide(out, false);
}

void Session::OnAnswer(Steps& out, const Answer& answer) {
  if (phase_ != Phase::Battle || !awaitingAnswer_ || answer.Row != lastShot_.Row ||
      answer.Column != lastShot_.Column)
    return Fail(out, Fault::NoShotToAnswer);
  awaitingAnswer_ = false;
  localTurn_ = false;
  // Stored before the checks, so the counts below include this answer; OnReveal later tests the
  // whole list against the fleet.
  answers_.push_back({answer.Row, answer.Column, answer.Result, answer.Kind});
  // Lies that the answers themselves give away end the game at once.
  const std::string place = CellPlace(answer.Row, answer.Column);
  if (answer.Result == 'S' && claimedSunk_[answer.Kind])
    return Cheat(out, Filled(words_.Translate(BRINEFALL_TEXT(
                                 "Network", "%1 said the shot at %2 sank a ship they had lost before.")),
                             {PeerName(), place}));
  int hits = 0, sunkCells = 0;
  if (answer.Result == 'S') claimedSunk_[answer.Kind] = true;
  for (const AnsweredShot& given : answers_) hits += given.Result != 'M' ? 1 : 0;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) sunkCells += claimedSunk_[kind] ? LengthOfKind(kind) : 0;
  const int sunk = static_cast<int>(std::count(claimedSunk_.begin(), claimedSunk_.end(), true));
  // Ships claimed sunk cannot cover more cells than were hit: a three-cell ship reported sunk
  // after two hits is a lie. Likewise, hits on all 17 cells leave no ship afloat, so fewer sunk
  // ships than kinds is impossible.
  if (sunkCells > hits || (hits >= kFleetCells && sunk < kShipKinds))
    return Cheat(out,
                 Filled(words_.Translate(BRINEFALL_TEXT(
                            "Network", "%1's answers up to the shot at %2 cannot all be true of any fleet.")),
                        {PeerName(), place}));
  out.Events.push_back(ShotAnswered{answers_.back()});
  if (sunk == kShipKinds) Decide(out, true);
}

// The loser gets here from OnShot and the winner from OnAnswer, so both sides reveal without
// waiting for each other.
void Session::Decide(Steps& out, bool localWon) {
  phase_ = Phase::Revealing;
  localWon_ = localWon;
  out.Events.push_back(GameDecided{localWon});
  Send(out, Reveal{fleet_, salt_});
}

void Session::OnReveal(Steps& out, const Reveal& reveal) {
  const std::string who = PeerName();
  const std::optional<std::string> illegal = FleetFault(reveal.Fleet, words_);
  // A legal fleet is handed on even if a check below fails, so it can be shown; an illegal one is
  // only described in the text.
  if (!illegal) out.Events.push_back(FleetRevealed{reveal.Fleet});
  if (CommitTo(reveal.Fleet, reveal.FleetSalt) != peerCommit_->Fleet)
    return Cheat(
        out, Filled(words_.Translate(BRINEFALL_TEXT(
                        "Network", "The fleet %1 showed at the end is not the one they had committed to.")),
                    {who}));
  if (illegal)
    return Cheat(
        out, Filled(words_.Translate(BRINEFALL_TEXT("Network", "%1's fleet breaks the placement rules: %2")),
                    {who, *illegal}));
  // This comes last because it means something only for the fleet fixed before the battle, which
  // the commitment check has just established.
  if (const std::optional<std::string> lie = FalseAnswer(reveal.Fleet, answers_, who, words_))
    return Cheat(out, *lie);
  // The stream stays open here; the session finishes when either player leaves or the connection
  // drops.
  phase_ = Phase::Over;
  out.Events.push_back(PlayedFair{localWon_});
}

}  // namespace brinefall::protocol
