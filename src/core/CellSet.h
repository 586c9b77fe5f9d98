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

// A set of cells, cell row * 10 + column, as the bits of two words: cells 0..63 and 64..127.
class CellSet {
 public:
  constexpr CellSet() = default;
  static constexpr CellSet Of(int cell) {
    return cell < 64 ? CellSet(std::uint64_t{1} << cell, 0) : CellSet(0, std::uint64_t{1} << (cell - 64));
  }
  // Cells 0 to n - 1.
  static constexpr CellSet First(int n) {
    return n < 64 ? CellSet((std::uint64_t{1} << n) - 1, 0)
                  : CellSet(~std::uint64_t{0}, (std::uint64_t{1} << (n - 64)) - 1);
  }

  // The set of a stored pair of words (cells 0..63, cells 64..127).
  static constexpr CellSet FromWords(std::uint64_t low, std::uint64_t high) { return {low, high}; }
  constexpr std::uint64_t LowWord() const { return low_; }
  constexpr std::uint64_t HighWord() const { return high_; }

  constexpr bool Empty() const { return (low_ | high_) == 0; }
  constexpr bool Has(int cell) const { return !(*this & Of(cell)).Empty(); }
  constexpr int Count() const { return std::popcount(low_) + std::popcount(high_); }
  // The lowest cell of a set that is not empty.
  constexpr int Lowest() const { return low_ != 0 ? std::countr_zero(low_) : 64 + std::countr_zero(high_); }
  constexpr CellSet WithoutLowest() const {
    return low_ != 0 ? CellSet(low_ & (low_ - 1), high_) : CellSet(0, high_ & (high_ - 1));
  }

  friend constexpr CellSet operator|(CellSet a, CellSet b) { return {a.low_ | b.low_, a.high_ | b.high_}; }
  friend constexpr CellSet operator&(CellSet a, CellSet b) { return {a.low_ & b.low_, a.high_ & b.high_}; }
  friend constexpr CellSet operator~(CellSet a) { return {~a.low_, ~a.high_}; }
  constexpr CellSet& operator|=(CellSet b) { return *this = *this | b; }
  constexpr CellSet& operator&=(CellSet b) { return *this = *this & b; }
  friend constexpr bool operator==(const CellSet&, const CellSet&) = default;
  // Every cell moved `by` cells up the numbering (down it when negative), cells moved off the ends lost.
  constexpr CellSet Shifted(int by) const {
    if (by == 0) return *this;
    if (by > 0) {
      return by >= 64 ? CellSet(0, low_ << (by - 64))
                      : CellSet(low_ << by, (high_ << by) | (low_ >> (64 - by)));
    }
    const int n = -by;
    return n >= 64 ? CellSet(high_ >> (n - 64), 0) : CellSet((low_ >> n) | (high_ << (64 - n)), high_ >> n);
  }

 private:
  constexpr CellSet(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}

  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

inline constexpr int kCells = kBoardSize * kBoardSize;
inline constexpr CellSet kFullBoard = CellSet::First(kCells);

inline constexpr CellSet CellBit(int row, int column) {
  return CellSet::Of(row * kBoardSize + column);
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

}  // namespace brinefall
