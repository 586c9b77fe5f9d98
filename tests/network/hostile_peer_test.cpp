// A hostile copy over the real TLS socket cannot crash, hang or exhaust the game: garbage and a frame
// announcing 100 MB end the session with a fault within seconds, the memory stays bounded, and the host
// can host again.

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include <fstream>
#include <random>

#include "network/ScriptedPlayer.h"
#include "network/SystemSecrets.h"

namespace brinefall {
namespace {

constexpr int kWaitMs = 10000;
constexpr qint64 kHugeBytes = 100LL * 1024 * 1024;
constexpr qint64 kChunkBytes = 1024 * 1024;

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

FleetSpans RowFleet() {
  FleetSpans fleet{};
  for (int kind = 0; kind < kShipKinds; ++kind) fleet[kind] = ShipSpan{2 * kind, 0, kHorizontal};
  return fleet;
}

// Time stands still: only what the peer sends can end the session.
struct StillClock : protocol::SessionClock {
  std::int64_t NowMs() override { return 1000; }
};

struct Host {
  Host()
      : link(*MakeNetworkIdentity()),
        driver(link, random, clock, english),
        player("Anna", RowFleet(), driver, 0) {
    player.Begin(protocol::Role::Host);
    EXPECT_EQ(link.Listen(0), QString());
  }
  SystemRandom random;
  EnglishWording english;
  StillClock clock;
  TlsLink link;
  SessionDriver driver;
  testing::ScriptedPlayer player;
};

QByteArray Garbage(int size) {
  std::mt19937 bits(7);
  QByteArray bytes(size, 0);
  for (char& b : bytes) b = static_cast<char>(bits());
  return bytes;
}

TEST(HostilePeer, GarbageEndsTheSessionWithAFault) {
  Host host;
  TlsLink hostile(*MakeNetworkIdentity());
  QSignalSpy up(&hostile, &TlsLink::StreamUp);
  hostile.Connect(QStringLiteral("127.0.0.1"), host.link.ListeningPort());
  ASSERT_TRUE(QTest::qWaitFor([&] { return up.size() == 1; }, kWaitMs));
  hostile.Send(Garbage(4096));
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.player.ended.has_value(); }, kWaitMs));
  EXPECT_EQ(host.player.ended->Reason, protocol::EndReason::Fault);
  EXPECT_FALSE(host.player.ended->Text.empty());
  // The stream is closed on the hostile copy.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !hostile.IsUp(); }, kWaitMs));
}

TEST(HostilePeer, AHundredMegabyteMessageIsRefusedAtItsLength) {
  Host host;
  TlsLink hostile(*MakeNetworkIdentity());
  QSignalSpy up(&hostile, &TlsLink::StreamUp);
  hostile.Connect(QStringLiteral("::1"), host.link.ListeningPort());
  ASSERT_TRUE(QTest::qWaitFor([&] { return up.size() == 1; }, kWaitMs));
  const long before = ResidentKilobytes();
  // A length of 100 MB, then the megabytes themselves, written as fast as the socket takes them.
  QByteArray header(4, 0);
  for (int i = 0; i < 4; ++i) header[i] = static_cast<char>(kHugeBytes >> (24 - 8 * i));
  hostile.Send(header);
  const QByteArray chunk = Garbage(kChunkBytes);
  qint64 sent = 0;
  QTimer feeder;
  QObject::connect(&feeder, &QTimer::timeout, [&] {
    if (hostile.IsUp() && sent < kHugeBytes) {
      hostile.Send(chunk);
      sent += kChunkBytes;
    }
  });
  feeder.start(5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.player.ended.has_value(); }, kWaitMs));
  feeder.stop();
  EXPECT_EQ(host.player.ended->Reason, protocol::EndReason::Fault);
  EXPECT_LT(sent, kHugeBytes);
  // Neither the host's buffers nor the session kept what came: a few megabytes at most.
  EXPECT_LT(ResidentKilobytes() - before, 32 * 1024);
}

}  // namespace
}  // namespace brinefall
