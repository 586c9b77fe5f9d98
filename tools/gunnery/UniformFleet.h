#pragma once
// A human fleet drawn evenly among all legal fleets: every ship anywhere on the board, across or down,
// ships may touch but not overlap. The measure the levels' strength is quoted against (the game's own
// drawing of a fleet is not even: it favours some places).

#include <functional>

#include "core/ComputerPlacement.h"
#include "core/Random.h"

namespace brinefall::gunnery {

// A ship's place drawn evenly among its places on the board: across or down, then where.
ShipSpan UniformSpan(RandomSource& random, int length);

// Each ship's place drawn by drawSpan (given the ship's length), the whole fleet drawn again until no two
// ships overlap.
FleetSpans FleetOfSpans(const std::function<ShipSpan(int length)>& drawSpan);

// Each ship drawn evenly among its places, the whole fleet drawn again until no two ships overlap:
// every legal fleet is then equally likely.
FleetSpans UniformFleet(RandomSource& random);

}  // namespace brinefall::gunnery
