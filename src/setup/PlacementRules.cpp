#include "setup/PlacementRules.h"

namespace brinefall {

std::optional<GridCell> DropCell(int x, int y) {
  if (x < 180 || x > 600 || y < 40 || y > 425) return std::nullopt;
  // Truncating division puts the picture's corner on the nearest cell corner: x from 180 to 220 is
  // column 0, and y past 407 would be row 10, which is pulled back into row 9.
  GridCell cell{(x - 181) / kPlacementCellWidth, (y - 58) / kPlacementCellHeight};
  if (cell.Row == kBoardSize) cell.Row = kBoardSize - 1;
  return cell;
}

std::string DragPictureFile(ShipKind kind, int direction) {
  return std::string("support/") + LetterOfKind(kind) + (direction == kVertical ? "plv.bmp" : "pl.bmp");
}

void FleetPlacement::Reset() {
  state_.PlayerGrid.Clear();
  state_.GameState = 0;
  for (ShipRecord& ship : state_.Ships) {
    ship.DrawOrder = 0;
    ship.Hits = 0;
    ship.Placed = false;
  }
  state_.GameStartRequested = false;
}

bool FleetPlacement::PlaceShip(ShipKind kind, int direction, int column, int row) {
  const char letter = LetterOfKind(kind);
  const int length = LengthOfKind(kind);
  const bool vertical = direction == kVertical;
  bool refused = false;
  for (int i = 0; i < length; ++i) {
    const int c = vertical ? column : column + i;
    const int r = vertical ? row + i : row;
    const bool pastEdge = (vertical ? r : c) >= kBoardSize;
    // A vertical ship dropped at column 10 lies wholly off the grid: every cell counts as occupied.
    const bool occupied = !pastEdge && (c >= kBoardSize || state_.PlayerGrid.at(r, c).Ship != ' ');
    if (!pastEdge && !occupied) continue;
    if (pastEdge || !refused) beep_.Beep();
    refused = true;
  }
  ShipRecord& ship = state_.Ships[kind];
  if (refused) {
    ship.Placed = false;
    return false;
  }
  DeleteShip(kind);
  for (int i = 0; i < length; ++i) {
    state_.PlayerGrid.at(vertical ? row + i : row, vertical ? column : column + i).Ship = letter;
  }
  ++state_.GameState;
  ship.Row = row;
  ship.Column = column;
  ship.Direction = direction;
  ship.Placed = true;
  return true;
}

void FleetPlacement::DeleteShip(ShipKind kind) {
  const char letter = LetterOfKind(kind);
  bool found = false;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      Cell& cell = state_.PlayerGrid.at(r, c);
      if (cell.Ship != letter) continue;
      cell.Ship = ' ';
      found = true;
    }
  }
  if (found) --state_.GameState;
}

bool FleetPlacement::PickUp(ShipKind kind) {
  ShipRecord& ship = state_.Ships[kind];
  if (!ship.Placed) return false;
  ship.Placed = false;
  DeleteShip(kind);
  return true;
}

void NumberShips(const BoardGrid& playerGrid, ShipTable& ships) {
  static constexpr int kColumnOrder[kBoardSize] = {0, 9, 1, 8, 2, 7, 3, 6, 4, 5};
  int next = 1;
  for (int r = 0; r < kBoardSize; ++r) {
    for (const int c : kColumnOrder) {
      const char letter = playerGrid.at(r, c).Ship;
      if (letter == ' ') continue;
      ShipRecord& ship = ships[KindOfLetter(letter)];
      if (ship.DrawOrder == 0) ship.DrawOrder = next++;
    }
  }
}

std::string HomeBoardPictureFile(ShipKind kind, const ShipRecord& ship) {
  const std::string stem = std::string("support/") + LetterOfKind(kind);
  if (ship.Direction == kVertical) return stem + std::to_string(ship.Column) + "v.bmp";
  return stem + "h.bmp";
}

std::vector<HomeBoardPicture> PrepareGameShips(const BoardGrid& playerGrid, ShipTable& ships) {
  NumberShips(playerGrid, ships);
  std::vector<HomeBoardPicture> pictures;
  for (int order = 1; order <= kShipKinds; ++order) {
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      ShipRecord& ship = ships[kind];
      if (ship.DrawOrder != order) continue;
      if (ship.Direction == kVertical) ship.Row += ship.Length - 1;
      pictures.push_back({kind, HomeBoardPictureFile(kind, ship)});
    }
  }
  return pictures;
}

}  // namespace brinefall
