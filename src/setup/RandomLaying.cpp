/*
 * Gathers the ships Random may move, has FleetPlacement lay them and remembers them for the next
 * call.
 */
#include "setup/RandomLaying.h"

namespace brinefall {

std::vector<ShipKind> RandomLaying::Lay(FleetPlacement& placement, const ShipTable& ships,
                                        RandomSource& random) {
  std::vector<ShipKind> kinds;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    if (!ships[kind].Placed || laid_[kind]) kinds.push_back(kind);
  }
  if (kinds.empty() || !placement.PlaceAtRandom(kinds, random)) return {};
  // Marked only after success, so a failed laying leaves the marks as they were.
  for (const ShipKind kind : kinds) laid_[kind] = true;
  return kinds;
}

}  // namespace brinefall
