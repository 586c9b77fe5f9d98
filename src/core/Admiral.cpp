#include "core/Admiral.h"

#include "core/Habits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace brinefall {
namespace {

// Fleets tried per shot. A try costs from a few tens of nanoseconds (hunting) to a third of a microsecond
// (five hits to explain); more tries than this make the admiral no stronger over 10,000 games.
constexpr int kTries = 8000;
// While hunting, the weight of a cell on the lattice of the shortest ship afloat (row + column a multiple
// of its length) counts this much more: such cells cover every place left to that ship with the fewest
// shots, so the hunt leaves no gaps where it could hide to the end. Worth about 0.4 shots a game (0.3
// beats 0.2 by a few hundredths since the last ship's hunt is planned on its own, LastShipPlan).
constexpr double kLatticeBonus = 0.3;
// Under the rule that ships may not touch, most fleets drawn break it: the drawing goes on past kTries
// until this many fleets kept their weight, up to kMostTries.
constexpr int kKeptUnderRule = 3000;
constexpr int kMostTries = 24000;

constexpr CellSet kBoard = kFullBoard;

// A place of a ship and its prior weight (1 but for what level 6 learned of the player).
struct WeighedPlace {
  CellSet Cells;
  double Weight;
};

struct KindPlacement {
  CellSet Cells;
  ShipKind Kind;
  double Weight;
};

// The prior weight of each place of each kind: what was learned of the player, or 1 everywhere.
double PlaceWeight(const AdmiralKnowledge& knows, ShipKind kind, std::size_t place) {
  return knows.Habits != nullptr && knows.Habits->Learned() ? knows.Habits->PlaceWeights(kind)[place] : 1.0;
}

// What one shot's drawing of fleets needs, worked out once from the log.
struct FleetSpace {
  unsigned AfloatKinds = 0;  // bit per kind not yet sunk
  // Per afloat kind, the placements on water not yet fired at: the ships that cover no hit.
  std::array<std::vector<WeighedPlace>, kShipKinds> OnOpenWater;
  // Per hit cell, every afloat ship that could cover it: on no miss, and not wholly on hits (it would
  // have been reported sunk).
  std::array<std::vector<KindPlacement>, kCells> Covering;
  // Per sinking, in the log's order, where the sunk ship may lie.
  std::array<std::vector<WeighedPlace>, kShipKinds> Sunk;
  int SinkingCount = 0;
  // Whether a drawn fleet's touching is weighed: under the rule (touching fleets weigh nothing) or by
  // what was learned.
  bool NoTouch = false;
  const PlacementHabits* Habits = nullptr;
};

FleetSpace SpaceOf(const AdmiralLog& log, const AdmiralKnowledge& knows) {
  const auto& table = ShipPlacements();
  FleetSpace space;
  space.NoTouch = knows.NoTouch;
  if (knows.Habits != nullptr && knows.Habits->Learned()) space.Habits = knows.Habits;
  space.SinkingCount = log.SinkingCount;
  space.AfloatKinds = (1u << kShipKinds) - 1;
  for (int s = 0; s < log.SinkingCount; ++s) {
    const AdmiralSinking& sinking = log.Sinkings[s];
    space.AfloatKinds &= ~(1u << sinking.Kind);
    const CellSet sinkCell = CellBit(sinking.Row, sinking.Column);
    const std::vector<CellSet>& places = table[sinking.Kind];
    for (std::size_t p = 0; p < places.size(); ++p) {
      if (!(places[p] & sinkCell).Empty() && (places[p] & ~sinking.HitsThen).Empty())
        space.Sunk[s].push_back({places[p], PlaceWeight(knows, sinking.Kind, p)});
    }
  }
  const CellSet fired = log.Misses | log.Hits;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    if ((space.AfloatKinds >> kind & 1) == 0) continue;
    const std::vector<CellSet>& places = table[kind];
    for (std::size_t p = 0; p < places.size(); ++p) {
      const CellSet cells = places[p];
      const double weight = PlaceWeight(knows, kind, p);
      if ((cells & fired).Empty()) {
        space.OnOpenWater[kind].push_back({cells, weight});
      } else if ((cells & log.Misses).Empty() && !(cells & ~log.Hits).Empty()) {
        for (CellSet hits = cells & log.Hits; !hits.Empty(); hits = hits.WithoutLowest()) {
          space.Covering[hits.Lowest()].push_back({cells, kind, weight});
        }
      }
    }
  }
  return space;
}

