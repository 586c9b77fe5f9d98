#include "protocol/Session.h"

#include <gtest/gtest.h>

#include "protocol/SessionLink.h"

namespace brinefall::protocol {
namespace {

using testing::kHost;
using testing::kJoiner;
using testing::SessionLink;

// The number a frame's payload carries (bytes 1 to 4).
std::uint32_t NumberOf(const Bytes& payload) {
  return std::uint32_t{payload[1]} << 24 | std::uint32_t{payload[2]} << 16 | std::uint32_t{payload[3]} << 8 |
         payload[4];
}

template <typename T>
std::optional<T> BodyOf(const Bytes& payload) {
  const DecodeResult decoded = Decode(payload);
  if (!decoded.Decoded) return std::nullopt;
  if (const T* body = std::get_if<T>(&decoded.Decoded->Content)) return *body;
  return std::nullopt;
}

Bytes Framed(std::uint32_t number, Body body) {
  return EncodeFrame(Encode({number, std::move(body)}));
}

// The next number `side` would give a numbered message: one past every numbered frame it sent.
struct NumberWatch {
  std::uint32_t last[2] = {0, 0};
  void See(int from, const Bytes& payload) {
    if (NumberOf(payload) != 0) last[from] = NumberOf(payload);
  }
};

void PlayOut(SessionLink& link) {
  for (int shot = 0; shot < 200 && link.ShootNext(); ++shot) {
  }
}

// Two honest copies play a whole game: the hellos give both the same nonces, the draw names one first
// player on both sides, every shot is answered as the fleets say, and both find the other fair.
TEST(Session, TwoCopiesPlayAWholeGame) {
  SessionLink link;
  link.StartGame();
  const auto hostCode = link.Last<CodeReady>(kHost);
  const auto joinerCode = link.Last<CodeReady>(kJoiner);
  ASSERT_TRUE(hostCode && joinerCode);
  EXPECT_EQ(hostCode->HostNonce, joinerCode->HostNonce);
  EXPECT_EQ(hostCode->JoinerNonce, joinerCode->JoinerNonce);
  EXPECT_NE(hostCode->HostNonce, hostCode->JoinerNonce);
  EXPECT_EQ(link[kHost].PeerProfile()->Name, "Jonas");
  EXPECT_EQ(link[kJoiner].PeerProfile()->Country, "Norway");
  ASSERT_EQ(link.All<PlacementOpen>(kHost).size(), 1u);
  ASSERT_EQ(link.All<PlacementOpen>(kJoiner).size(), 1u);
  const auto hostBegins = link.Last<BattleBegins>(kHost);
  const auto joinerBegins = link.Last<BattleBegins>(kJoiner);
  ASSERT_TRUE(hostBegins && joinerBegins);
  EXPECT_NE(hostBegins->LocalFirst, joinerBegins->LocalFirst);

  PlayOut(link);
  const auto hostFair = link.Last<PlayedFair>(kHost);
  const auto joinerFair = link.Last<PlayedFair>(kJoiner);
  ASSERT_TRUE(hostFair && joinerFair);
  EXPECT_NE(hostFair->LocalWon, joinerFair->LocalWon);
  EXPECT_EQ(link[kHost].CurrentPhase(), Session::Phase::Over);
  EXPECT_EQ(link[kJoiner].CurrentPhase(), Session::Phase::Over);
  // What one side was told of its shots is what the other answered.
  const auto hostShots = link.All<ShotAnswered>(kHost);
  const auto joinerReceived = link.All<ShotReceived>(kJoiner);
  ASSERT_EQ(hostShots.size(), joinerReceived.size());
  for (std::size_t i = 0; i < hostShots.size(); ++i) {
    EXPECT_EQ(hostShots[i].Shot.Result, joinerReceived[i].Shot.Result);
    EXPECT_EQ(hostShots[i].Shot.Kind, joinerReceived[i].Shot.Kind);
  }
  EXPECT_EQ(link.Last<FleetRevealed>(kHost)->Fleet, testing::JoinerFleet());
  EXPECT_TRUE(link.All<SessionEnded>(kHost).empty());
}

// The host's choice of who fires first is what both sides start with; no draw values travel then.
TEST(Session, TheHostsChoiceDecidesTheFirstTurn) {
  for (const FirstTurnChoice choice : {FirstTurnChoice::Host, FirstTurnChoice::Joiner}) {
    SessionLink link;
    int draws = 0;
    link.filter = [&](int, Bytes& payload) { draws += BodyOf<DrawReveal>(payload) ? 1 : 0; };
    link.StartGame(choice);
    EXPECT_EQ(link.Last<BattleBegins>(kHost)->LocalFirst, choice == FirstTurnChoice::Host);
    EXPECT_EQ(link.Last<BattleBegins>(kJoiner)->LocalFirst, choice == FirstTurnChoice::Joiner);
    EXPECT_EQ(link.Last<BattleBegins>(kJoiner)->How, choice);
    EXPECT_EQ(draws, 0);
  }
}

// Either side may commit first, each commit delivered before the other side places: the joiner keeps the
// host's choice and no draw travels.
TEST(Session, TheHostsChoiceHoldsWhoeverCommitsFirst) {
  for (const int firstToCommit : {kHost, kJoiner}) {
    SessionLink link;
    int draws = 0;
    link.filter = [&](int, Bytes& payload) { draws += BodyOf<DrawReveal>(payload) ? 1 : 0; };
    link.Take(kHost, link[kHost].Start());
    link.Take(kJoiner, link[kJoiner].Start());
    link.Flush();
    link.Take(kHost, link[kHost].ConfirmCode(true));
    link.Take(kJoiner, link[kJoiner].ConfirmCode(true));
    link.Flush();
    for (const int side : {firstToCommit, 1 - firstToCommit}) {
      link.Take(side, link[side].CommitFleet(side == kHost ? testing::HostFleet() : testing::JoinerFleet(),
                                             FirstTurnChoice::Joiner));
      link.Flush();
    }
    ASSERT_TRUE(link.Last<BattleBegins>(kJoiner)) << firstToCommit;
    EXPECT_TRUE(link.Last<BattleBegins>(kJoiner)->LocalFirst) << firstToCommit;
    EXPECT_FALSE(link.Last<BattleBegins>(kHost)->LocalFirst) << firstToCommit;
    EXPECT_EQ(draws, 0) << firstToCommit;
    EXPECT_TRUE(link.All<SessionEnded>(kHost).empty()) << firstToCommit;
  }
}

// Placing waits for both players to confirm the code; a "no" from either side starts no game.
TEST(Session, ACodeRefusedStartsNoGame) {
  for (const int refuser : {kHost, kJoiner}) {
    SessionLink link;
    link.Take(kHost, link[kHost].Start());
    link.Take(kJoiner, link[kJoiner].Start());
    link.Flush();
    EXPECT_TRUE(link[kHost].CommitFleet(testing::HostFleet(), FirstTurnChoice::Draw).Outgoing.empty());
    link.Take(refuser, link[refuser].ConfirmCode(false));
    link.Flush();
    for (int side : {kHost, kJoiner}) {
      ASSERT_TRUE(link.Last<SessionEnded>(side)) << refuser << side;
      EXPECT_EQ(link.Last<SessionEnded>(side)->Reason, EndReason::CodeRefused);
      EXPECT_TRUE(link.All<PlacementOpen>(side).empty());
    }
    EXPECT_EQ(
        link.Last<SessionEnded>(1 - refuser)->Text,
        std::string(refuser == kHost ? "Hanna" : "Jonas") +
            " saw another code on their screen: someone may be listening in between. No game was started.");
  }
}

// The joiner's nonce is bound by its hash before the host's is known: a changed nonce is refused.
TEST(Session, AJoinerNonceOtherThanPromisedIsRefused) {
  SessionLink link;
  link.filter = [](int from, Bytes& payload) {
    if (from == kJoiner && BodyOf<NonceReveal>(payload)) payload.back() ^= 1;
  };
  link.Take(kHost, link[kHost].Start());
  link.Take(kJoiner, link[kJoiner].Start());
  link.Flush();
  ASSERT_TRUE(link.Last<SessionEnded>(kHost));
  EXPECT_EQ(link.Last<SessionEnded>(kHost)->Reason, EndReason::Fault);
  EXPECT_TRUE(link.All<CodeReady>(kHost).empty());
  // The host said why it stopped.
  EXPECT_EQ(link.Last<SessionEnded>(kJoiner)->Reason, EndReason::Fault);
}

// A copy of another version is told apart by its hello alone, and both players learn it.
TEST(Session, AnotherVersionIsRefusedOnBothSides) {
  SessionLink link;
  link.filter = [](int from, Bytes& payload) {
    if (from == kJoiner && payload[0] == 1) payload[10] = 2;  // the version's low byte
  };
  link.Take(kHost, link[kHost].Start());
  link.Take(kJoiner, link[kJoiner].Start());
  link.Flush();
  ASSERT_TRUE(link.Last<SessionEnded>(kHost));
  EXPECT_EQ(link.Last<SessionEnded>(kHost)->Reason, EndReason::VersionMismatch);
  EXPECT_EQ(
      link.Last<SessionEnded>(kHost)->Text,
      "The other copy of the game speaks version 2 of the network game, this copy version 1. Both players "
      "need the same version of the game.");
  ASSERT_TRUE(link.Last<SessionEnded>(kJoiner));
  EXPECT_EQ(link.Last<SessionEnded>(kJoiner)->Reason, EndReason::VersionMismatch);
}

// Whatever a hostile peer sends mid-battle ends the game without a result, with a text saying what came,
// and nothing it sends afterwards is looked at.
TEST(Session, AHostilePeerEndsTheGameWithoutAResult) {
  struct Case {
    const char* name;
    std::function<Bytes(std::uint32_t next)> bytes;
    EndReason reason;
    const char* text;
  };
  const Case cases[] = {
      {"garbage in a frame",
       [](std::uint32_t) {
         return EncodeFrame(Bytes{0xde, 0xad, 0xbe, 0xef, 0x00, 0x01});
       },
       EndReason::Fault, "The other copy of the game sent a message that cannot be read."},
      {"not a frame at all",
       [](std::uint32_t) { return Bytes{'G', 'E', 'T', ' ', '/', ' ', 'H', 'T', 'T', 'P'}; },
       EndReason::Fault, "The other copy of the game sent a message longer than 64 KiB."},
      {"a 100 MB length",
       [](std::uint32_t) {
         Bytes bytes{0x06, 0x40, 0x00, 0x00};
         bytes.resize(4096, 'x');
         return bytes;
       },
       EndReason::Fault, "The other copy of the game sent a message longer than 64 KiB."},
      {"an empty frame",
       [](std::uint32_t) {
         return Bytes{0, 0, 0, 0};
       },
       EndReason::Fault, "The other copy of the game sent a message that cannot be read."},
      {"a shot out of turn",
       [](std::uint32_t next) {
         return Framed(next, Shot{5, 5});
       },
       EndReason::Fault, "The other copy of the game fired out of turn."},
      {"an answer to no shot",
       [](std::uint32_t next) {
         return Framed(next, Answer{1, 1, 'M', -1});
       },
       EndReason::Fault, "The other copy of the game answered a shot that was never fired."},
      {"a second hello",
       [](std::uint32_t next) {
         return Framed(next, Hello{kProtocolVersion, Role::Joiner, {}, {"X", "", ""}});
       },
       EndReason::Fault, "The other copy of the game sent a message out of order."},
      {"a reveal before GAME OVER", [](std::uint32_t next) { return Framed(next, Reveal{}); },
       EndReason::Fault, "The other copy of the game sent a message out of order."},
      {"a skipped number",
       [](std::uint32_t next) {
         return Framed(next + 1, Shot{5, 5});
       },
       EndReason::Fault, "The other copy of the game skipped or repeated a message."},
      {"a repeated number",
       [](std::uint32_t next) {
         return Framed(next - 1, Shot{5, 5});
       },
       EndReason::Fault, "The other copy of the game skipped or repeated a message."},
      {"too fast",
       [](std::uint32_t) {
         Bytes bytes;
         for (int i = 0; i <= kBurstFrames; ++i) {
           const Bytes ping = Framed(0, Ping{});
           bytes.insert(bytes.end(), ping.begin(), ping.end());
         }
         return bytes;
       },
       EndReason::Fault, "The other copy of the game sent messages too fast."},
  };
  for (const Case& c : cases) {
    SessionLink link;
    testing::ManualClock& clock = link.clock;
    NumberWatch numbers;
    link.filter = [&](int from, Bytes& payload) { numbers.See(from, payload); };
    link.StartGame(FirstTurnChoice::Host);
    clock.now += 10000;  // the burst allowance is full again
    link.Inject(kJoiner, c.bytes(numbers.last[kJoiner] + 1));
    link.Flush();
    const auto ended = link.Last<SessionEnded>(kHost);
    ASSERT_TRUE(ended) << c.name;
    EXPECT_EQ(ended->Reason, c.reason) << c.name;
    EXPECT_EQ(ended->Text, std::string(c.text) + " The game ends without a result.") << c.name;
    EXPECT_TRUE(link.closed[kHost]) << c.name;
    EXPECT_EQ(link[kHost].CurrentPhase(), Session::Phase::Ended) << c.name;
    // The honest side said goodbye with the fault; the hostile copy's own session learns it.
    EXPECT_EQ(link.Last<SessionEnded>(kJoiner)->Reason, EndReason::Fault) << c.name;
    EXPECT_TRUE(link[kHost].Receive(Framed(numbers.last[kJoiner] + 1, Ping{})).Events.empty()) << c.name;
  }
}

// Messages at the pace of a game, pings included, are never too fast, and a long quiet turn is no fault.
TEST(Session, ANormalPaceIsNeverTooFastNorTooQuiet) {
  SessionLink link;
  link.StartGame();
  for (int second = 0; second < 120; ++second) {
    link.clock.now += 1000;
    link.Take(kHost, link[kHost].Tick());
    link.Take(kJoiner, link[kJoiner].Tick());
    link.Flush();
    if (second % 10 == 0) link.ShootNext();
  }
  PlayOut(link);
  EXPECT_TRUE(link.Last<PlayedFair>(kHost));
  EXPECT_TRUE(link.All<ConnectionInterrupted>(kHost).empty());
}

// A copy that stops answering is noticed within 10 s; the stream is closed for a new one.
TEST(Session, SilenceIsNoticedWithinTenSeconds) {
  SessionLink link;
  link.StartGame();
  std::int64_t quietFor = 0;
  while (link.All<ConnectionInterrupted>(kHost).empty() && quietFor < 20000) {
    link.clock.now += 250;
    quietFor += 250;
    link.Take(kHost, link[kHost].Tick());
    link.CutWire();
  }
  EXPECT_LE(quietFor, 10000);
  EXPECT_GT(quietFor, kPingAfterMs);
  EXPECT_TRUE(link.closed[kHost]);
  EXPECT_EQ(link.Last<ConnectionInterrupted>(kHost)->Why, "The other copy of the game stopped answering.");
}

// A connection lost mid-battle and restored within a minute loses and repeats nothing: the shot that was
// on the wire is sent again, answered once, and the game plays out fair.
TEST(Session, ADroppedConnectionIsResumed) {
  SessionLink link;
  link.StartGame(FirstTurnChoice::Host);
  for (int i = 0; i < 10; ++i) link.ShootNext();
  const std::size_t answered = link.All<ShotAnswered>(kHost).size();
  link.Take(kHost, link[kHost].Shoot(9, 9));
  link.CutWire();
  link.Take(kHost, link[kHost].ConnectionLost());
  link.Take(kJoiner, link[kJoiner].ConnectionLost());
  EXPECT_TRUE(link.Last<ConnectionInterrupted>(kHost));
  link.clock.now += 50000;
  link.Take(kHost, link[kHost].Tick());
  link.Take(kJoiner, link[kJoiner].Tick());
  EXPECT_TRUE(link.All<SessionEnded>(kHost).empty());
  link.Take(kJoiner, link[kJoiner].ConnectionRestored());
  link.Take(kHost, link[kHost].ConnectionRestored());
  link.Flush();
  EXPECT_TRUE(link.Last<ConnectionResumed>(kHost));
  EXPECT_TRUE(link.Last<ConnectionResumed>(kJoiner));
  ASSERT_EQ(link.All<ShotAnswered>(kHost).size(), answered + 1);
  EXPECT_EQ(link.All<ShotAnswered>(kHost).back().Shot.Row, 9);
  EXPECT_EQ(link.All<ShotReceived>(kJoiner).size(), answered + 1);
  PlayOut(link);
  EXPECT_TRUE(link.Last<PlayedFair>(kHost));
  EXPECT_TRUE(link.Last<PlayedFair>(kJoiner));
}

// Not back within a minute: the game ends without a result.
TEST(Session, AConnectionNotBackWithinAMinuteEndsTheGame) {
  SessionLink link;
  link.StartGame();
  link.Take(kHost, link[kHost].ConnectionLost());
  link.clock.now += kResumeWindowMs;
  link.Take(kHost, link[kHost].Tick());
  EXPECT_TRUE(link.All<SessionEnded>(kHost).empty());
  link.clock.now += 1;
  link.Take(kHost, link[kHost].Tick());
  ASSERT_TRUE(link.Last<SessionEnded>(kHost));
  EXPECT_EQ(link.Last<SessionEnded>(kHost)->Reason, EndReason::Lost);
}

// A resume that names another game, or more messages than were sent, is refused.
TEST(Session, AResumeOfAnotherGameIsRefused) {
  for (const bool otherGame : {true, false}) {
    SessionLink link;
    link.StartGame();
    link.Take(kHost, link[kHost].ConnectionLost());
    link.Take(kHost, link[kHost].ConnectionRestored());
    Resume resume{link.Last<CodeReady>(kHost)->HostNonce, 1000};
    if (otherGame) resume = {Nonce{}, 1};
    link.Inject(kJoiner, Framed(0, resume));
    link.Flush();
    ASSERT_TRUE(link.Last<SessionEnded>(kHost));
    EXPECT_EQ(link.Last<SessionEnded>(kHost)->Text,
              "The other copy of the game tried to resume another game. The game ends without a result.");
  }
}

// Leaving tells the other player by name.
TEST(Session, LeavingTellsTheOtherPlayer) {
  SessionLink link;
  link.StartGame();
  link.Take(kJoiner, link[kJoiner].Leave());
  link.Flush();
  EXPECT_EQ(link.Last<SessionEnded>(kJoiner)->Reason, EndReason::LocalLeft);
  ASSERT_TRUE(link.Last<SessionEnded>(kHost));
  EXPECT_EQ(link.Last<SessionEnded>(kHost)->Reason, EndReason::PeerLeft);
  EXPECT_EQ(link.Last<SessionEnded>(kHost)->Text, "Jonas left the game. The game ends without a result.");
}

// A scripted liar: the joiner's answers are rewritten on their way. Each lie is found, either at once
// when the answers give it away or at the reveal, and named in plain words; the game counts for nobody.
TEST(Session, ALiarIsFoundAndNamed) {
  struct Case {
    const char* name;
    std::function<void(Answer&, int& lies)> lie;
    const char* text;
  };
  const Case cases[] = {
      {"a hit called a miss, a miss called a hit",
       [](Answer& a, int& lies) {
         if (lies == 1 && a.Result == 'H') a.Result = 'M', ++lies;
         if (lies == 0 && a.Result == 'M') a.Result = 'H', ++lies;
       },
       "Jonas said the shot at D1 hit a ship, but it fell into open water."},
      {"two sunk ships swapped",
       [](Answer& a, int&) {
         if (a.Result == 'S' && (a.Kind == 2 || a.Kind == 3)) a.Kind = 5 - a.Kind;
       },
       "Jonas said the shot at C1 sank their Submarine, but it sank their Cruiser."},
      {"a ship sunk twice",
       [](Answer& a, int&) {
         if (a.Result == 'S') a.Kind = 2;
       },
       "Jonas said the shot at C5 sank a ship they had lost before."},
      {"a ship sunk before all its cells were hit",
       [](Answer& a, int& lies) {
         if (lies == 0 && a.Result == 'H') a.Result = 'S', a.Kind = 0, ++lies;
       },
       "Jonas's answers up to the shot at A1 cannot all be true of any fleet."},
  };
  for (const Case& c : cases) {
    SessionLink link;
    int lies = 0;
    link.filter = [&](int from, Bytes& payload) {
      std::optional<Answer> answer = BodyOf<Answer>(payload);
      if (from != kJoiner || !answer) return;
      c.lie(*answer, lies);
      payload = Encode({NumberOf(payload), *answer});
    };
    link.StartGame(FirstTurnChoice::Host);
    PlayOut(link);
    const auto ended = link.Last<SessionEnded>(kHost);
    ASSERT_TRUE(ended) << c.name;
    EXPECT_EQ(ended->Reason, EndReason::Cheated) << c.name;
    EXPECT_EQ(ended->Text, std::string(c.text) + " The game counts for nobody.") << c.name;
    EXPECT_TRUE(link.All<PlayedFair>(kHost).empty()) << c.name;
  }
}

// The reveal must match the commitment and obey the placement rules.
TEST(Session, ARevealOtherThanCommittedIsFound) {
  struct Case {
    const char* name;
    std::function<void(Reveal&)> change;
    const char* text;
  };
  const Case cases[] = {
      {"another salt", [](Reveal& r) { r.FleetSalt[0] ^= 1; },
       "The fleet Jonas showed at the end is not the one they had committed to."},
      {"a ship moved", [](Reveal& r) { r.Fleet[4].Column = 3; },
       "The fleet Jonas showed at the end is not the one they had committed to."},
  };
  for (const Case& c : cases) {
    SessionLink link;
    link.filter = [&](int from, Bytes& payload) {
      std::optional<Reveal> reveal = BodyOf<Reveal>(payload);
      if (from != kJoiner || !reveal) return;
      c.change(*reveal);
      payload = Encode({NumberOf(payload), *reveal});
    };
    link.StartGame(FirstTurnChoice::Host);
    PlayOut(link);
    ASSERT_TRUE(link.Last<SessionEnded>(kHost)) << c.name;
    EXPECT_EQ(link.Last<SessionEnded>(kHost)->Text, std::string(c.text) + " The game counts for nobody.");
  }
}

// After GAME OVER only goodbyes and pings may come; a shot or an answer then is a fault.
TEST(Session, NothingButGoodbyeAfterGameOver) {
  for (const bool beforeReveal : {true, false}) {
    SessionLink link;
    NumberWatch numbers;
    bool holdReveal = beforeReveal;
    link.filter = [&](int from, Bytes& payload) {
      numbers.See(from, payload);
      if (from == kJoiner && holdReveal && BodyOf<Reveal>(payload)) payload.clear();
    };
    link.StartGame(FirstTurnChoice::Host);
    PlayOut(link);
    ASSERT_TRUE(link.Last<GameDecided>(kHost));
    // A held reveal's number never arrived: the injected message takes it.
    const std::uint32_t next = numbers.last[kJoiner] + (beforeReveal ? 0 : 1);
    link.Inject(kJoiner, Framed(next, Answer{0, 0, 'H', -1}));
    link.Flush();
    ASSERT_TRUE(link.Last<SessionEnded>(kHost)) << beforeReveal;
    EXPECT_EQ(link.Last<SessionEnded>(kHost)->Text,
              "The other copy of the game went on playing after GAME OVER. The game ends without a result.");
  }
}

// A draw value other than the one promised is a cheat.
TEST(Session, ADrawOtherThanPromisedIsACheat) {
  SessionLink link;
  link.filter = [](int from, Bytes& payload) {
    if (from == kJoiner && BodyOf<DrawReveal>(payload)) payload.back() ^= 1;
  };
  link.StartGame();
  ASSERT_TRUE(link.Last<SessionEnded>(kHost));
  EXPECT_EQ(link.Last<SessionEnded>(kHost)->Text,
            "Jonas's draw for the first turn is not the one they had promised. The game counts for nobody.");
  EXPECT_TRUE(link.All<BattleBegins>(kHost).empty());
}

}  // namespace
}  // namespace brinefall::protocol
