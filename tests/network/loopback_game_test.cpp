// Two copies play a whole game over loopback TLS, each its own session, driver and link, on a test clock
// that moves a second for every shot (the pace of a player, well inside the frame rate allowed): both see
// the same code, the host's reading-order shots find the joiner's columns before the joiner finds the
// host's rows, though the joiner fires first, and both find the game fair. A stream dropped
// in the middle is resumed.

#include <gtest/gtest.h>
#include <QTest>

#include <cstdlib>

#include "network/ScriptedPlayer.h"
#include "network/SystemSecrets.h"

namespace brinefall {
namespace {

constexpr int kWaitMs = 20000;

struct TestClock : protocol::SessionClock {
  std::int64_t now = 5000;
  std::int64_t NowMs() override { return now; }
};

FleetSpans Rows() {
  FleetSpans fleet{};
  for (int kind = 0; kind < kShipKinds; ++kind) fleet[kind] = ShipSpan{2 * kind, 0, kHorizontal};
  return fleet;
}
FleetSpans Columns() {
  FleetSpans fleet{};
  for (int kind = 0; kind < kShipKinds; ++kind) fleet[kind] = ShipSpan{0, 2 * kind + 1, kVertical};
  return fleet;
}

struct Copy {
  Copy(const char* name, FleetSpans fleet, TestClock& clock)
      : link(*MakeNetworkIdentity()),
        driver(link, random, clock, english),
        player(name, fleet, driver, 0, std::getenv("NETQT_DEBUG") != nullptr) {
    player.beforeShot = [&clock] { clock.now += 1000; };
  }
  SystemRandom random;
  EnglishWording english;
  TlsLink link;
  SessionDriver driver;
  testing::ScriptedPlayer player;
};

TEST(LoopbackGame, TwoCopiesPlayAWholeGameAndFindItFair) {
  for (const char* address : {"127.0.0.1", "::1"}) {
    SCOPED_TRACE(address);
    TestClock clock;
    Copy host("Anna", Rows(), clock);
    Copy joiner("Bo", Columns(), clock);
    host.player.Begin(protocol::Role::Host, protocol::FirstTurnChoice::Joiner);
    joiner.player.Begin(protocol::Role::Joiner);
    ASSERT_EQ(host.link.Listen(0), QString());
    joiner.link.Connect(QString::fromLatin1(address), host.link.ListeningPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.player.fairWin && joiner.player.fairWin; }, kWaitMs));
    EXPECT_FALSE(host.player.code.empty());
    EXPECT_EQ(host.player.code, joiner.player.code);
    EXPECT_TRUE(*host.player.fairWin);
    EXPECT_FALSE(*joiner.player.fairWin);
    // The carrier's last cell is the 42nd in reading order; the joiner, first, fired once more.
    EXPECT_EQ(host.player.shotsFired, 42);
    EXPECT_EQ(joiner.player.shotsFired, 42);
    EXPECT_EQ(host.player.interruptions, 0);
  }
}

TEST(LoopbackGame, AStreamDroppedMidGameIsResumed) {
  TestClock clock;
  Copy host("Anna", Rows(), clock);
  Copy joiner("Bo", Columns(), clock);
  host.player.Begin(protocol::Role::Host);
  joiner.player.Begin(protocol::Role::Joiner);
  ASSERT_EQ(host.link.Listen(0), QString());
  joiner.link.Connect(QStringLiteral("127.0.0.1"), host.link.ListeningPort());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return host.player.shotsFired + joiner.player.shotsFired >= 20; }, kWaitMs));
  // The host's end of the stream goes, as when its network drops: the joiner dials again.
  host.link.DropStream();
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.player.fairWin && joiner.player.fairWin; }, kWaitMs));
  EXPECT_EQ(joiner.player.interruptions, 1);
  EXPECT_EQ(joiner.player.resumptions, 1);
  EXPECT_EQ(host.player.resumptions, 1);
}

}  // namespace
}  // namespace brinefall
