#pragma once
// One game of the computer's gunnery as the gunnery tool plays it: the human fleet (given, or drawn
// exactly as the computer draws its own), the computer's placement, then computer shots until all 17
// cells of the human fleet are hit. No greeting and no reactions: those draws belong to the window.

#include "core/ComputerPlacement.h"
#include "core/Random.h"
#include "core/Targeting.h"

namespace brinefall::gunnery {

// Told each step as soon as it is known, for the tool's trace.
class GameObserver {
 public:
  virtual ~GameObserver() = default;
  virtual void HumanFleetPlaced(const FleetSpans& fleet) = 0;
  virtual void ComputerFleetPlaced(const FleetSpans& fleet) = 0;
  virtual void ShotFired(const ComputerShotResult& shot) = 0;
};

// Writes the fleet onto an empty grid.
void LayFleet(BoardGrid& grid, const FleetSpans& fleet);

// The human's ShipTable for the fleet as at a game's start: a vertical ship's anchor is its last cell.
ShipTable GameStartTable(const FleetSpans& fleet);

// Plays one game and gives the number of computer shots. `humanFleet` null: drawn at random (under the
// computer's rule that no two ships touch, when it is in play). `observer` may be null.
int PlayGunneryGame(const FleetSpans* humanFleet, ComputerOpponent& computer, RandomSource& random,
                    GameObserver* observer);

}  // namespace brinefall::gunnery
