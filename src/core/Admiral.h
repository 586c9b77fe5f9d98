#pragma once
// The computer's fifth level, the admiral: it fires where a ship is most likely, over every fleet that
// fits what the game has told it, and never looks at the hidden board. What it has been told (each
// shot's result, and which ship a sinking shot sank) is its whole memory, the AdmiralLog; each shot is
// chosen from that log alone, by weighing fleets drawn at random among those consistent with it.
// Cells are 0-based, index row * 10 + column.

#include <array>
#include <bit>
#include <cstdint>

#include "core/Board.h"
#include "core/Random.h"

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

 private:
  constexpr CellSet(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}

  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

inline constexpr CellSet CellBit(int row, int column) {
  return CellSet::Of(row * kBoardSize + column);
}

// One sinking as the game reported it: the ship's kind, the cell of the shot that sank it, and every
// cell hit up to and including that shot (the sunk ship lies on those).
struct AdmiralSinking {
  ShipKind Kind = 0;
  int Row = 0;
  int Column = 0;
  CellSet HitsThen;
  friend bool operator==(const AdmiralSinking&, const AdmiralSinking&) = default;
};

struct AdmiralLog {
  CellSet Misses;
  CellSet Hits;  // every hit, sunk ships' cells too
  std::array<AdmiralSinking, kShipKinds> Sinkings{};
  int SinkingCount = 0;

  // `sunkKind` is the kind the game named when `result` is 'S', and is not read otherwise.
  void Record(int row, int column, ShotResult result, ShipKind sunkKind);
  bool Fired(int row, int column) const { return (Misses | Hits).Has(row * kBoardSize + column); }
  friend bool operator==(const AdmiralLog&, const AdmiralLog&) = default;
};

struct AdmiralCell {
  int Row = 0;
  int Column = 0;
  friend bool operator==(const AdmiralCell&, const AdmiralCell&) = default;
};

// How strongly the admiral weighs each cell not yet fired at: the weight, over the consistent fleets it
// drew, of those with a ship there. Cells fired at are 0.
using CellWeights = std::array<double, kBoardSize * kBoardSize>;
CellWeights AdmiralWeights(const AdmiralLog& log, RandomSource& random);

// The cell to fire at next: one not fired at, the most likely to hold a ship (while hunting, cells on the
// lattice of the shortest ship afloat a little favoured), or in the hunt for the last ship afloat the
// cell that sinks it in the fewest shots on average. Two draws from `random`, none for the last ship's
// hunt.
AdmiralCell ChooseAdmiralShot(const AdmiralLog& log, RandomSource& random);

}  // namespace brinefall
