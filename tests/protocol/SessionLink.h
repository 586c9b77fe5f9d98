#pragma once
// Two sessions joined by a wire in memory: what one side sends is delivered to the other when the test
// flushes, every frame can be read, rewritten or held back on its way (a scripted hostile peer), and
// both share a clock the test moves by hand.

#include <functional>
#include <optional>
#include <vector>

#include "protocol/Session.h"
#include "support/Fakes.h"

namespace brinefall::protocol::testing {

// Counts up from a seed, so each side's secrets differ and every run repeats.
class CountingRandom : public SecureRandom {
 public:
  explicit CountingRandom(std::uint8_t seed) : next_(seed) {}
  void Fill(std::span<std::uint8_t> bytes) override {
    for (std::uint8_t& byte : bytes) byte = next_++;
  }

 private:
  std::uint8_t next_;
};

class ManualClock : public SessionClock {
 public:
  std::int64_t now = 100000;
  std::int64_t NowMs() override { return now; }
};

inline constexpr int kHost = 0;
inline constexpr int kJoiner = 1;

// Two fleets that obey the placement rules.
inline FleetSpans HostFleet() {
  return {{{0, 0, kHorizontal},
           {2, 0, kHorizontal},
           {4, 0, kHorizontal},
           {6, 0, kHorizontal},
           {8, 0, kHorizontal}}};
}
inline FleetSpans JoinerFleet() {
  return {
      {{0, 9, kVertical}, {5, 5, kVertical}, {0, 0, kHorizontal}, {9, 0, kHorizontal}, {3, 2, kVertical}}};
}

class SessionLink {
 public:
  SessionLink()
      : sides_{Session(Role::Host, {"Hanna", "Captain", "Norway"}, randoms_[0], clock,
                       brinefall::testing::kEnglish),
               Session(Role::Joiner, {"Jonas", "Cadet", "Chile"}, randoms_[1], clock,
                       brinefall::testing::kEnglish)} {}

  ManualClock clock;
  std::vector<Event> events[2];
  bool closed[2] = {false, false};
  // Sees every frame's payload sent by `from` before it is delivered; may change it, or clear it to hold
  // the frame back.
  std::function<void(int from, Bytes& payload)> filter;

  Session& operator[](int side) { return sides_[side]; }

  // A call's answer from `side`: its events kept, its bytes on their way to the other side.
  void Take(int side, Steps steps) {
    events[side].insert(events[side].end(), steps.Events.begin(), steps.Events.end());
    if (steps.CloseStream) closed[side] = true;
    std::span<const std::uint8_t> rest(steps.Outgoing);
    Bytes payload;
    FrameReader reader;
    while (reader.Take(rest, payload) == FrameReader::Status::Frame) {
      if (filter) filter(side, payload);
      if (payload.empty()) continue;
      const Bytes frame = EncodeFrame(payload);
      wire_[1 - side].insert(wire_[1 - side].end(), frame.begin(), frame.end());
    }
  }
  // Raw bytes from `from` straight onto the wire, past the filter.
  void Inject(int from, const Bytes& bytes) {
    wire_[1 - from].insert(wire_[1 - from].end(), bytes.begin(), bytes.end());
  }
  // Delivers everything on the wire, and what the answers send, until the wire is quiet.
  void Flush() {
    for (int round = 0; round < 1000 && (!wire_[0].empty() || !wire_[1].empty()); ++round)
      for (int side : {kHost, kJoiner}) {
        if (wire_[side].empty()) continue;
        const Bytes bytes = std::move(wire_[side]);
        wire_[side].clear();
        Take(side, sides_[side].Receive(bytes));
      }
  }
  // Loses whatever is on the wire, as a broken connection does.
  void CutWire() {
    wire_[0].clear();
    wire_[1].clear();
  }

  // Both hellos, both codes confirmed, both fleets committed with the host's choice.
  void StartGame(FirstTurnChoice first = FirstTurnChoice::Draw) {
    Take(kHost, sides_[kHost].Start());
    Take(kJoiner, sides_[kJoiner].Start());
    Flush();
    Take(kHost, sides_[kHost].ConfirmCode(true));
    Take(kJoiner, sides_[kJoiner].ConfirmCode(true));
    Flush();
    Take(kHost, sides_[kHost].CommitFleet(HostFleet(), first));
    Take(kJoiner, sides_[kJoiner].CommitFleet(JoinerFleet(), FirstTurnChoice::Draw));
    Flush();
  }

  // The side whose turn it is fires at its next cell, row by row from the top left, a second after the
  // last shot (a player's pace).
  bool ShootNext() {
    clock.now += 1000;
    for (int side : {kHost, kJoiner}) {
      if (!sides_[side].LocalTurn()) continue;
      const int cell = nextCell_[side]++;
      Take(side, sides_[side].Shoot(cell / kBoardSize, cell % kBoardSize));
      Flush();
      return true;
    }
    return false;
  }

  template <typename T>
  std::vector<T> All(int side) const {
    std::vector<T> found;
    for (const Event& event : events[side])
      if (const T* e = std::get_if<T>(&event)) found.push_back(*e);
    return found;
  }
  template <typename T>
  std::optional<T> Last(int side) const {
    const std::vector<T> found = All<T>(side);
    if (found.empty()) return std::nullopt;
    return found.back();
  }

 private:
  CountingRandom randoms_[2] = {CountingRandom(1), CountingRandom(101)};
  Session sides_[2];
  Bytes wire_[2];  // bytes on their way to each side
  int nextCell_[2] = {0, 0};
};

}  // namespace brinefall::protocol::testing
