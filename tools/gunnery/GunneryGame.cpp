#include "gunnery/GunneryGame.h"

namespace brinefall::gunnery {

namespace {
constexpr int kFleetCells = 17;
}

void LayFleet(BoardGrid& grid, const FleetSpans& fleet) {
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const ShipSpan& span = fleet[kind];
    for (int i = 0; i < LengthOfKind(kind); ++i) {
      const bool vertical = span.Direction == kVertical;
      grid.at(span.Row + (vertical ? i : 0), span.Column + (vertical ? 0 : i)).Ship = LetterOfKind(kind);
    }
  }
}

ShipTable GameStartTable(const FleetSpans& fleet) {
  ShipTable table;
  SetShipLengths(table);
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    ShipRecord& ship = table[kind];
    ship.Row = fleet[kind].Row;
    ship.Column = fleet[kind].Column;
    ship.Direction = fleet[kind].Direction;
    ship.Placed = true;
    ship.Hits = 0;
    if (ship.Direction == kVertical) ship.Row += ship.Length - 1;
  }
  return table;
}

int PlayGunneryGame(const FleetSpans* humanFleet, ComputerOpponent& computer, RandomSource& random,
                    GameObserver* observer) {
  BoardGrid playerGrid;
  FleetSpans fleet;
  if (humanFleet != nullptr) {
    fleet = *humanFleet;
    LayFleet(playerGrid, fleet);
  } else {
    fleet = PlaceFleetAtRandom(playerGrid, random, computer.NoTouch);
  }
  if (observer != nullptr) observer->HumanFleetPlaced(fleet);
  const ShipTable table = GameStartTable(fleet);

  computer.SureShotCount = 0;
  BoardGrid computerGrid;
  const FleetSpans enemy = PlaceComputerShips(computerGrid, computer, random);
  if (observer != nullptr) observer->ComputerFleetPlaced(enemy);

  int shots = 0;
  for (int hits = 0; hits < kFleetCells;) {
    const ComputerShotResult shot = ComputerShot(computer, playerGrid, table, random);
    ++shots;
    if (shot.Result != 'M') ++hits;
    if (observer != nullptr) observer->ShotFired(shot);
  }
  return shots;
}

}  // namespace brinefall::gunnery
