#include "gunnery/Placers.h"

#include "core/CellSet.h"
#include "gunnery/GunneryGame.h"
#include "gunnery/UniformFleet.h"

namespace brinefall::gunnery {
namespace {

constexpr std::array<const char*, 6> kPlacerNames = {"uniform", "no-side", "no-touch",
                                                     "edge",    "habit",   "favourites"};

Touching TouchingOfSpans(const FleetSpans& fleet) {
  BoardGrid grid;
  LayFleet(grid, fleet);
  return TouchingOf(FleetCellsOf(grid));
}

// How many of a ship's cells lie on the board's outer ring.
int CellsOnRim(const ShipSpan& span, int length) {
  int rim = 0;
  for (int i = 0; i < length; ++i) {
    const int row = span.Row + (span.Direction == kVertical ? i : 0);
    const int column = span.Column + (span.Direction == kVertical ? 0 : i);
    if (row == 0 || row == kBoardSize - 1 || column == 0 || column == kBoardSize - 1) ++rim;
  }
  return rim;
}

// Each ship drawn among its places by its weight (a place drawn evenly, kept with its weight's share of
// the largest), the whole fleet drawn again when two ships overlap.
FleetSpans EdgeFleet(RandomSource& random) {
  constexpr int kAlong = 6;
  constexpr int kPartly = 2;
  return FleetOfSpans([&random](int length) {
    for (;;) {
      const ShipSpan span = UniformSpan(random, length);
      const int rim = CellsOnRim(span, length);
      const int weight = rim == length ? kAlong : rim > 0 ? kPartly : 1;
      if (random.Random(kAlong) < weight) return span;
    }
  });
}

}  // namespace

std::optional<PlacerKind> PlacerNamed(const std::string& name) {
  for (std::size_t i = 0; i < kPlacerNames.size(); ++i) {
    if (name == kPlacerNames[i]) return static_cast<PlacerKind>(i);
  }
  return std::nullopt;
}

const char* NameOfPlacer(PlacerKind kind) {
  return kPlacerNames[static_cast<std::size_t>(kind)];
}

Placer::Placer(PlacerKind kind, bool noTouchRule, std::uint64_t seed)
    : kind_(kind), noTouchRule_(noTouchRule), random_(seed) {
  if (kind_ != PlacerKind::Favourites) return;
  for (FleetSpans& favourite : favourites_) {
    do {
      favourite = UniformFleet(random_);
    } while (noTouchRule_ && TouchingOfSpans(favourite) != Touching::None);
  }
}

FleetSpans Placer::Draw() {
  switch (kind_) {
    case PlacerKind::Uniform:
      return UniformFleet(random_);
    case PlacerKind::NoSide:
      for (;;) {
        const FleetSpans fleet = UniformFleet(random_);
        if (TouchingOfSpans(fleet) != Touching::Sides) return fleet;
      }
    case PlacerKind::NoTouch:
      for (;;) {
        const FleetSpans fleet = UniformFleet(random_);
        if (TouchingOfSpans(fleet) == Touching::None) return fleet;
      }
    case PlacerKind::Edge:
      return EdgeFleet(random_);
    case PlacerKind::Habit:
      for (;;) {
        const FleetSpans fleet = EdgeFleet(random_);
        if (TouchingOfSpans(fleet) == Touching::None) return fleet;
      }
    case PlacerKind::Favourites:
      break;
  }
  return favourites_[random_.Random(static_cast<int>(favourites_.size()))];
}

FleetSpans Placer::NextFleet() {
  for (;;) {
    const FleetSpans fleet = Draw();
    if (!noTouchRule_ || TouchingOfSpans(fleet) == Touching::None) return fleet;
  }
}

}  // namespace brinefall::gunnery
