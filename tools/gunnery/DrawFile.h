#pragma once
// Random sources for the gunnery tool: draws read from a file of numbers, so a run can be replayed
// against another implementation draw for draw, and a counter of the draws a run has taken.

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>

#include "core/Random.h"

namespace brinefall::gunnery {

// Thrown by a draw when the file has no number left.
struct DrawsExhausted {};

// Thrown by a draw when the next token of the file is not a non-negative decimal integer.
struct BadDraw : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A draw with bound n takes the next number x of the stream and yields x mod n. Numbers of any length
// are taken exactly.
class DrawFileRandom final : public RandomSource {
 public:
  DrawFileRandom(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}
  int Random(int n) override;
  // The draws come from the file, so there is nothing to reseed.
  void Randomize() override {}

 private:
  std::istream& in_;
  std::string name_;
  std::uint64_t taken_ = 0;
};

// Counts the draws answered by another source.
class CountingRandom final : public RandomSource {
 public:
  explicit CountingRandom(RandomSource& inner) : inner_(inner) {}
  int Random(int n) override {
    const int value = inner_.Random(n);
    ++draws_;
    return value;
  }
  void Randomize() override { inner_.Randomize(); }
  std::uint64_t Draws() const { return draws_; }

 private:
  RandomSource& inner_;
  std::uint64_t draws_ = 0;
};

}  // namespace brinefall::gunnery