CellSet Around(CellSet cells) {
  return SideNeighbours(cells) | CornerNeighbours(cells);
}

// Draws one fleet: the sunk ships among their places, then, hit by hit in cell order, a ship over each
// hit not yet covered, then the other ships on open water. Returns its weight, 0 when the fleet breaks a
// rule. The weight is the product of the number of choices at every step, the inverse of the odds of
// drawing this fleet, so that over many draws every consistent fleet counts the same; times the fleet's
// prior weight.
double DrawFleet(const FleetSpace& space, const AdmiralLog& log, FleetRandom& random, FleetCells& fleet) {
  CellSet taken;
  // Under the rule, the cells next to a ship laid, where no other may lie: a fleet is given up as soon
  // as it breaks the rule.
  CellSet near;
  double weight = 1.0;
  WeighedPlace choices[kShipKinds * 2 * kBoardSize];
  for (int s = 0; s < space.SinkingCount; ++s) {
    int count = 0;
    for (const WeighedPlace& place : space.Sunk[s]) {
      if ((place.Cells & taken).Empty()) choices[count++] = place;
    }
    if (count == 0) return 0.0;
    const WeighedPlace& chosen = choices[random.Below(count)];
    if (!(chosen.Cells & near).Empty()) return 0.0;
    fleet[log.Sinkings[s].Kind] = chosen.Cells;
    taken |= chosen.Cells;
    if (space.NoTouch) near |= Around(chosen.Cells);
    weight *= count * chosen.Weight;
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
    if (!(chosen.Cells & near).Empty()) return 0.0;
    if (space.NoTouch) near |= Around(chosen.Cells);
    taken |= chosen.Cells;
    fleet[chosen.Kind] = chosen.Cells;
    afloat &= ~(1u << chosen.Kind);
    bare &= ~chosen.Cells;
    weight *= count * chosen.Weight;
  }
  for (; afloat != 0; afloat &= afloat - 1) {
    const ShipKind kind = std::countr_zero(afloat);
    const std::vector<WeighedPlace>& open = space.OnOpenWater[kind];
    if (open.empty()) return 0.0;
    const WeighedPlace& place = open[random.Below(static_cast<int>(open.size()))];
    if (!(place.Cells & (taken | near)).Empty()) return 0.0;
    if (space.NoTouch) near |= Around(place.Cells);
    taken |= place.Cells;
    fleet[kind] = place.Cells;
    weight *= static_cast<double>(open.size()) * place.Weight;
  }
  if (space.Habits != nullptr) weight *= space.Habits->TouchingWeight(TouchingOf(fleet));
  return weight;
}

// When no consistent fleet turned up among the draws: each ship on its own, any place on no miss, a place
// over hits counting far more.
CellWeights LoneShipWeights(const AdmiralLog& log) {
  CellWeights weights{};
  const CellSet open = kBoard & ~(log.Misses | log.Hits);
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    for (const CellSet cells : ShipPlacements()[kind]) {
      if (!(cells & log.Misses).Empty()) continue;
      const double weight = 1.0 + 100.0 * (cells & log.Hits).Count();
      for (CellSet c = cells & open; !c.Empty(); c = c.WithoutLowest()) weights[c.Lowest()] += weight;
    }
  }
  return weights;
}

// Whether a whole fleet fits what the log says (and the rule).
bool FitsLog(const FleetCells& fleet, const AdmiralLog& log, bool noTouch) {
  CellSet all;
  for (const CellSet ship : fleet) all |= ship;
  if (!(all & log.Misses).Empty() || !(log.Hits & ~all).Empty()) return false;
  unsigned afloat = (1u << kShipKinds) - 1;
  for (int s = 0; s < log.SinkingCount; ++s) {
    const AdmiralSinking& sinking = log.Sinkings[s];
    const CellSet ship = fleet[sinking.Kind];
    if ((ship & CellBit(sinking.Row, sinking.Column)).Empty() || !(ship & ~sinking.HitsThen).Empty())
      return false;
    afloat &= ~(1u << sinking.Kind);
  }
  for (; afloat != 0; afloat &= afloat - 1) {
    if ((fleet[std::countr_zero(afloat)] & ~log.Hits).Empty()) return false;
  }
  return !noTouch || TouchingOf(fleet) == Touching::None;
}

