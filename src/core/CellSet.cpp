/*
 * Works out ship places and contact between ships with whole-board bit operations. Four one-step
 * shifts that respect the board's edges build the side and corner neighbours, and TouchingOf
 * intersects those with the ships already seen. The table of places is built on first use and
 * shared afterwards.
 */
#include "core/CellSet.h"

namespace brinefall {
namespace {

constexpr CellSet ColumnMask(int column) {
  CellSet mask;
  for (int row = 0; row < kBoardSize; ++row) mask |= CellBit(row, column);
  return mask;
}

constexpr CellSet kFirstColumn = ColumnMask(0);
constexpr CellSet kLastColumn = ColumnMask(kBoardSize - 1);

CellSet Up(CellSet cells) {
  return cells.Shifted(-kBoardSize);
}
CellSet Down(CellSet cells) {
  // The two words have room for cells up to 127, so cells pushed below the last row must be masked
  // off.
  return cells.Shifted(kBoardSize) & kFullBoard;
}
CellSet Left(CellSet cells) {
  // The edge column goes first, or cell 10 would move to cell 9, at the far end of the row above.
  return (cells & ~kFirstColumn).Shifted(-1);
}
CellSet Right(CellSet cells) {
  return (cells & ~kLastColumn).Shifted(1);
}

}  // namespace

const std::array<std::vector<CellSet>, kShipKinds>& ShipPlacements() {
  static const std::array<std::vector<CellSet>, kShipKinds> places = [] {
    std::array<std::vector<CellSet>, kShipKinds> table;
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      const int length = LengthOfKind(kind);
      for (int row = 0; row < kBoardSize; ++row) {
        for (int first = 0; first + length <= kBoardSize; ++first) {
          CellSet across;
          CellSet down;
          for (int i = 0; i < length; ++i) {
            across |= CellBit(row, first + i);
            // For the vertical place `row` serves as the column. Places alternate across and down,
            // so reordering these loops would change the stable indices.
            down |= CellBit(first + i, row);
          }
          table[kind].push_back(across);
          table[kind].push_back(down);
        }
      }
    }
    return table;
  }();
  return places;
}

CellSet SideNeighbours(CellSet cells) {
  return (Up(cells) | Down(cells) | Left(cells) | Right(cells)) & ~cells;
}

CellSet CornerNeighbours(CellSet cells) {
  const CellSet rows = Up(cells) | Down(cells);
  // A diagonal of one cell can be a side neighbour of another: for cells 44 and 45, cell 35 is
  // diagonal to 44 but directly above 45, so it is taken out.
  return (Left(rows) | Right(rows)) & ~cells & ~SideNeighbours(cells);
}

Touching TouchingOf(const FleetCells& fleet) {
  Touching touching = Touching::None;
  CellSet before;
  for (const CellSet ship : fleet) {
    if (!(SideNeighbours(ship) & before).Empty()) return Touching::Sides;
    // The search goes on, because a later ship may still touch by a side, which outranks corners.
    if (!(CornerNeighbours(ship) & before).Empty()) touching = Touching::CornersOnly;
    before |= ship;
  }
  return touching;
}

FleetCells FleetCellsOf(const BoardGrid& grid) {
  FleetCells fleet{};
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      const int kind = KindOfLetter(grid.at(row, column).Ship);
      if (kind >= 0) fleet[kind] |= CellBit(row, column);
    }
  }
  return fleet;
}

}  // namespace brinefall
