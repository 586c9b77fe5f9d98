#pragma once
// The game's real random source: xoshiro256** (seeded through splitmix64), with bounded draws that
// carry no modulo bias. Fast enough that the computer's gunnery can be measured over millions of games.

#include <array>
#include <cstdint>

#include "core/Random.h"

namespace brinefall {

class StdRandom final : public RandomSource {
 public:
  // Seeded from the clock.
  StdRandom();
  explicit StdRandom(std::uint64_t seed);

  int Random(int n) override;
  void Randomize() override;
  void Seed(std::uint64_t seed);
  // Four words of 16 hexadecimal digits.
  std::string SavedState() const override;
  bool RestoreState(const std::string& text) override;

 private:
  std::uint64_t Next();

  std::array<std::uint64_t, 4> state_{};
};

}  // namespace brinefall
