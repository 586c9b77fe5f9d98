#pragma once
// The one source of every random draw in the game. The order of the draws and their bounds are part of
// the game's behaviour, so everything that draws takes this interface, and tests script the values.

#include <cstdint>
#include <string>

namespace brinefall {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in 0..n-1; n >= 1.
  virtual int Random(int n) = 0;
  // Reseed from the clock.
  virtual void Randomize() = 0;
  // The source's whole state as text, so that a game kept between runs goes on drawing the same
  // numbers; empty for a source that keeps none. Restoring answers whether the text was such a state.
  virtual std::string SavedState() const { return {}; }
  virtual bool RestoreState(const std::string&) { return false; }
};

}  // namespace brinefall
