#include "core/Admiral.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace brinefall {
namespace {

constexpr int kCells = kBoardSize * kBoardSize;
// Fleets tried per shot. A try costs from a few tens of nanoseconds (hunting) to a third of a microsecond
// (five hits to explain); more tries than this make the admiral no stronger over 10,000 games.
constexpr int kTries = 8000;
// While hunting, the weight of a cell on the lattice of the shortest ship afloat (row + column a multiple
// of its length) counts this much more: such cells cover every place left to that ship with the fewest
// shots, so the hunt leaves no gaps where it could hide to the end. Worth about 0.4 shots a game (0.3
// beats 0.2 by a few hundredths since the last ship's hunt is planned on its own, LastShipPlan).
constexpr double kLatticeBonus = 0.3;

constexpr CellSet kBoard = CellSet::First(kCells);

// Every way each kind of ship can lie on the board.
struct PlacementTable {
  std::array<std::vector<CellSet>, kShipKinds> OfKind;
  PlacementTable() {
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      const int length = LengthOfKind(kind);
      for (int row = 0; row < kBoardSize; ++row) {
        for (int first = 0; first + length <= kBoardSize; ++first) {
          CellSet across;
          CellSet down;
          for (int i = 0; i < length; ++i) {
            across |= CellBit(row, first + i);
            down |= CellBit(first + i, row);
          }
          OfKind[kind].push_back(across);
          OfKind[kind].push_back(down);
        }
      }
    }
  }
};

const PlacementTable& Placements() {
  static const PlacementTable table;
  return table;
}

// The admiral's own fast generator, seeded from the game's random source at every shot, so a game is
// still fixed by the game's seed while the many draws of a shot cost next to nothing.
class ShotRandom {
 public:
  explicit ShotRandom(std::uint64_t seed) : state_(seed) {}
  // The high word of the 128-bit product of a draw and n, in two 64-bit steps: n < 2^31, so neither
  // step overflows and no bit of the result is lost.
  int Below(int n) {
    const std::uint64_t x = Next();
    const auto m = static_cast<std::uint64_t>(n);
    return static_cast<int>(((x >> 32) * m + ((x & 0xffffffffULL) * m >> 32)) >> 32);
  }

 private:
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

// Where each kind of ship lies in one drawn fleet.
using FleetCells = std::array<CellSet, kShipKinds>;

struct KindPlacement {
  CellSet Cells;
  ShipKind Kind;
};

// What one shot's drawing of fleets needs, worked out once from the log.
struct FleetSpace {
  unsigned AfloatKinds = 0;  // bit per kind not yet sunk
  // Per afloat kind, the placements on water not yet fired at: the ships that cover no hit.
  std::array<std::vector<CellSet>, kShipKinds> OnOpenWater;
  // Per hit cell, every afloat ship that could cover it: on no miss, and not wholly on hits (it would
  // have been reported sunk).
  std::array<std::vector<KindPlacement>, kCells> Covering;
  // Per sinking, in the log's order, where the sunk ship may lie.
  std::array<std::vector<CellSet>, kShipKinds> Sunk;
  int SinkingCount = 0;
};

FleetSpace SpaceOf(const AdmiralLog& log) {
  const PlacementTable& table = Placements();
  FleetSpace space;
  space.SinkingCount = log.SinkingCount;
  space.AfloatKinds = (1u << kShipKinds) - 1;
  for (int s = 0; s < log.SinkingCount; ++s) {
    const AdmiralSinking& sinking = log.Sinkings[s];
    space.AfloatKinds &= ~(1u << sinking.Kind);
    const CellSet sinkCell = CellBit(sinking.Row, sinking.Column);
    for (const CellSet cells : table.OfKind[sinking.Kind]) {
      if (!(cells & sinkCell).Empty() && (cells & ~sinking.HitsThen).Empty()) space.Sunk[s].push_back(cells);
    }
  }
  const CellSet fired = log.Misses | log.Hits;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    if ((space.AfloatKinds >> kind & 1) == 0) continue;
    for (const CellSet cells : table.OfKind[kind]) {
      if ((cells & fired).Empty()) {
        space.OnOpenWater[kind].push_back(cells);
      } else if ((cells & log.Misses).Empty() && !(cells & ~log.Hits).Empty()) {
        for (CellSet hits = cells & log.Hits; !hits.Empty(); hits = hits.WithoutLowest()) {
          space.Covering[hits.Lowest()].push_back({cells, kind});
        }
      }
    }
  }
  return space;
}

