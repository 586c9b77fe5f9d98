#include "core/Board.h"

namespace brinefall {
namespace {

constexpr char kLetters[kShipKinds] = {'C', 'B', 'R', 'S', 'D'};
constexpr int kLengths[kShipKinds] = {5, 4, 3, 3, 2};
constexpr Text kNames[kShipKinds] = {BRINEFALL_TEXT("Ships", "Carrier"),
                                     BRINEFALL_TEXT("Ships", "Battleship"),
                                     BRINEFALL_TEXT("Ships", "Cruiser"), BRINEFALL_TEXT("Ships", "Submarine"),
                                     BRINEFALL_TEXT("Ships", "Destroyer")};

// Neighbours in the order the shot rule examines them: above, right, below, left.
constexpr int kNeighbourRow[4] = {-1, 0, 1, 0};
constexpr int kNeighbourColumn[4] = {0, 1, 0, -1};

bool IsSunk(const BoardGrid& board, int row, int column, char letter) {
  if (letter == 'D') {
    for (int n = 0; n < 4; ++n) {
      const int r = row + kNeighbourRow[n];
      const int c = column + kNeighbourColumn[n];
      if (BoardGrid::OnBoard(r, c) && board.at(r, c).Ship == 'D' && board.at(r, c).Mark == 'H') return true;
    }
    return false;
  }
  bool vertical = false;
  for (int n = 0; n < 4; ++n) {
    const int r = row + kNeighbourRow[n];
    const int c = column + kNeighbourColumn[n];
    if (BoardGrid::OnBoard(r, c) && board.at(r, c).Ship == letter) {
      vertical = kNeighbourColumn[n] == 0;
      break;
    }
  }
  const int stepRow = vertical ? 1 : 0;
  const int stepColumn = vertical ? 0 : 1;
  int firstRow = row;
  int firstColumn = column;
  while (BoardGrid::OnBoard(firstRow - stepRow, firstColumn - stepColumn) &&
         board.at(firstRow - stepRow, firstColumn - stepColumn).Ship == letter) {
    firstRow -= stepRow;
    firstColumn -= stepColumn;
  }
  const int length = LengthOfKind(KindOfLetter(letter));
  for (int i = 0; i < length; ++i) {
    const int r = firstRow + i * stepRow;
    const int c = firstColumn + i * stepColumn;
    if (!BoardGrid::OnBoard(r, c) || board.at(r, c).Ship != letter || board.at(r, c).Mark != 'H')
      return false;
  }
  return true;
}

}  // namespace

int KindOfLetter(char letter) {
  for (int kind = 0; kind < kShipKinds; ++kind) {
    if (kLetters[kind] == letter) return kind;
  }
  return -1;
}

char LetterOfKind(ShipKind kind) {
  return kLetters[kind];
}
int LengthOfKind(ShipKind kind) {
  return kLengths[kind];
}
Text NameOfKind(ShipKind kind) {
  return kNames[kind];
}

std::string CellPlace(int row, int column) {
  return static_cast<char>('A' + column) + std::to_string(row + 1);
}

bool ShipSunk(const BoardGrid& board, ShipKind kind) {
  const char letter = LetterOfKind(kind);
  bool found = false;
  for (const auto& row : board.cells) {
    for (const Cell& cell : row) {
      if (cell.Ship != letter) continue;
      if (cell.Mark == ' ') return false;
      found = true;
    }
  }
  return found;
}

void SetShipLengths(ShipTable& table) {
  for (int kind = 0; kind < kShipKinds; ++kind) table[kind].Length = kLengths[kind];
}

ShotResult EvaluateShot(BoardGrid& board, int row, int column, bool computerShoots, const ShipTable& table) {
  Cell& cell = board.at(row, column);
  const char letter = cell.Ship;
  if (letter == ' ') {
    if (cell.Mark == ' ') cell.Mark = 'M';
    return 'M';
  }
  cell.Mark = 'H';
  if (!IsSunk(board, row, column, letter)) return 'H';
  if (computerShoots) {
    const ShipRecord& ship = table[KindOfLetter(letter)];
    board.at(ship.Row, ship.Column).Mark = 'S';
  }
  return 'S';
}

}  // namespace brinefall