// How many of the seen fleets that fit the log hold a ship on each cell, and how many fit.
struct SeenFits {
  CellWeights Cells{};
  int Fitting = 0;
};

SeenFits SeenFleetsFitting(const AdmiralLog& log, const AdmiralKnowledge& knows) {
  SeenFits fits;
  if (knows.Habits == nullptr || knows.Habits->Repeat() <= 0.0) return fits;
  const CellSet open = kBoard & ~(log.Misses | log.Hits);
  for (const FleetCells& fleet : knows.Habits->Seen()) {
    if (!FitsLog(fleet, log, knows.NoTouch)) continue;
    ++fits.Fitting;
    for (const CellSet ship : fleet) {
      for (CellSet c = ship & open; !c.Empty(); c = c.WithoutLowest()) fits.Cells[c.Lowest()] += 1.0;
    }
  }
  return fits;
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

  // The last ship's places on `open` water; `weightOf` gives a place's prior weight (0: none), or is
  // null when every place weighs the same.
  LastShipPlan(ShipKind kind, CellSet open, const std::function<double(std::size_t)>& weightOf) {
    const std::vector<CellSet>& all = ShipPlacements()[kind];
    for (std::size_t p = 0; p < all.size(); ++p) {
      const CellSet cells = all[p];
      if (!(cells & ~open).Empty()) continue;
      const double weight = weightOf ? weightOf(p) : 1.0;
      if (weight <= 0.0) continue;
      const int index = static_cast<int>(places_.size());
      places_.push_back(cells);
      weights_.push_back(weight);
      weighed_ = weighed_ || weight != 1.0;
      all_[index / 64] |= std::uint64_t{1} << (index % 64);
      for (CellSet c = cells; !c.Empty(); c = c.WithoutLowest())
        cover_[c.Lowest()][index / 64] |= std::uint64_t{1} << (index % 64);
    }
  }

  // The cell to fire at, or -1 when no place is left.
  int BestCell() const {
    double cost = 0.0;
    return Plan(all_, CellSet(), true, cost);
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
  // The weight of the places: their number while every place weighs the same.
  double Count(const Places& a) const {
    if (!weighed_) {
      int n = 0;
      for (const std::uint64_t w : a) n += std::popcount(w);
      return n;
    }
    double sum = 0.0;
    for (std::size_t w = 0; w < a.size(); ++w) {
      for (std::uint64_t bits = a[w]; bits != 0; bits &= bits - 1)
        sum += weights_[w * 64 + std::countr_zero(bits)];
    }
    return sum;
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
    const double nMissed = Count(missed);
    double then = 0.0;
    if (nMissed > 0) {
      Plan(missed, hits, false, then);
      cost += nMissed / n * then;
    }
    const double nAfloat = Count(afloat);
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
    std::array<std::pair<double, int>, kCells> byCount{};
    int candidates = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      if (hits.Has(cell)) continue;
      const double count = Count(And(places, cover_[cell]));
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
  std::vector<double> weights_;
  bool weighed_ = false;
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

CellWeights AdmiralWeights(const AdmiralLog& log, RandomSource& random, const AdmiralKnowledge& knows) {
  const FleetSpace space = SpaceOf(log, knows);
  // Two draws seed the shot's own generator, whatever the shot needs after.
  const std::uint64_t seed = static_cast<std::uint64_t>(random.Random(1 << 30)) << 30 |
                             static_cast<std::uint64_t>(random.Random(1 << 30));
  FleetRandom shotRandom(seed);
  const CellSet open = kBoard & ~(log.Misses | log.Hits);
  CellWeights weights{};
  double total = 0.0;
  int tries = 0;
  for (int kept = 0; tries < kTries || (knows.NoTouch && kept < kKeptUnderRule && tries < kMostTries);
       ++tries) {
    FleetCells ships{};
    const double weight = DrawFleet(space, log, shotRandom, ships);
    if (weight == 0.0) continue;
    ++kept;
    total += weight;
    for (const CellSet cells : ships) {
      for (CellSet c = cells & open; !c.Empty(); c = c.WithoutLowest()) weights[c.Lowest()] += weight;
    }
  }
  // Level 6: the player may lay a fleet seen before again. The drawn fleets stand for the rest, each
  // cell's weight over the tries estimating the prior weight of the fleets with a ship there.
  const SeenFits seen = SeenFleetsFitting(log, knows);
  if (seen.Fitting > 0) {
    const PlacementHabits& habits = *knows.Habits;
    const double drawn = (1.0 - habits.Repeat()) / (habits.Mass() * tries);
    const double repeated = habits.Repeat() / habits.Games();
    for (int cell = 0; cell < kCells; ++cell)
      weights[cell] = weights[cell] * drawn + seen.Cells[cell] * repeated;
    return weights;
  }
  return total > 0.0 ? weights : LoneShipWeights(log);
}

namespace {

// How the sunk ships touch one another, each taken at the first place its report leaves it.
Touching SunkShipsTouching(const AdmiralLog& log) {
  FleetCells sunk{};
  for (int s = 0; s < log.SinkingCount; ++s) {
    const AdmiralSinking& sinking = log.Sinkings[s];
    for (const CellSet cells : ShipPlacements()[sinking.Kind]) {
      if (!(cells & CellBit(sinking.Row, sinking.Column)).Empty() && (cells & ~sinking.HitsThen).Empty()) {
        sunk[sinking.Kind] = cells;
        break;
      }
    }
  }
  return TouchingOf(sunk);
}

// The last ship's hunt, planned: its places weighed by the rule and by what was learned of the player.
// The sunk ships lie on exactly the hits, so the rule leaves the last ship only the places that touch
// none of them. -1 when no place is left.
int PlanLastShip(const AdmiralLog& log, ShipKind kind, const AdmiralKnowledge& knows) {
  const CellSet open = kBoard & ~(log.Misses | log.Hits);
  const bool learned = knows.Habits != nullptr && knows.Habits->Learned();
  if (!knows.NoTouch && !learned) return LastShipPlan(kind, open, nullptr).BestCell();
  const CellSet sides = SideNeighbours(log.Hits);
  const CellSet corners = CornerNeighbours(log.Hits);
  const Touching sunkTouching = learned ? SunkShipsTouching(log) : Touching::None;
  const std::vector<CellSet>& places = ShipPlacements()[kind];
  return LastShipPlan(kind, open,
                      [&](std::size_t p) {
                        const CellSet cells = places[p];
                        const Touching touching = !(cells & sides).Empty()     ? Touching::Sides
                                                  : !(cells & corners).Empty() ? Touching::CornersOnly
                                                                               : Touching::None;
                        if (knows.NoTouch && touching != Touching::None) return 0.0;
                        if (!learned) return 1.0;
                        return knows.Habits->PlaceWeights(kind)[p] *
                               knows.Habits->TouchingWeight(std::max(touching, sunkTouching));
                      })
      .BestCell();
}

}  // namespace

AdmiralCell ChooseAdmiralShot(const AdmiralLog& log, RandomSource& random, const AdmiralKnowledge& knows) {
  // Hunting when every hit lies in a sunk ship.
  unsigned afloat = (1u << kShipKinds) - 1;
  int sunkCells = 0;
  for (int s = 0; s < log.SinkingCount; ++s) {
    afloat &= ~(1u << log.Sinkings[s].Kind);
    sunkCells += LengthOfKind(log.Sinkings[s].Kind);
  }
  const bool hunting = (log.Hits).Count() == sunkCells;
  // A seen fleet that still fits is weighed with the drawn ones, which the plan does not do.
  if (hunting && std::popcount(afloat) == 1 && SeenFleetsFitting(log, knows).Fitting == 0) {
    const int cell = PlanLastShip(log, std::countr_zero(afloat), knows);
    if (cell >= 0) return {cell / kBoardSize, cell % kBoardSize};
  }
  const CellWeights weights = AdmiralWeights(log, random, knows);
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
