#include "gunnery/UniformFleet.h"

namespace brinefall::gunnery {

ShipSpan UniformSpan(RandomSource& random, int length) {
  const bool vertical = random.Random(2) == 1;
  const int along = random.Random(kBoardSize - length + 1);
  const int across = random.Random(kBoardSize);
  return {vertical ? along : across, vertical ? across : along, vertical ? kVertical : kHorizontal};
}

FleetSpans FleetOfSpans(const std::function<ShipSpan(int length)>& drawSpan) {
  for (;;) {
    BoardGrid grid;
    FleetSpans fleet;
    bool overlap = false;
    for (ShipKind kind = 0; kind < kShipKinds && !overlap; ++kind) {
      const int length = LengthOfKind(kind);
      const ShipSpan span = drawSpan(length);
      const bool vertical = span.Direction == kVertical;
      overlap = !ComputerSpanFree(grid, span.Row, span.Column, vertical, length);
      for (int i = 0; i < length && !overlap; ++i) {
        (vertical ? grid.at(span.Row + i, span.Column) : grid.at(span.Row, span.Column + i)).Ship =
            LetterOfKind(kind);
      }
      fleet[kind] = span;
    }
    if (!overlap) return fleet;
  }
}

FleetSpans UniformFleet(RandomSource& random) {
  return FleetOfSpans([&random](int length) { return UniformSpan(random, length); });
}

}  // namespace brinefall::gunnery
