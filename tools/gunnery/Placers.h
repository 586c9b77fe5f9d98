#pragma once
// Players with placing habits, for measuring the levels against them: each draws one player's fleets
// one after another.
//   uniform     every legal fleet alike
//   no-side     as uniform, but no two ships side by side (corners may touch)
//   no-touch    as uniform, but no two ships touch at all
//   edge        leans to the board's edges: a ship wholly on the outer ring weighs 6, partly on it 2
//   habit       edge, and never lets ships touch
//   favourites  always one of three favourite layouts of the player's own, each as often
// Under the rule that ships may not touch, every placer's fleet obeys it (it is drawn again).

#include <array>
#include <optional>
#include <string>

#include "core/ComputerPlacement.h"
#include "core/StdRandom.h"

namespace brinefall::gunnery {

enum class PlacerKind { Uniform, NoSide, NoTouch, Edge, Habit, Favourites };

std::optional<PlacerKind> PlacerNamed(const std::string& name);
const char* NameOfPlacer(PlacerKind kind);

class Placer {
 public:
  // The player's draws come from `seed` alone.
  Placer(PlacerKind kind, bool noTouchRule, std::uint64_t seed);
  FleetSpans NextFleet();

 private:
  FleetSpans Draw();

  PlacerKind kind_;
  bool noTouchRule_;
  StdRandom random_;
  std::array<FleetSpans, 3> favourites_{};
};

}  // namespace brinefall::gunnery
