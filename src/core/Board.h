#pragma once
// The data of a battle: the two 10 x 10 boards, the five ship kinds and the human's ShipTable, plus the
// one rule that decides every shot. Plain values, no window, no picture, no sound.

#include <array>
#include <cstdint>
#include <string>

#include "core/Wording.h"

namespace brinefall {

inline constexpr int kBoardSize = 10;
inline constexpr int kShipKinds = 5;

struct Cell {
  char Ship = ' ';  // ' ' open water, or the letter of the ship covering the cell
  char Mark = ' ';  // ' ' not fired at, 'M' miss, 'H' hit, 'S' anchor of a sunk ship (PlayerGrid only)
};

// Addressed by (row, column), both 0..9. The PlayerGrid and the ComputerGrid share this type: how a board
// is stored is not observable from outside.
struct BoardGrid {
  std::array<std::array<Cell, kBoardSize>, kBoardSize> cells{};

  Cell& at(int row, int column) { return cells[row][column]; }
  const Cell& at(int row, int column) const { return cells[row][column]; }
  void Clear() { cells = {}; }
  static bool OnBoard(int row, int column) {
    return row >= 0 && row < kBoardSize && column >= 0 && column < kBoardSize;
  }
};

// Index 0..4: 'C' Carrier 5, 'B' BattleShip 4, 'R' Cruiser 3, 'S' Submarine 3, 'D' Destroyer 2.
using ShipKind = int;

int KindOfLetter(char letter);
char LetterOfKind(ShipKind kind);
int LengthOfKind(ShipKind kind);
// The kind's name as the player reads it, one name for the whole program.
Text NameOfKind(ShipKind kind);

// A cell's place as the player reads a board: the column letter A to J from the left and the row number
// 1 to 10 from the top, as in "C4".
std::string CellPlace(int row, int column);

// 'M' miss, 'H' hit, 'S' the hit that sinks the ship.
using ShotResult = char;

inline constexpr std::int32_t kVertical = 1;
inline constexpr std::int32_t kHorizontal = 2;

struct ShipRecord {
  std::int32_t Row = 0;
  std::int32_t Column = 0;
  std::int32_t Direction = kHorizontal;
  std::int32_t DrawOrder = 0;
  std::int32_t Length = 0;
  std::int32_t Hits = 0;
  bool Placed = false;
};

// One record per ShipKind index, for the human's fleet only.
using ShipTable = std::array<ShipRecord, kShipKinds>;

// Whether every cell the kind's ship covers on the board has been fired at. A kind with no cell on the
// board (a board still empty) is afloat.
bool ShipSunk(const BoardGrid& board, ShipKind kind);

// Sets the five lengths 5, 4, 3, 3, 2 (done once when the main window is created).
void SetShipLengths(ShipTable& table);

// Fires at (row, column) of either board. `computerShoots` is true when the computer is the shooter:
// then sinking a ship also marks the anchor cell of its ShipTable record with 'S'.
ShotResult EvaluateShot(BoardGrid& board, int row, int column, bool computerShoots, const ShipTable& table);

}  // namespace brinefall
