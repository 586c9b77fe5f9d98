#pragma once
// A RandomSource for tests that answers from a script, so a test states exactly which draws the code
// under test makes, in which order and with which bounds. A draw the script does not expect, or a
// bound other than the scripted one, fails the test; a draw past the end of the script also throws
// ScriptedRandom::Exhausted, so a loop that keeps drawing cannot hang the test.
//
//   ScriptedRandom r({{5, 2}, {3, 0}});         // bound 5 answers 2, then bound 3 answers 0
//   auto any = ScriptedRandom::AnyBound({7, 0}); // answers 7, then 0, whatever the bound (each < bound)

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/Random.h"

namespace brinefall::testing {

class ScriptedRandom : public RandomSource {
 public:
  struct Draw {
    int bound;  // 0 in AnyBound scripts: any bound is accepted
    int value;
  };
  struct Exhausted : std::runtime_error {
    Exhausted() : std::runtime_error("scripted draws exhausted") {}
  };

  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<Draw> script) : script_(script) {}
  explicit ScriptedRandom(std::vector<Draw> script) : script_(std::move(script)) {}

  static ScriptedRandom AnyBound(std::initializer_list<int> values) {
    std::vector<Draw> script;
    for (int value : values) script.push_back({0, value});
    return ScriptedRandom(std::move(script));
  }

  // Appends draws to the script.
  void Expect(std::initializer_list<Draw> draws) { script_.insert(script_.end(), draws); }

  int Random(int n) override {
    bounds_.push_back(n);
    if (next_ >= script_.size()) {
      ADD_FAILURE() << "unexpected draw #" << bounds_.size() << " with bound " << n
                    << " after the script ended";
      throw Exhausted();
    }
    const Draw& draw = script_[next_++];
    if (draw.bound != 0 && draw.bound != n) {
      ADD_FAILURE() << "draw #" << bounds_.size() << ": bound " << n << ", the script expects " << draw.bound;
    }
    if (draw.value < 0 || draw.value >= n) {
      ADD_FAILURE() << "draw #" << bounds_.size() << ": scripted value " << draw.value << " is outside 0.."
                    << n - 1;
      return 0;
    }
    return draw.value;
  }

  void Randomize() override { ++randomizeCalls_; }

  std::size_t Remaining() const { return script_.size() - next_; }
  // The bounds of every draw made so far, in order.
  const std::vector<int>& Bounds() const { return bounds_; }
  int RandomizeCalls() const { return randomizeCalls_; }

 private:
  std::vector<Draw> script_;
  std::size_t next_ = 0;
  std::vector<int> bounds_;
  int randomizeCalls_ = 0;
};

}  // namespace brinefall::testing
