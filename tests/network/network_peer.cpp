// One copy of a network game without a window, for the tests that run two copies as two machines:
//   network_peer host PORT NAME PAUSE_MS      listens on PORT of every address
//   network_peer join ADDRESS PORT NAME PAUSE_MS [lie]
// With `lie` the copy cheats: its first answer "hit" goes out as "miss", as a copy changed to hide its
// ships would do; the other copy must catch it.
// It plays by script (ScriptedPlayer.h), prints every event with the wall-clock time, and exits 0 after a
// game played out and found fair, 1 after any other end, 2 when nothing ended within three minutes.

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "network/Identity.h"
#include "network/ScriptedPlayer.h"
#include "network/SystemSecrets.h"
#include "network/TlsLink.h"

using namespace brinefall;

namespace {

constexpr int kGiveUpMs = 180000;

// Every ship of the host's fleet lies across its own even row; the joiner's stand down odd columns.
FleetSpans FleetOf(protocol::Role role) {
  FleetSpans fleet{};
  for (int kind = 0; kind < kShipKinds; ++kind)
    fleet[kind] = role == protocol::Role::Host ? ShipSpan{2 * kind, 0, kHorizontal}
                                               : ShipSpan{0, 2 * kind + 1, kVertical};
  return fleet;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const bool host = argc == 5 && std::strcmp(argv[1], "host") == 0;
  const bool join = (argc == 6 || argc == 7) && std::strcmp(argv[1], "join") == 0;
  const bool lie = argc == 7 && std::strcmp(argv[6], "lie") == 0;
  if (!host && !join) {
    std::fprintf(stderr,
                 "usage: network_peer host PORT NAME PAUSE_MS | join ADDRESS PORT NAME PAUSE_MS [lie]\n");
    return 2;
  }
  const auto identity = MakeNetworkIdentity();
  if (!identity) return 2;
  TlsLink link(*identity);
  SystemRandom random;
  EnglishWording english;
  SteadySessionClock clock;
  SessionDriver driver(link, random, clock, english);
  const protocol::Role role = host ? protocol::Role::Host : protocol::Role::Joiner;
  testing::ScriptedPlayer player(argv[host ? 3 : 4], FleetOf(role), driver, std::atoi(argv[host ? 4 : 5]),
                                 true);
  bool lied = false;
  if (lie)
    player.rewrite = [&lied](protocol::Bytes& bytes) {
      // Frames: a 4-byte length, then the message: type, number (4 bytes), row, column, result, kind.
      for (std::size_t at = 0; at + 4 <= bytes.size() && !lied;) {
        const std::size_t length = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                                   (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        std::uint8_t* message = bytes.data() + at + 4;
        if (length == 9 && message[0] == 7 && message[7] == 'H') {
          message[7] = 'M';
          lied = true;
        }
        at += 4 + length;
      }
    };
  player.Begin(role);
  if (host) {
    const QString error = link.Listen(static_cast<quint16>(std::atoi(argv[2])));
    if (!error.isEmpty()) {
      std::fprintf(stderr, "cannot listen: %s\n", qPrintable(error));
      return 2;
    }
  } else {
    link.Connect(QString::fromLocal8Bit(argv[2]), static_cast<quint16>(std::atoi(argv[3])));
  }
  QTimer check;
  // A fair end is left a moment, so the last bytes reach the other copy before the link closes.
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (player.fairWin)
      QTimer::singleShot(500, [&] { app.exit(0); });
    else if (player.ended && player.ended->Reason != protocol::EndReason::Finished)
      app.exit(1);
  });
  check.start(50);
  QTimer::singleShot(kGiveUpMs, [&] { app.exit(2); });
  return app.exec();
}
