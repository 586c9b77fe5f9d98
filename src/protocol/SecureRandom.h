#pragma once
// The source of the secrets a network game needs (the salt of a fleet commitment, the nonces, the
// first-turn draw). The program fills it from the system's cryptographic generator; tests script it, so a
// whole session replays byte for byte.

#include <cstdint>
#include <span>

namespace brinefall::protocol {

class SecureRandom {
 public:
  virtual ~SecureRandom() = default;
  // Fills every byte of `bytes` with unpredictable values.
  virtual void Fill(std::span<std::uint8_t> bytes) = 0;
};

}  // namespace brinefall::protocol