// Draws one fleet: the sunk ships among their places, then, hit by hit in cell order, a ship over each
// hit not yet covered, then the other ships on open water. Returns its weight, 0 when the fleet breaks a
// rule. The weight is the product of the number of choices at every step, the inverse of the odds of
// drawing this fleet, so that over many draws every consistent fleet counts the same.
double DrawFleet(const FleetSpace& space, const AdmiralLog& log, ShotRandom& random, FleetCells& fleet) {
  CellSet taken;
  double weight = 1.0;
  CellSet choices[kShipKinds * 2 * kBoardSize];
  for (int s = 0; s < space.SinkingCount; ++s) {
    int count = 0;
    for (const CellSet cells : space.Sunk[s]) {
      if ((cells & taken).Empty()) choices[count++] = cells;
    }
    if (count == 0) return 0.0;
    const CellSet chosen = choices[random.Below(count)];
    fleet[log.Sinkings[s].Kind] = chosen;
    taken |= chosen;
    weight *= count;
  }
  unsigned afloat = space.AfloatKinds;
  KindPlacement covers[kShipKinds * 2 * kBoardSize];
  for (CellSet bare = log.Hits & ~taken; !bare.Empty();) {
    int count = 0;
    for (const KindPlacement& option : space.Covering[bare.Lowest()]) {
      if ((afloat >> option.Kind & 1) != 0 && (option.Cells & taken).Empty()) covers[count++] = option;
    }
    if (count == 0) return 0.0;
    const KindPlacement& chosen = covers[random.Below(count)];
    taken |= chosen.Cells;
    fleet[chosen.Kind] = chosen.Cells;
    afloat &= ~(1u << chosen.Kind);
    bare &= ~chosen.Cells;
    weight *= count;
  }
  for (; afloat != 0; afloat &= afloat - 1) {
    const ShipKind kind = std::countr_zero(afloat);
    const std::vector<CellSet>& open = space.OnOpenWater[kind];
    if (open.empty()) return 0.0;
    const CellSet cells = open[random.Below(static_cast<int>(open.size()))];
    if (!(cells & taken).Empty()) return 0.0;
    taken |= cells;
    fleet[kind] = cells;
    weight *= static_cast<double>(open.size());
  }
  return weight;
}

// When no consistent fleet turned up among the draws: each ship on its own, any place on no miss, a place
// over hits counting far more.
CellWeights LoneShipWeights(const AdmiralLog& log) {
  CellWeights weights{};
  const CellSet open = kBoard & ~(log.Misses | log.Hits);
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    for (const CellSet cells : Placements().OfKind[kind]) {
      if (!(cells & log.Misses).Empty()) continue;
      const double weight = 1.0 + 100.0 * (cells & log.Hits).Count();
      for (CellSet c = cells & open; !c.Empty(); c = c.WithoutLowest()) weights[c.Lowest()] += weight;
    }
  }
  return weights;
}

// The hunt for the last ship afloat, planned exactly. With every hit in a sunk ship, the last ship lies
// evenly on any of its places on open water, whatever the sunk ships' places, so these few places are
// the whole posterior. Each of the three cells most places cover is scored by the expected shots to
// sink the ship when it is fired at first and the ship is then worked greedily (always the cell most
// places cover), counted exactly over every place; the cheapest is fired at. Greedy firing alone
// misses the cells whose misses leave the ship fewest places, or whose hits leave it fewest ways on.
class LastShipPlan {
 public:
  static constexpr int kMaxPlaces = 192;  // a Destroyer has 180 on the whole board
  // The cells most places cover that are worth counting out: more are worth nothing over 10,000 games.
  static constexpr int kPlannedCells = 3;
  using Places = std::array<std::uint64_t, kMaxPlaces / 64>;

  LastShipPlan(ShipKind kind, CellSet open) {
    for (const CellSet cells : Placements().OfKind[kind]) {
      if (!(cells & ~open).Empty()) continue;
      const int index = static_cast<int>(places_.size());
      places_.push_back(cells);
      all_[index / 64] |= std::uint64_t{1} << (index % 64);
      for (CellSet c = cells; !c.Empty(); c = c.WithoutLowest())
        cover_[c.Lowest()][index / 64] |= std::uint64_t{1} << (index % 64);
    }
  }

  // The cell to fire at, or -1 when no place is left.
  int BestCell() const {
    double cost = 0.0;
    return Plan(all_, {}, true, cost);
  }

 private:
  static Places And(const Places& a, const Places& b) {
    Places r;
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = a[i] & b[i];
    return r;
  }
  static Places AndNot(const Places& a, const Places& b) {
    Places r;
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = a[i] & ~b[i];
    return r;
  }
  static int Count(const Places& a) {
    int n = 0;
    for (const std::uint64_t w : a) n += std::popcount(w);
    return n;
  }

