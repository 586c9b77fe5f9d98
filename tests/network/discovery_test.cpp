// A hosted game is found by a browser on the same network, resolved to its port, and gone from the list
// when it is withdrawn; without Avahi, browsing says why. Run by with-avahi.sh on a bus and an Avahi of
// its own in a network namespace; the first test needs no Avahi.

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

#include "network/Discovery.h"

namespace brinefall {
namespace {

constexpr int kWaitMs = 15000;

TEST(Discovery, WithoutAvahiTheBrowserSaysWhy) {
  const QDBusConnection nowhere =
      QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere"));
  GameBrowser browser(nowhere);
  EXPECT_NE(browser.Start().indexOf(QStringLiteral("message bus is not running")), -1);
  GamePublisher publisher(nowhere);
  EXPECT_FALSE(publisher.Publish(QStringLiteral("Anna"), 1234).isEmpty());
  EXPECT_TRUE(browser.Games().empty());
}

TEST(Discovery, AHostedGameIsFoundAndGoneWhenWithdrawn) {
  if (!std::getenv("BRINEFALL_AVAHI_BUS")) GTEST_SKIP() << "run by with-avahi.sh";
  const QDBusConnection bus = QDBusConnection::systemBus();
  ASSERT_EQ(WhyNoDiscovery(bus), QString());
  GamePublisher publisher(bus);
  ASSERT_EQ(publisher.Publish(QStringLiteral("Anna Åström"), 45678), QString());
  GameBrowser browser(bus);
  ASSERT_EQ(browser.Start(), QString());
  const auto found = [&browser] {
    for (const FoundGame& game : browser.Games())
      if (game.Name == QStringLiteral("Anna Åström") && game.Port == 45678 && !game.Address.isEmpty())
        return true;
    return false;
  };
  ASSERT_TRUE(QTest::qWaitFor(found, kWaitMs));
  publisher.Withdraw();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !found(); }, kWaitMs));
}

}  // namespace
}  // namespace brinefall
