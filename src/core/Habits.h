#pragma once
// What the sixth level learns of how one player lays out a fleet, from the fleets of that player's
// finished games (each shown at GAME OVER). Three habits are learned, each shrunk towards how a player
// without habits would place, so that a habit seen in few games counts for little: how often each cell
// holds a ship, how often each kind of ship lies down rather than across, and whether the ships touch
// (side by side, only at corners, or not at all). Besides, the player may lay one of the fleets seen
// before once more; how likely that is is learned from how often it happened.
//
// A fleet's prior weight is the product of its ships' place weights and the weight of how its ships
// touch, 1 for every fleet when nothing has been learned.

#include <array>
#include <span>
#include <vector>

#include "core/CellSet.h"

namespace brinefall {

// The most fleets learned from: the last ones, so an old habit given up fades.
inline constexpr int kMostLearnedFleets = 300;

class PlacementHabits {
 public:
  // Nothing learned: every legal fleet is as likely as any other.
  PlacementHabits() = default;
  // Learned from `fleets`, oldest first (the last kMostLearnedFleets of them), for a game under the rule
  // `noTouch` that no two ships touch.
  PlacementHabits(std::span<const FleetCells> fleets, bool noTouch);

  int Games() const { return static_cast<int>(seen_.size()); }
  bool Learned() const { return !seen_.empty(); }
  bool NoTouch() const { return noTouch_; }

  // The weight of each place of a kind of ship, in ShipPlacements() order.
  const std::vector<double>& PlaceWeights(ShipKind kind) const { return placeWeights_[kind]; }
  double TouchingWeight(Touching touching) const { return touchingWeights_[static_cast<int>(touching)]; }

  // The fleets learned from, and the chance that the next fleet is one of them again (each of the seen
  // fleets as likely), else a fleet drawn by the weights above.
  const std::vector<FleetCells>& Seen() const { return seen_; }
  double Repeat() const { return repeat_; }
  // The sum of the prior weights of every legal fleet (under the rule), estimated.
  double Mass() const { return mass_; }

 private:
  bool noTouch_ = false;
  std::array<std::vector<double>, kShipKinds> placeWeights_;
  std::array<double, kTouchingKinds> touchingWeights_{1.0, 1.0, 1.0};
  std::vector<FleetCells> seen_;
  double repeat_ = 0.0;
  double mass_ = 0.0;
};

}  // namespace brinefall
