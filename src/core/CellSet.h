#pragma once
// Cells of the board as bits, for the reasoning that weighs whole fleets (the admiral and what it learns
// of a player's placing): sets of cells, every place of each kind of ship, and whether the ships of a
// fleet touch. A cell's bit is row * 10 + column.

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/Board.h"

namespace brinefall {

using CellSet = unsigned __int128;

inline constexpr int kCells = kBoardSize * kBoardSize;
inline constexpr CellSet kFullBoard = (CellSet{1} << kCells) - 1;

inline constexpr CellSet CellBit(int row, int column) {
  return CellSet{1} << (row * kBoardSize + column);
}

inline int CountCells(CellSet cells) {
  return std::popcount(static_cast<std::uint64_t>(cells)) +
         std::popcount(static_cast<std::uint64_t>(cells >> 64));
}

inline int LowestCell(CellSet cells) {
  const auto low = static_cast<std::uint64_t>(cells);
  return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(cells >> 64));
}

// Where each kind of ship lies in one fleet, indexed by ShipKind.
using FleetCells = std::array<CellSet, kShipKinds>;

// Every way each kind of ship can lie on the board, in a fixed order (the index of a place is stable).
const std::array<std::vector<CellSet>, kShipKinds>& ShipPlacements();

// The cells that share a side with one of `cells`, and those that share only a corner, `cells` left out.
CellSet SideNeighbours(CellSet cells);
CellSet CornerNeighbours(CellSet cells);

// How the ships of a fleet touch one another: not at all, only at corners, or side by side somewhere.
enum class Touching { None = 0, CornersOnly = 1, Sides = 2 };
inline constexpr int kTouchingKinds = 3;
Touching TouchingOf(const FleetCells& fleet);

// The fleet on a board's ship letters.
FleetCells FleetCellsOf(const BoardGrid& grid);

// A small fast generator for the many draws of weighing fleets, seeded from the game's random source (or
// a fixed seed) so that everything stays fixed by the game's seed while the draws cost next to nothing.
class FleetRandom {
 public:
  explicit FleetRandom(std::uint64_t seed) : state_(seed) {}
  int Below(int n) {
    return static_cast<int>((static_cast<unsigned __int128>(Next()) * static_cast<std::uint64_t>(n)) >> 64);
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

}  // namespace brinefall
