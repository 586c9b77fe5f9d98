// Any bytes from the other copy, at any point of a game: the session never crashes, refuses a broken
// stream with one end and then takes nothing more; every message the reader accepts reads back to the
// same bytes; the frame reader never holds more than one frame. Parts of the input may be stamped with
// the number the session expects next, so the fuzzer reaches the checks of order, turn and content and
// not only the numbering.
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzFolder.h"
#include "protocol/SessionLink.h"

namespace brinefall::fuzzing {
namespace {

using protocol::Bytes;
using protocol::testing::kHost;
using protocol::testing::kJoiner;
using protocol::testing::SessionLink;

// Brings both honest copies to one of the stages of a game.
void Reach(SessionLink& link, int stage) {
  using protocol::FirstTurnChoice;
  link.Take(kHost, link[kHost].Start());
  link.Take(kJoiner, link[kJoiner].Start());
  if (stage == 0) return;
  link.Flush();
  if (stage == 1) return;
  link.Take(kHost, link[kHost].ConfirmCode(true));
  link.Take(kJoiner, link[kJoiner].ConfirmCode(true));
  link.Flush();
  if (stage == 2) return;
  link.Take(kHost, link[kHost].CommitFleet(protocol::testing::HostFleet(), FirstTurnChoice::Host));
  link.Take(kJoiner, link[kJoiner].CommitFleet(protocol::testing::JoinerFleet(), FirstTurnChoice::Draw));
  link.Flush();
  for (int shot = 0; shot < (stage - 3) * 40 && link.ShootNext(); ++shot) {
  }
}

void RequireRoundTrip(const Bytes& payload) {
  const protocol::DecodeResult decoded = protocol::Decode(payload);
  Require(decoded.Decoded.has_value() != (!decoded.Error.empty() || decoded.OtherVersion.has_value()),
          "a payload is either a message or refused with a reason");
  if (decoded.Decoded)
    Require(protocol::Encode(*decoded.Decoded) == payload, "an accepted message reads back");
}

}  // namespace
}  // namespace brinefall::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brinefall;
  using namespace brinefall::fuzzing;
  FuzzedDataProvider in(data, size);
  SessionLink link;
  std::uint32_t last[2] = {0, 0};
  link.filter = [&last](int from, Bytes& payload) {
    const std::uint32_t number = std::uint32_t{payload[1]} << 24 | std::uint32_t{payload[2]} << 16 |
                                 std::uint32_t{payload[3]} << 8 | payload[4];
    if (number != 0) last[from] = number;
  };
  Reach(link, in.ConsumeIntegralInRange(0, 6));
  const int victim = in.ConsumeBool() ? kHost : kJoiner;
  const int attacker = 1 - victim;

  protocol::FrameReader reader;
  while (in.remaining_bytes() > 0) {
    const int mode = in.ConsumeIntegralInRange(0, 3);
    Bytes chunk = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, 300));
    std::span<const std::uint8_t> rest(chunk);
    Bytes payload;
    while (reader.Take(rest, payload) == protocol::FrameReader::Status::Frame) RequireRoundTrip(payload);
    Require(reader.Pending() <= 4 + protocol::kMaxFrameLength, "the reader holds at most one frame");
    RequireRoundTrip(chunk);
    const bool endedBefore = !link.All<protocol::SessionEnded>(victim).empty();
    if (mode == 0) {
      link.Inject(attacker, chunk);
    } else if (mode == 1 && chunk.size() >= 5) {
      // A payload with the number the victim expects next.
      const std::uint32_t next = ++last[attacker];
      chunk[1] = static_cast<std::uint8_t>(next >> 24);
      chunk[2] = static_cast<std::uint8_t>(next >> 16);
      chunk[3] = static_cast<std::uint8_t>(next >> 8);
      chunk[4] = static_cast<std::uint8_t>(next);
      link.Inject(attacker, protocol::EncodeFrame(chunk));
    } else if (mode == 2) {
      link.clock.now += static_cast<std::int64_t>(chunk.size()) * 100;
      link.Take(victim, link[victim].Tick());
    } else {
      link.Take(victim, chunk.size() % 2 ? link[victim].ConnectionLost() : link[victim].ConnectionRestored());
    }
    const std::size_t events = link.events[victim].size();
    link.Flush();
    if (endedBefore)
      Require(link.events[victim].size() == events, "a session that has ended takes nothing more");
  }
  Require(link.All<protocol::SessionEnded>(victim).size() <= 1, "a session ends once");
  if (!link.All<protocol::PlayedFair>(victim).empty()) {
    const auto ended = link.Last<protocol::SessionEnded>(victim);
    Require(!ended || ended->Reason == protocol::EndReason::Finished, "a game found fair ends as finished");
  }
  return 0;
}
