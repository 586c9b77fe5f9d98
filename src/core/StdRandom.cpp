#include "core/StdRandom.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace brinefall {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

std::uint64_t ClockSeed() {
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(steady) << 32);
}

}  // namespace

StdRandom::StdRandom() {
  Randomize();
}

StdRandom::StdRandom(std::uint64_t seed) {
  Seed(seed);
}

void StdRandom::Seed(std::uint64_t seed) {
  // splitmix64 never yields four zero words, the one state xoshiro cannot leave.
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

void StdRandom::Randomize() {
  Seed(ClockSeed());
}

std::string StdRandom::SavedState() const {
  std::string text;
  for (const std::uint64_t word : state_) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(word));
    text += (text.empty() ? "" : " ") + std::string(hex);
  }
  return text;
}

bool StdRandom::RestoreState(const std::string& text) {
  std::array<std::uint64_t, 4> words{};
  if (text.size() != 4 * 17 - 1) return false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char* begin = text.data() + 17 * i;
    if (i > 0 && begin[-1] != ' ') return false;
    if (std::from_chars(begin, begin + 16, words[i], 16).ptr != begin + 16) return false;
  }
  // The one state xoshiro never leaves is never taken.
  if (words == std::array<std::uint64_t, 4>{}) return false;
  state_ = words;
  return true;
}

std::uint64_t StdRandom::Next() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int StdRandom::Random(int n) {
  // Lemire's multiply-and-shift: the low half of the product rejects the few values that would make
  // some results more likely than others.
  const auto bound = static_cast<std::uint32_t>(n);
  std::uint64_t product = (Next() >> 32) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = -bound % bound;
    while (low < threshold) {
      product = (Next() >> 32) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

}  // namespace brinefall
