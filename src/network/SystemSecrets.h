#pragma once
// What a network game's session is given on a real computer: secrets from the system's cryptographic
// generator and time from the steady clock.

#include "protocol/SecureRandom.h"
#include "protocol/SessionClock.h"

namespace brinefall {

class SystemRandom : public protocol::SecureRandom {
 public:
  // getrandom(2); it blocks only until the system's generator has been seeded once after boot.
  void Fill(std::span<std::uint8_t> bytes) override;
};

class SteadySessionClock : public protocol::SessionClock {
 public:
  std::int64_t NowMs() override;
};

}  // namespace brinefall
