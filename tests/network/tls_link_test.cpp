// Two links meet over loopback TLS on both address families, carry bytes both ways, come back after a
// drop from the same certificate only, and a relay that re-terminates TLS shows on the short code.

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "network/ShortCode.h"
#include "network/TlsLink.h"

namespace brinefall {
namespace {

constexpr int kWaitMs = 10000;

const NetworkIdentity& IdentityOf(int who) {
  static const NetworkIdentity identities[] = {*MakeNetworkIdentity(), *MakeNetworkIdentity(),
                                               *MakeNetworkIdentity()};
  return identities[who];
}

std::string Text(const QByteArray& bytes) {
  return bytes.toStdString();
}

// Everything a link has received so far.
struct Inbox {
  explicit Inbox(TlsLink& link) {
    QObject::connect(&link, &TlsLink::Received, &link, [this](const QByteArray& bytes) { got += bytes; });
  }
  QByteArray got;
};

class TlsLinkTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TlsLinkTest, HostAndJoinerSeeEachOthersCertificatesAndTalk) {
  TlsLink host(IdentityOf(0));
  TlsLink joiner(IdentityOf(1));
  ASSERT_EQ(host.Listen(0), QString());
  Inbox hostInbox(host), joinerInbox(joiner);
  QSignalSpy hostUp(&host, &TlsLink::StreamUp);
  QSignalSpy joinerUp(&joiner, &TlsLink::StreamUp);
  joiner.Connect(QString::fromLatin1(GetParam()), host.ListeningPort());
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostUp.size() == 1 && joinerUp.size() == 1; }, kWaitMs));
  EXPECT_EQ(host.PeerCertificate(), joiner.OwnCertificate());
  EXPECT_EQ(joiner.PeerCertificate(), host.OwnCertificate());
  joiner.Send("hello, host");
  host.Send("hello, joiner");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return hostInbox.got.size() == 11 && joinerInbox.got.size() == 13; }, kWaitMs));
  EXPECT_EQ(Text(hostInbox.got), "hello, host");
  EXPECT_EQ(Text(joinerInbox.got), "hello, joiner");

  // The stream drops; the host keeps listening and the joining copy dials again.
  QSignalSpy hostDown(&host, &TlsLink::StreamDown);
  joiner.DropStream();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostDown.size() == 1; }, kWaitMs));
  EXPECT_FALSE(host.IsUp());
  joiner.Redial();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostUp.size() == 2 && joinerUp.size() == 2; }, kWaitMs));
  joiner.Send("again");
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostInbox.got.endsWith("again"); }, kWaitMs));
}

INSTANTIATE_TEST_SUITE_P(Loopback, TlsLinkTest, ::testing::Values("127.0.0.1", "::1", "localhost"));

TEST(TlsLink, AStrangerCannotTakeTheGameOver) {
  TlsLink host(IdentityOf(0));
  TlsLink joiner(IdentityOf(1));
  TlsLink stranger(IdentityOf(2));
  ASSERT_EQ(host.Listen(0), QString());
  QSignalSpy hostUp(&host, &TlsLink::StreamUp);
  joiner.Connect(QStringLiteral("127.0.0.1"), host.ListeningPort());
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostUp.size() == 1; }, kWaitMs));
  // While the game's stream is up, and after it dropped: the host turns another certificate away.
  QSignalSpy strangerDown(&stranger, &TlsLink::StreamDown);
  stranger.Connect(QStringLiteral("127.0.0.1"), host.ListeningPort());
  ASSERT_TRUE(QTest::qWaitFor([&] { return strangerDown.size() == 1; }, kWaitMs));
  joiner.DropStream();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !host.IsUp(); }, kWaitMs));
  stranger.Redial();
  ASSERT_TRUE(QTest::qWaitFor([&] { return strangerDown.size() == 2; }, kWaitMs));
  EXPECT_EQ(hostUp.size(), 1);
  EXPECT_EQ(host.PeerCertificate(), joiner.OwnCertificate());
}

TEST(TlsLink, AJoinerDoesNotFollowAnotherHost) {
  TlsLink host(IdentityOf(0));
  TlsLink impostor(IdentityOf(2));
  TlsLink joiner(IdentityOf(1));
  ASSERT_EQ(host.Listen(0), QString());
  QSignalSpy joinerUp(&joiner, &TlsLink::StreamUp);
  joiner.Connect(QStringLiteral("127.0.0.1"), host.ListeningPort());
  ASSERT_TRUE(QTest::qWaitFor([&] { return joinerUp.size() == 1; }, kWaitMs));
  // The host's port is taken over by another copy while the stream is down.
  const quint16 port = host.ListeningPort();
  host.Close();
  ASSERT_EQ(impostor.Listen(port), QString());
  QSignalSpy joinerDown(&joiner, &TlsLink::StreamDown);
  ASSERT_TRUE(QTest::qWaitFor([&] { return joinerDown.size() == 1; }, kWaitMs));
  joiner.Redial();
  ASSERT_TRUE(QTest::qWaitFor([&] { return joinerDown.size() == 2; }, kWaitMs));
  EXPECT_EQ(joinerUp.size(), 1);
  EXPECT_NE(joinerDown.last().at(0).toString().indexOf(QStringLiteral("not the one")), -1);
}

// A relay in the middle speaks TLS to each side with its own certificate and passes the bytes on:
// each side computes the code over the certificates it saw, and the two codes differ.
TEST(TlsLink, ARelayInTheMiddleMakesTheCodesDiffer) {
  TlsLink host(IdentityOf(0));
  TlsLink joiner(IdentityOf(1));
  TlsLink relayToHost(IdentityOf(2));
  TlsLink relayToJoiner(IdentityOf(2));
  ASSERT_EQ(host.Listen(0), QString());
  ASSERT_EQ(relayToJoiner.Listen(0), QString());
  QObject::connect(&relayToJoiner, &TlsLink::Received, &relayToHost, &TlsLink::Send);
  QObject::connect(&relayToHost, &TlsLink::Received, &relayToJoiner, &TlsLink::Send);
  QSignalSpy relayUp(&relayToHost, &TlsLink::StreamUp);
  QSignalSpy joinerUp(&joiner, &TlsLink::StreamUp);
  relayToHost.Connect(QStringLiteral("127.0.0.1"), host.ListeningPort());
  joiner.Connect(QStringLiteral("127.0.0.1"), relayToJoiner.ListeningPort());
  ASSERT_TRUE(QTest::qWaitFor([&] { return relayUp.size() == 1 && joinerUp.size() == 1; }, kWaitMs));
  Inbox hostInbox(host);
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.IsUp(); }, kWaitMs));
  joiner.Send("relayed");
  ASSERT_TRUE(QTest::qWaitFor([&] { return hostInbox.got == "relayed"; }, kWaitMs));
  // The same numbers reach both sides through the relay; the certificates cannot.
  const std::string atHost = ShortCode(Text(host.OwnCertificate()), Text(host.PeerCertificate()), "h", "j");
  const std::string atJoiner =
      ShortCode(Text(joiner.PeerCertificate()), Text(joiner.OwnCertificate()), "h", "j");
  EXPECT_NE(atHost, atJoiner);
}

}  // namespace
}  // namespace brinefall