  // Expected shots to sink the ship, it lying evenly on one of `places` (which all hold `hits`), firing
  // at `cell` first and greedily after.
  double CostFiringAt(int cell, const Places& places, CellSet hits) const {
    const double n = Count(places);
    const Places onCell = And(places, cover_[cell]);
    const Places missed = AndNot(places, cover_[cell]);
    const CellSet hitsAfter = hits | CellSet::Of(cell);
    Places afloat{};
    for (std::size_t w = 0; w < onCell.size(); ++w) {
      for (std::uint64_t bits = onCell[w]; bits != 0; bits &= bits - 1) {
        const int index = static_cast<int>(w * 64) + std::countr_zero(bits);
        if (!(places_[index] & ~hitsAfter).Empty()) afloat[w] |= std::uint64_t{1} << (index % 64);
      }
    }
    double cost = 1.0;
    const int nMissed = Count(missed);
    double then = 0.0;
    if (nMissed > 0) {
      Plan(missed, hits, false, then);
      cost += nMissed / n * then;
    }
    const int nAfloat = Count(afloat);
    if (nAfloat > 0) {
      Plan(afloat, hitsAfter, false, then);
      cost += nAfloat / n * then;
    }
    return cost;
  }

  // The cell to fire at among `places` (all holding `hits`) and, in `cost`, the expected shots to sink
  // the ship from there: the cell most places cover (the lowest of equals), or with `lookAhead` the
  // cheapest of the few cells most places cover, each followed greedily.
  int Plan(const Places& places, CellSet hits, bool lookAhead, double& cost) const {
    std::array<std::pair<int, int>, kCells> byCount{};
    int candidates = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      if (hits.Has(cell)) continue;
      const int count = Count(And(places, cover_[cell]));
      if (count > 0) byCount[candidates++] = {-count, cell};
    }
    if (candidates == 0) return -1;
    const int tried = lookAhead ? std::min(candidates, kPlannedCells) : 1;
    std::partial_sort(byCount.begin(), byCount.begin() + tried, byCount.begin() + candidates);
    int best = -1;
    for (int i = 0; i < tried; ++i) {
      const int cell = byCount[i].second;
      const double c = CostFiringAt(cell, places, hits);
      if (best < 0 || c < cost - 1e-9) {
        best = cell;
        cost = c;
      }
    }
    return best;
  }

  std::vector<CellSet> places_;
  Places all_{};
  std::array<Places, kCells> cover_{};
};

}  // namespace

void AdmiralLog::Record(int row, int column, ShotResult result, ShipKind sunkKind) {
  const CellSet cell = CellBit(row, column);
  if (result == 'M') {
    Misses |= cell;
    return;
  }
  Hits |= cell;
  if (result == 'S' && SinkingCount < kShipKinds) Sinkings[SinkingCount++] = {sunkKind, row, column, Hits};
}

CellWeights AdmiralWeights(const AdmiralLog& log, RandomSource& random) {
  const FleetSpace space = SpaceOf(log);
  // Two draws seed the shot's own generator, whatever the shot needs after.
  const std::uint64_t seed = static_cast<std::uint64_t>(random.Random(1 << 30)) << 30 |
                             static_cast<std::uint64_t>(random.Random(1 << 30));
  ShotRandom shotRandom(seed);
  const CellSet open = kBoard & ~(log.Misses | log.Hits);
  CellWeights weights{};
  double total = 0.0;
  for (int i = 0; i < kTries; ++i) {
    FleetCells ships{};
    const double weight = DrawFleet(space, log, shotRandom, ships);
    if (weight == 0.0) continue;
    total += weight;
    for (const CellSet cells : ships) {
      for (CellSet c = cells & open; !c.Empty(); c = c.WithoutLowest()) weights[c.Lowest()] += weight;
    }
  }
  return total > 0.0 ? weights : LoneShipWeights(log);
}

AdmiralCell ChooseAdmiralShot(const AdmiralLog& log, RandomSource& random) {
  // Hunting when every hit lies in a sunk ship.
  unsigned afloat = (1u << kShipKinds) - 1;
  int sunkCells = 0;
  for (int s = 0; s < log.SinkingCount; ++s) {
    afloat &= ~(1u << log.Sinkings[s].Kind);
    sunkCells += LengthOfKind(log.Sinkings[s].Kind);
  }
  const bool hunting = log.Hits.Count() == sunkCells;
  if (hunting && std::popcount(afloat) == 1) {
    const int cell = LastShipPlan(std::countr_zero(afloat), kBoard & ~(log.Misses | log.Hits)).BestCell();
    if (cell >= 0) return {cell / kBoardSize, cell % kBoardSize};
  }
  const CellWeights weights = AdmiralWeights(log, random);
  int lattice = kBoardSize;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    if ((afloat >> kind & 1) != 0) lattice = std::min(lattice, LengthOfKind(kind));
  }
  int best = -1;
  double bestWeight = 0.0;
  for (int cell = 0; cell < kCells; ++cell) {
    const int row = cell / kBoardSize;
    const int column = cell % kBoardSize;
    if (log.Fired(row, column)) continue;
    const double weight =
        weights[cell] * (hunting && (row + column) % lattice == 0 ? 1.0 + kLatticeBonus : 1.0);
    if (best < 0 || weight > bestWeight) {
      best = cell;
      bestWeight = weight;
    }
  }
  return {best / kBoardSize, best % kBoardSize};
}

}  // namespace brinefall
