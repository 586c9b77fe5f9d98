#pragma once
// The computer opponent's gunnery: its memory of the human's board and the choice of each shot at the
// six difficulty levels (the fifth and sixth, the admiral, live in Admiral.h). The memory counts rows and
// columns 1..10; the value 15 stands for no cell. ComputerShot is the one entry point the battle flow calls
// on the computer's turn.

#include <array>

#include "core/Admiral.h"
#include "core/Board.h"
#include "core/Habits.h"
#include "core/Random.h"

namespace brinefall {

inline constexpr int kNoCell = 15;
inline constexpr int kPendingSlots = 20;

// A cell in the computer's 1-based coordinates; (15, 15) is none.
struct TargetCell {
  int Row = kNoCell;
  int Column = kNoCell;
  bool IsNone() const { return Row == kNoCell; }
  friend bool operator==(const TargetCell&, const TargetCell&) = default;
};

// Where the computer has fired at levels 2 to 4: ' ' not yet, 'M' miss, 'H' hit (sunk cells too).
struct ShotMap {
  std::array<std::array<char, kBoardSize>, kBoardSize> marks;

  ShotMap() {
    for (auto& row : marks) row.fill(' ');
  }
  char& at(int row, int column) { return marks[row - 1][column - 1]; }
  char at(int row, int column) const { return marks[row - 1][column - 1]; }
  static bool OnBoard(int row, int column) { return row >= 1 && row <= 10 && column >= 1 && column <= 10; }
  // The two tests every look at the map goes through, so no look ever leaves the board.
  bool Blank(int row, int column) const { return OnBoard(row, column) && at(row, column) == ' '; }
  bool Hit(int row, int column) const { return OnBoard(row, column) && at(row, column) == 'H'; }
  friend bool operator==(const ShotMap&, const ShotMap&) = default;
};

// The hit the computer works around and the line it follows. Default values are the start of a game.
struct TargetState {
  int AnchorRow = kNoCell;
  int AnchorCol = kNoCell;
  int TargetRow = kNoCell;
  int TargetCol = kNoCell;
  int ProbeStep = 0;
  char Heading = 'n';  // 'n' none, or 'N', 'E', 'S', 'W'
  ShotResult LastResult = 'M';
  int HuntShots = 0;
  int LineHits = 0;
  bool SunkInLine = false;
  bool Reversed = false;
  friend bool operator==(const TargetState&, const TargetState&) = default;
};

// Hit cells to come back to as anchors later, in slot order; a slot is free when its row is 15.
using PendingCells = std::array<TargetCell, kPendingSlots>;

inline constexpr int kLearningLevel = 6;

// Everything the computer keeps between its shots. DifficultyLevel (1..6), the rule and what it learned
// of the player survive from game to game; the battle flow zeroes SureShotCount and PlaceComputerShips
// resets the rest at the start of each game.
struct ComputerOpponent {
  int DifficultyLevel = 2;
  // The rule that no two ships touch, side or corner: the computer's placement obeys it and the admiral
  // knows it.
  bool NoTouch = false;
  int SureShotCount = 0;
  TargetState target;
  ShotMap shotMap;
  PendingCells pendingCells;
  AdmiralLog admiral;      // levels 5 and 6 only
  PlacementHabits habits;  // level 6 only: what it learned of how this player places
};

// A computer shot as the battle flow sees it: the 0-based PlayerGrid cell fired at and its result.
struct ComputerShotResult {
  int Row = 0;
  int Column = 0;
  ShotResult Result = 'M';
};

// The computer's whole turn: chooses a cell for its level, fires at it on the PlayerGrid and learns from
// the result. `table` is the human's ShipTable, whose anchors receive the sunk marks.
ComputerShotResult ComputerShot(ComputerOpponent& computer, BoardGrid& playerGrid, const ShipTable& table,
                                RandomSource& random);

// Levels 2 to 4: leaves the cell to fire at in target.TargetRow, target.TargetCol.
void ChooseShot(ComputerOpponent& computer, RandomSource& random);
// Levels 2 to 4, after the shot at the target, with target.LastResult already set.
void RecordResult(ComputerOpponent& computer);

TargetCell PopPending(PendingCells& pending);
void PushPending(PendingCells& pending, int row, int column);
// Queues the hits of the line just followed, which ends at the target.
void PushHitRun(ComputerOpponent& computer);
void DropPending(PendingCells& pending, int row, int column);
void ResetTarget(TargetState& target);

}  // namespace brinefall
