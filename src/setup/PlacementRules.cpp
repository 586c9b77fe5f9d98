#include "setup/PlacementRules.h"

#include <algorithm>
#include <bitset>

namespace brinefall {
namespace {

using CellSet = std::bitset<kBoardSize * kBoardSize>;

struct ShipSpot {
  int Column = 0;
  int Row = 0;
  int Direction = kHorizontal;
  CellSet Cells;
};

// Whether the cell holds a ship other than `letter`.
bool OtherShip(const BoardGrid& grid, int row, int column, char letter) {
  if (!BoardGrid::OnBoard(row, column)) return false;
  const char ship = grid.at(row, column).Ship;
  return ship != ' ' && ship != letter;
}

// Whether a ship `letter` on `cells` would touch another ship of the grid, side or corner.
bool TouchesAnother(const BoardGrid& grid, const CellSet& cells, char letter) {
  for (int cell = 0; cell < kBoardSize * kBoardSize; ++cell) {
    if (!cells.test(cell)) continue;
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        if (OtherShip(grid, cell / kBoardSize + dr, cell % kBoardSize + dc, letter)) return true;
      }
    }
  }
  return false;
}

// Whether two spots lie next to each other, side or corner.
bool SpotsTouch(const ShipSpot& a, const ShipSpot& b) {
  BoardGrid grid;
  for (int cell = 0; cell < kBoardSize * kBoardSize; ++cell) {
    if (a.Cells.test(cell)) grid.at(cell / kBoardSize, cell % kBoardSize).Ship = 'A';
  }
  return TouchesAnother(grid, b.Cells, 'B');
}

// Whether the ships from `next` on can each take one of their spots, no two sharing a cell or touching.
bool CanLayApart(const std::vector<std::vector<ShipSpot>>& spots, std::size_t next,
                 const std::vector<const ShipSpot*>& laid) {
  if (next == spots.size()) return true;
  std::vector<const ShipSpot*> more = laid;
  more.push_back(nullptr);
  for (const ShipSpot& spot : spots[next]) {
    const bool fits = std::none_of(laid.begin(), laid.end(), [&spot](const ShipSpot* other) {
      return (other->Cells & spot.Cells).any() || SpotsTouch(*other, spot);
    });
    if (!fits) continue;
    more.back() = &spot;
    if (CanLayApart(spots, next + 1, more)) return true;
  }
  return false;
}

// Every place where a ship of `length` lies wholly on the grid and on open water (and under the rule
// `noTouch` touches no ship of the grid).
std::vector<ShipSpot> FreeSpots(const BoardGrid& grid, int length, bool noTouch) {
  std::vector<ShipSpot> spots;
  for (const int direction : {kVertical, kHorizontal}) {
    const bool vertical = direction == kVertical;
    for (int row = 0; row + (vertical ? length : 1) <= kBoardSize; ++row) {
      for (int column = 0; column + (vertical ? 1 : length) <= kBoardSize; ++column) {
        ShipSpot spot{column, row, direction, {}};
        bool free = true;
        for (int i = 0; i < length; ++i) {
          const int r = vertical ? row + i : row;
          const int c = vertical ? column : column + i;
          free = free && grid.at(r, c).Ship == ' ';
          spot.Cells.set(r * kBoardSize + c);
        }
        if (free && !(noTouch && TouchesAnother(grid, spot.Cells, ' '))) spots.push_back(spot);
      }
    }
  }
  return spots;
}

// One axis of the snap: from `first` on, truncating division puts the corner on the nearest cell corner
// (x from 180 to 220 is column 0); before it the cells go on, one for each cell's length.
int SnapAxis(int at, int first, int offset, int cell) {
  if (at < first) return -1 - (first - 1 - at) / cell;
  return (at - offset) / cell;
}

}  // namespace

GridCell SnapCorner(int x, int y) {
  GridCell cell{SnapAxis(x, 180, 181, kPlacementCellWidth), SnapAxis(y, 40, 58, kPlacementCellHeight)};
  // Inside the accepted area y past 407 would be row 10, which is pulled back into row 9.
  if (cell.Row == kBoardSize && y <= 425) cell.Row = kBoardSize - 1;
  return cell;
}

std::optional<GridCell> DropCell(int x, int y) {
  if (x < 180 || x > 600 || y < 40 || y > 425) return std::nullopt;
  return SnapCorner(x, y);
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
    const int along = vertical ? r : c;
    const int across = vertical ? c : r;
    const bool pastEdge = along < 0 || along >= kBoardSize;
    // A vertical ship dropped at column 10 lies wholly off the grid: every cell counts as occupied.
    const bool occupied =
        !pastEdge && (across < 0 || across >= kBoardSize || state_.PlayerGrid.at(r, c).Ship != ' ');
    if (!pastEdge && !occupied) continue;
    if (pastEdge || !refused) beep_.Beep();
    refused = true;
  }
  if (!refused && state_.NoTouchRule) {
    CellSet cells;
    for (int i = 0; i < length; ++i)
      cells.set((vertical ? row + i : row) * kBoardSize + (vertical ? column : column + i));
    if (TouchesAnother(state_.PlayerGrid, cells, letter)) {
      beep_.Beep();
      refused = true;
    }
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

bool FleetPlacement::PlaceAtRandom(std::span<const ShipKind> kinds, RandomSource& random) {
  const bool noTouch = state_.NoTouchRule;
  BoardGrid rest = state_.PlayerGrid;
  for (const ShipKind kind : kinds) {
    for (auto& row : rest.cells)
      for (Cell& cell : row)
        if (cell.Ship == LetterOfKind(kind)) cell.Ship = ' ';
  }
  std::vector<std::vector<ShipSpot>> spots;
  for (const ShipKind kind : kinds) spots.push_back(FreeSpots(rest, LengthOfKind(kind), noTouch));
  // Drawing each ship alone, uniformly, and keeping only sets whose ships lie apart is uniform over the
  // legal sets. Without the rule one always exists, so this ends. A row holding at most one cell of the
  // ships left on the grid has a free run of five (a cell in column c leaves runs of c and 9 - c); a row
  // holding more takes two of their cells at least. With k ships left, holding at most 0, 5, 9, 12 or 15
  // cells for k = 0 to 4, at most 0, 2, 4, 6 or 7 rows hold more, which leaves at least 5 - k rows for
  // the 5 - k ships to place, one across each. Under the rule the ships placed by hand may leave no room:
  // then nothing changes.
  if (noTouch && !CanLayApart(spots, 0, {})) return false;
  for (const ShipKind kind : kinds) PickUp(kind);
  std::vector<const ShipSpot*> chosen(kinds.size());
  for (bool apart = false; !apart;) {
    CellSet taken;
    apart = true;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      chosen[i] = &spots[i][random.Random(static_cast<int>(spots[i].size()))];
      apart = apart && (taken & chosen[i]->Cells).none();
      for (std::size_t j = 0; j < i && noTouch; ++j) apart = apart && !SpotsTouch(*chosen[j], *chosen[i]);
      taken |= chosen[i]->Cells;
    }
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    PlaceShip(kinds[i], chosen[i]->Direction, chosen[i]->Column, chosen[i]->Row);
  }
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
