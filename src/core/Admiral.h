#pragma once
// The computer's fifth and sixth levels, the admiral: it fires where a ship is most likely, over every
// fleet that fits what the game has told it, and never looks at the hidden board. What it has been told (each
// shot's result, and which ship a sinking shot sank) is its whole memory, the AdmiralLog; each shot is
// chosen from that log alone, by weighing fleets drawn at random among those consistent with it.
// Cells are 0-based, index row * 10 + column.

#include <array>

#include "core/Board.h"
#include "core/CellSet.h"
#include "core/Random.h"

namespace brinefall {

class PlacementHabits;

// One sinking as the game reported it: the ship's kind, the cell of the shot that sank it, and every
// cell hit up to and including that shot (the sunk ship lies on those).
struct AdmiralSinking {
  ShipKind Kind = 0;
  int Row = 0;
  int Column = 0;
  CellSet HitsThen;
  friend bool operator==(const AdmiralSinking&, const AdmiralSinking&) = default;
};

struct AdmiralLog {
  CellSet Misses;
  CellSet Hits;  // every hit, sunk ships' cells too
  std::array<AdmiralSinking, kShipKinds> Sinkings{};
  int SinkingCount = 0;

  // `sunkKind` is the kind the game named when `result` is 'S', and is not read otherwise.
  void Record(int row, int column, ShotResult result, ShipKind sunkKind);
  bool Fired(int row, int column) const { return (Misses | Hits).Has(row * kBoardSize + column); }
  friend bool operator==(const AdmiralLog&, const AdmiralLog&) = default;
};

// What the admiral knows besides the log: whether the rule that no two ships touch is in play (a fleet
// that breaks it has no weight), and at level 6 what it has learned of how this player places (null at
// level 5, and a level 6 that has learned nothing plays exactly as level 5).
struct AdmiralKnowledge {
  bool NoTouch = false;
  const PlacementHabits* Habits = nullptr;
};

struct AdmiralCell {
  int Row = 0;
  int Column = 0;
  friend bool operator==(const AdmiralCell&, const AdmiralCell&) = default;
};

// How strongly the admiral weighs each cell not yet fired at: the weight, over the consistent fleets it
// drew (each by its prior weight), of those with a ship there. Cells fired at are 0.
using CellWeights = std::array<double, kBoardSize * kBoardSize>;
CellWeights AdmiralWeights(const AdmiralLog& log, RandomSource& random, const AdmiralKnowledge& knows = {});

// The cell to fire at next: one not fired at, the most likely to hold a ship (while hunting, cells on the
// lattice of the shortest ship afloat a little favoured), or in the hunt for the last ship afloat the
// cell that sinks it in the fewest shots on average. Two draws from `random`, none for the last ship's
// hunt.
AdmiralCell ChooseAdmiralShot(const AdmiralLog& log, RandomSource& random,
                              const AdmiralKnowledge& knows = {});

}  // namespace brinefall
