#include "core/Habits.h"

#include <algorithm>
#include <cmath>

namespace brinefall {
namespace {

// How many fleets of a player without habits each learned share is shrunk towards: a ring's share of
// ships, a cell's share within its ring, a kind's share of ships lying down, and the shares of the
// three ways of touching.
constexpr double kRingPrior = 4.0;
constexpr double kCellPrior = 20.0;
constexpr double kDownPrior = 4.0;
constexpr double kTouchingPrior = 4.0;
// A habit is trusted as far as it stands out of chance: its weight's logarithm counts z² / (z² + this),
// z the departure from a player without habits in standard deviations, so what chance alone would show
// (a z of 1 or 2) counts for little and a plain habit (a z of 10 or more) almost fully. Against
// a player without habits a smaller doubt loses shots, a larger one gains nothing against habits.
constexpr double kDoubt = 25.0;
// The chance of a repeated fleet starts as a quarter repeat in four chances.
constexpr double kRepeatPrior = 0.25;
constexpr double kRepeatChances = 4.0;
// Fleets drawn to measure the mass of the prior.
constexpr int kMassTries = 100000;

// A fleet drawn as the admiral draws on an empty board: each ship evenly among all its places. Answers
// false when two ships overlap or, under the rule, touch.
bool DrawEvenFleet(FleetRandom& random, bool noTouch, FleetCells& fleet, std::array<int, kShipKinds>& place) {
  CellSet taken;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const std::vector<CellSet>& places = ShipPlacements()[kind];
    place[kind] = random.Below(static_cast<int>(places.size()));
    fleet[kind] = places[place[kind]];
    if (!(fleet[kind] & taken).Empty()) return false;
    taken |= fleet[kind];
  }
  return !noTouch || TouchingOf(fleet) == Touching::None;
}

// How a player without habits places, under one rule: each cell's share of fleets with a ship there, and
// the shares of the three ways of touching. Measured once on drawn fleets and averaged over the board's
// eight symmetries.
constexpr int kRings = kBoardSize / 2;

// Which ring of cells a cell lies on: its distance from the nearest edge.
int RingOf(int cell) {
  const int row = cell / kBoardSize;
  const int column = cell % kBoardSize;
  return std::min(std::min(row, kBoardSize - 1 - row), std::min(column, kBoardSize - 1 - column));
}

struct EvenPlacing {
  std::array<double, kCells> CellShare{};
  std::array<double, kTouchingKinds> TouchingShare{};
  // The mean and variance of the number of ship cells on each ring.
  std::array<double, kRings> RingMean{};
  std::array<double, kRings> RingVariance{};

  explicit EvenPlacing(bool noTouch) {
    FleetRandom random(noTouch ? 0x5eedf1ee7ULL : 0x5eedf1ee6ULL);
    std::array<double, kCells> counts{};
    double fleets = 0;
    const int tries = noTouch ? 4000000 : 1000000;
    for (int i = 0; i < tries; ++i) {
      FleetCells fleet;
      std::array<int, kShipKinds> place;
      if (!DrawEvenFleet(random, noTouch, fleet, place)) continue;
      fleets += 1;
      TouchingShare[static_cast<int>(TouchingOf(fleet))] += 1;
      CellSet all;
      for (const CellSet ship : fleet) all |= ship;
      std::array<int, kRings> onRing{};
      for (; !all.Empty(); all = all.WithoutLowest()) {
        counts[all.Lowest()] += 1;
        ++onRing[RingOf(all.Lowest())];
      }
      for (int ring = 0; ring < kRings; ++ring) {
        RingMean[ring] += onRing[ring];
        RingVariance[ring] += onRing[ring] * onRing[ring];
      }
    }
    for (double& share : TouchingShare) share /= fleets;
    for (int ring = 0; ring < kRings; ++ring) {
      RingMean[ring] /= fleets;
      RingVariance[ring] = RingVariance[ring] / fleets - RingMean[ring] * RingMean[ring];
    }
    const int last = kBoardSize - 1;
    for (int row = 0; row < kBoardSize; ++row) {
      for (int column = 0; column < kBoardSize; ++column) {
        const int images[8][2] = {{row, column},
                                  {column, row},
                                  {last - row, column},
                                  {row, last - column},
                                  {last - row, last - column},
                                  {column, last - row},
                                  {last - column, row},
                                  {last - column, last - row}};
        double sum = 0;
        for (const auto& image : images) sum += counts[image[0] * kBoardSize + image[1]];
        CellShare[row * kBoardSize + column] = sum / 8.0 / fleets;
      }
    }
  }
};

const EvenPlacing& EvenPlacingUnder(bool noTouch) {
  static const EvenPlacing touching(false);
  static const EvenPlacing apart(true);
  return noTouch ? apart : touching;
}

// The learned share against a player without habits', as a weight: the ratio of the shrunk share to
// the even one, its logarithm trusted as far as `count` stands out of `expected` with `variance`.
double TrustedWeight(double count, double expected, double variance, double n, double prior) {
  if (n == 0 || expected <= 0) return 1.0;
  const double share = (count + prior * expected / n) / (n + prior);
  const double z2 = (count - expected) * (count - expected) / std::max(variance, 1e-9);
  return std::exp(std::log(share * n / expected) * z2 / (z2 + kDoubt));
}

bool Down(CellSet ship) {
  const int first = ship.Lowest();
  return !(ship & CellSet::Of(first + kBoardSize)).Empty();
}

}  // namespace

