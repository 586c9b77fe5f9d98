#pragma once
// What the placement dialog's Random button has laid: it lays every ship that is neither on the grid nor
// laid there by hand, and lays again the ships it laid before that still lie where it laid them. A ship
// taken up by hand is the player's from then on.

#include <array>
#include <vector>

#include "core/Board.h"
#include "core/Random.h"
#include "setup/PlacementRules.h"

namespace brinefall {

class RandomLaying {
 public:
  // A new opening: nothing laid at random.
  void Reset() { laid_ = {}; }
  void TakenByHand(ShipKind kind) { laid_[kind] = false; }
  // Lays the ships Random is for and answers them; none when all five lie where the player laid them, or
  // when under the rule that ships may not touch those left no room for the others (nothing changes).
  std::vector<ShipKind> Lay(FleetPlacement& placement, const ShipTable& ships, RandomSource& random);

 private:
  std::array<bool, kShipKinds> laid_{};
};

}  // namespace brinefall