PlacementHabits::PlacementHabits(std::span<const FleetCells> all, bool noTouch) : noTouch_(noTouch) {
  const std::span<const FleetCells> fleets =
      all.size() > kMostLearnedFleets ? all.last(kMostLearnedFleets) : all;
  seen_.assign(fleets.begin(), fleets.end());
  const EvenPlacing& even = EvenPlacingUnder(noTouch);
  const double n = static_cast<double>(fleets.size());
  std::array<double, kCells> cellCounts{};
  std::array<double, kShipKinds> downCounts{};
  std::array<double, kTouchingKinds> touchingCounts{};
  int repeats = 0;
  for (std::size_t i = 0; i < fleets.size(); ++i) {
    const FleetCells& fleet = fleets[i];
    for (std::size_t j = 0; j < i; ++j) {
      if (fleets[j] == fleet) {
        ++repeats;
        break;
      }
    }
    touchingCounts[static_cast<int>(TouchingOf(fleet))] += 1;
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      if (Down(fleet[kind])) downCounts[kind] += 1;
      for (CellSet c = fleet[kind]; !c.Empty(); c = c.WithoutLowest()) cellCounts[c.Lowest()] += 1;
    }
  }
  // Each ring of cells first, then each cell within its ring.
  std::array<double, kRings> ringCounts{};
  for (int cell = 0; cell < kCells; ++cell) ringCounts[RingOf(cell)] += cellCounts[cell];
  std::array<double, kRings> ringWeights;
  for (int ring = 0; ring < kRings; ++ring) {
    ringWeights[ring] =
        TrustedWeight(ringCounts[ring], n * even.RingMean[ring], n * even.RingVariance[ring], n, kRingPrior);
  }
  std::array<double, kCells> cellWeights;
  for (int cell = 0; cell < kCells; ++cell) {
    const double ringWeight = ringWeights[RingOf(cell)];
    const double share = std::min(even.CellShare[cell] * ringWeight, 0.999);
    cellWeights[cell] = share / even.CellShare[cell] *
                        TrustedWeight(cellCounts[cell], n * share, n * share * (1 - share), n, kCellPrior);
  }
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const double down = TrustedWeight(downCounts[kind], n / 2, n / 4, n, kDownPrior);
    const double across = TrustedWeight(n - downCounts[kind], n / 2, n / 4, n, kDownPrior);
    for (const CellSet ship : ShipPlacements()[kind]) {
      double weight = Down(ship) ? down : across;
      for (CellSet c = ship; !c.Empty(); c = c.WithoutLowest()) weight *= cellWeights[c.Lowest()];
      placeWeights_[kind].push_back(weight);
    }
  }
  for (int t = 0; t < kTouchingKinds; ++t) {
    const double p = even.TouchingShare[t];
    if (p == 0) continue;
    touchingWeights_[t] = TrustedWeight(touchingCounts[t], n * p, n * p * (1 - p), n, kTouchingPrior);
  }
  if (!fleets.empty()) repeat_ = (repeats + kRepeatPrior) / (n - 1 + kRepeatChances);

  FleetRandom random(0x6d617373ULL);
  double weights = 0;
  double ways = 1;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind)
    ways *= static_cast<double>(ShipPlacements()[kind].size());
  for (int i = 0; i < kMassTries; ++i) {
    FleetCells fleet;
    std::array<int, kShipKinds> place;
    if (!DrawEvenFleet(random, noTouch, fleet, place)) continue;
    double weight = TouchingWeight(TouchingOf(fleet));
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) weight *= placeWeights_[kind][place[kind]];
    weights += weight;
  }
  mass_ = ways * weights / kMassTries;
}

}  // namespace brinefall
