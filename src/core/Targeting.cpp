#include "core/Targeting.h"

#include "core/Hunting.h"

namespace brinefall {
namespace {

struct Step {
  int row;
  int column;
};

constexpr Step kNorth = {-1, 0};
constexpr Step kEast = {0, 1};
constexpr Step kSouth = {1, 0};
constexpr Step kWest = {0, -1};
// The probing order around an anchor.
constexpr Step kProbeOrder[4] = {kNorth, kEast, kSouth, kWest};

Step StepOf(char heading) {
  switch (heading) {
    case 'N':
      return kNorth;
    case 'E':
      return kEast;
    case 'S':
      return kSouth;
    case 'W':
      return kWest;
    default:
      return {0, 0};
  }
}

// The heading from the anchor to the target, 'n' when they are the same cell.
char HeadingFromAnchor(const TargetState& t) {
  if (t.AnchorRow > t.TargetRow) return 'N';
  if (t.AnchorCol < t.TargetCol) return 'E';
  if (t.AnchorRow < t.TargetRow) return 'S';
  if (t.AnchorCol > t.TargetCol) return 'W';
  return 'n';
}

void SetTarget(TargetState& t, int row, int column) {
  t.TargetRow = row;
  t.TargetCol = column;
}

void SetAnchorAtTarget(TargetState& t) {
  t.AnchorRow = t.TargetRow;
  t.AnchorCol = t.TargetCol;
}

void Hunt(ComputerOpponent& computer, RandomSource& random) {
  if (computer.DifficultyLevel < 3) {
    RandomHunt(computer, random);
  } else {
    ZoneHunt(computer, random);
  }
}

// Hunting mode: take queued hits as anchors until one still has a blank neighbour to fire at.
void ChooseFromPending(ComputerOpponent& computer, RandomSource& random) {
  TargetState& t = computer.target;
  TargetCell p = PopPending(computer.pendingCells);
  if (p.IsNone()) {
    Hunt(computer, random);
    return;
  }
  bool finished = false;
  while (!finished) {
    t.AnchorRow = p.Row;
    t.AnchorCol = p.Column;
    SetTarget(t, p.Row, p.Column);
    bool found = false;
    for (const Step& step : kProbeOrder) {
      if (computer.shotMap.Blank(p.Row + step.row, p.Column + step.column)) {
        SetTarget(t, p.Row + step.row, p.Column + step.column);
        found = true;
        break;
      }
    }
    if (found) {
      finished = true;
    } else {
      p = PopPending(computer.pendingCells);
      if (p.IsNone()) {
        Hunt(computer, random);
        finished = true;
      }
    }
    t.Heading = 'n';
    t.ProbeStep = 0;
    t.Reversed = false;
    t.SunkInLine = false;
    t.LastResult = 'M';
  }
}

// All probes around the anchor failed: perhaps queue a hit five cells away, then start afresh.
void GiveUpAnchor(ComputerOpponent& computer, RandomSource& random) {
  TargetState& t = computer.target;
  const ShotMap& map = computer.shotMap;
  for (const Step& step : {kNorth, kSouth, kWest, kEast}) {
    const int row = t.AnchorRow + 5 * step.row;
    const int column = t.AnchorCol + 5 * step.column;
    if (!map.Hit(row, column)) continue;
    // The side neighbours lie across the direction looked in.
    const Step side = {step.column, step.row};
    if (map.Blank(row + side.row, column + side.column) && map.Blank(row - side.row, column - side.column)) {
      PushPending(computer.pendingCells, row, column);
    }
    break;
  }
  ResetTarget(t);
  ChooseShot(computer, random);
}

// One probe around the anchor; true when it found a cell to fire at.
bool TryProbe(ComputerOpponent& computer, RandomSource& random) {
  TargetState& t = computer.target;
  const ShotMap& map = computer.shotMap;
  if (t.ProbeStep < 4) {
    const Step step = kProbeOrder[t.ProbeStep];
    SetTarget(t, t.AnchorRow + step.row, t.AnchorCol + step.column);
    return map.Blank(t.TargetRow, t.TargetCol);
  }
  if (t.ProbeStep < 8) {
    // Past the known hits next to the anchor, to the first cell that is not a hit or the board's edge.
    const Step step = kProbeOrder[t.ProbeStep - 4];
    if (!map.Hit(t.AnchorRow + step.row, t.AnchorCol + step.column)) return false;
    SetTarget(t, t.AnchorRow + step.row, t.AnchorCol + step.column);
    while (ShotMap::OnBoard(t.TargetRow + step.row, t.TargetCol + step.column) &&
           map.at(t.TargetRow, t.TargetCol) == 'H') {
      SetTarget(t, t.TargetRow + step.row, t.TargetCol + step.column);
    }
    return map.Blank(t.TargetRow, t.TargetCol);
  }
  GiveUpAnchor(computer, random);
  return true;
}

void Probe(ComputerOpponent& computer, RandomSource& random) {
  bool found = false;
  while (!found) {
    found = TryProbe(computer, random);
    // Also after giving up, so the fresh state that gives up left behind ends one step further.
    ++computer.target.ProbeStep;
  }
}

void FollowLine(ComputerOpponent& computer, RandomSource& random) {
  TargetState& t = computer.target;
  const ShotMap& map = computer.shotMap;
  const Step step = StepOf(t.Heading);
  const int row = t.TargetRow + step.row;
  const int column = t.TargetCol + step.column;
  if (map.Blank(row, column)) {
    SetTarget(t, row, column);
    return;
  }
  if (map.Hit(row, column)) {
    SetTarget(t, row, column);
    ChooseShot(computer, random);
    return;
  }
  // The line is blocked: an unreversed north or east line turns round at the anchor.
  if (t.Heading == 'N' && !t.Reversed && map.Blank(t.AnchorRow + 1, t.AnchorCol)) {
    SetTarget(t, t.AnchorRow + 1, t.AnchorCol);
    t.Heading = 'S';
    t.Reversed = true;
    return;
  }
  if (t.Heading == 'E' && !t.Reversed && map.Blank(t.AnchorRow, t.AnchorCol - 1)) {
    SetTarget(t, t.AnchorRow, t.AnchorCol - 1);
    t.Heading = 'W';
    t.Reversed = true;
    return;
  }
  if (!t.SunkInLine) PushHitRun(computer);
  ResetTarget(t);
  ChooseShot(computer, random);
}

void EndLine(ComputerOpponent& computer) {
  if (!computer.target.SunkInLine) PushHitRun(computer);
  ResetTarget(computer.target);
}

// The cell `distance` steps back from the target against the heading.
TargetCell Behind(const TargetState& t, int distance) {
  const Step step = StepOf(t.Heading);
  return {t.TargetRow - distance * step.row, t.TargetCol - distance * step.column};
}

}  // namespace

ComputerShotResult ComputerShot(ComputerOpponent& computer, BoardGrid& playerGrid, const ShipTable& table,
                                RandomSource& random) {
  ComputerShotResult shot;
  if (computer.DifficultyLevel == 1) {
    do {
      shot.Row = random.Random(kBoardSize);
      shot.Column = random.Random(kBoardSize);
    } while (playerGrid.at(shot.Row, shot.Column).Mark != ' ');
    shot.Result = EvaluateShot(playerGrid, shot.Row, shot.Column, true, table);
  } else if (computer.DifficultyLevel >= 5) {
    const AdmiralKnowledge knows{computer.NoTouch,
                                 computer.DifficultyLevel == kLearningLevel ? &computer.habits : nullptr};
    const AdmiralCell cell = ChooseAdmiralShot(computer.admiral, random, knows);
    shot.Row = cell.Row;
    shot.Column = cell.Column;
    shot.Result = EvaluateShot(playerGrid, shot.Row, shot.Column, true, table);
    // What the game tells: the result, and on a sinking the name of the ship sunk.
    const ShipKind sunk = shot.Result == 'S' ? KindOfLetter(playerGrid.at(shot.Row, shot.Column).Ship) : 0;
    computer.admiral.Record(shot.Row, shot.Column, shot.Result, sunk);
  } else {
    TargetState& t = computer.target;
    if (computer.DifficultyLevel == 4 && ++computer.SureShotCount > 3) {
      // The sure shot reads the hidden board: an undamaged part of one of the human's ships.
      int row = 0;
      int column = 0;
      do {
        row = 1 + random.Random(kBoardSize);
        column = 1 + random.Random(kBoardSize);
      } while (playerGrid.at(row - 1, column - 1).Ship == ' ' ||
               playerGrid.at(row - 1, column - 1).Mark != ' ');
      SetTarget(t, row, column);
      computer.SureShotCount = 0;
    } else {
      ChooseShot(computer, random);
    }
    // RecordResult may move the target; the cell fired at is this one.
    shot.Row = t.TargetRow - 1;
    shot.Column = t.TargetCol - 1;
    shot.Result = EvaluateShot(playerGrid, shot.Row, shot.Column, true, table);
    t.LastResult = shot.Result;
    RecordResult(computer);
  }
  if (shot.Result == 'H') computer.SureShotCount = -1;
  return shot;
}

void ChooseShot(ComputerOpponent& computer, RandomSource& random) {
  const TargetState& t = computer.target;
  if (t.AnchorRow == kNoCell) {
    ChooseFromPending(computer, random);
  } else if (t.Heading == 'n') {
    Probe(computer, random);
  } else {
    FollowLine(computer, random);
  }
}

void RecordResult(ComputerOpponent& computer) {
  TargetState& t = computer.target;
  ShotMap& map = computer.shotMap;
  const ShotResult result = t.LastResult;
  map.at(t.TargetRow, t.TargetCol) = result;

  if (result == 'H' && t.AnchorRow == kNoCell) {
    t.LineHits = 1;
    SetAnchorAtTarget(t);
  } else if (result == 'H' && t.Heading == 'n') {
    ++t.LineHits;
    t.Heading = HeadingFromAnchor(t);
  } else if (result == 'H' && t.SunkInLine) {
    // A hit right after a sinking on this line belongs to another ship: work around it afresh.
    t.LineHits = 1;
    t.SunkInLine = false;
    SetAnchorAtTarget(t);
    t.Heading = 'n';
    t.ProbeStep = 0;
    t.Reversed = false;
  } else if (result == 'M' && t.Heading != 'n') {
    if (t.Reversed) {
      EndLine(computer);
    } else if (t.Heading == 'N' && t.AnchorRow + 1 <= 10) {
      SetTarget(t, t.AnchorRow, t.AnchorCol);
      t.Heading = 'S';
      t.Reversed = true;
    } else if (t.Heading == 'E' && t.AnchorCol - 1 >= 1) {
      SetTarget(t, t.AnchorRow, t.AnchorCol);
      t.Heading = 'W';
      t.Reversed = true;
    } else {
      EndLine(computer);
    }
  } else if (result == 'S') {
    ++t.LineHits;
    t.SunkInLine = true;
    map.at(t.TargetRow, t.TargetCol) = 'H';
    if (t.AnchorRow == kNoCell) {
      SetAnchorAtTarget(t);
      t.ProbeStep = 0;
      t.Reversed = false;
    }
    if (t.Heading == 'n') t.Heading = HeadingFromAnchor(t);
    // The sunk ship's own cells need no second visit. With no heading there is no "behind".
    if (t.Heading != 'n') {
      for (int i = 1; i <= 5; ++i) {
        const TargetCell cell = Behind(t, i);
        if (ShotMap::OnBoard(cell.Row, cell.Column))
          DropPending(computer.pendingCells, cell.Row, cell.Column);
      }
    }
  } else if (result == 'H') {
    ++t.LineHits;
  }

  // A line longer than any ship holds two ships: come back for the older one later.
  if ((t.LastResult == 'H' || t.LastResult == 'S') && t.Heading != 'n' && t.LineHits > 5) {
    const TargetCell cell = Behind(t, 5);
    if (ShotMap::OnBoard(cell.Row, cell.Column)) PushPending(computer.pendingCells, cell.Row, cell.Column);
  }
}

TargetCell PopPending(PendingCells& pending) {
  for (TargetCell& slot : pending) {
    if (!slot.IsNone()) {
      const TargetCell cell = slot;
      slot = {};
      return cell;
    }
  }
  return {};
}

void PushPending(PendingCells& pending, int row, int column) {
  for (int slot = 0; slot < kPendingSlots - 1; ++slot) {
    if (pending[slot].IsNone()) {
      pending[slot] = {row, column};
      return;
    }
  }
  pending[kPendingSlots - 1] = {row, column};
}

void PushHitRun(ComputerOpponent& computer) {
  const TargetState& t = computer.target;
  const Step step = StepOf(t.Heading);
  if (t.Heading == 'n') return;
  // The run's end at the target (or one short of it after a miss) is taken without testing; from there
  // it reaches back against the heading over the known hits.
  const int offset = t.LastResult == 'H' ? 0 : 1;
  TargetCell run[kBoardSize + 1];
  int length = 0;
  TargetCell cell = {t.TargetRow - offset * step.row, t.TargetCol - offset * step.column};
  run[length++] = cell;
  while (length < kBoardSize + 1 && computer.shotMap.Hit(cell.Row - step.row, cell.Column - step.column)) {
    cell = {cell.Row - step.row, cell.Column - step.column};
    run[length++] = cell;
  }
  // Stored in ascending order: the walk's own order for north and west lines, reversed for south and east.
  const bool ascending = step.row + step.column < 0;
  int slot = 0;
  for (int i = 0; i < length; ++i) {
    int tried = 0;
    while (tried < kPendingSlots && !computer.pendingCells[slot].IsNone()) {
      slot = (slot + 1) % kPendingSlots;
      ++tried;
    }
    if (tried == kPendingSlots) return;  // every slot is taken: the rest of the run is not stored
    computer.pendingCells[slot] = run[ascending ? i : length - 1 - i];
    slot = (slot + 1) % kPendingSlots;
  }
}

void DropPending(PendingCells& pending, int row, int column) {
  for (TargetCell& slot : pending) {
    if (slot.Row == row && slot.Column == column) slot = {};
  }
}

void ResetTarget(TargetState& target) {
  target.AnchorRow = kNoCell;
  target.AnchorCol = kNoCell;
  target.TargetRow = kNoCell;
  target.TargetCol = kNoCell;
  target.ProbeStep = 0;
  target.Heading = 'n';
  target.LastResult = 'M';
  target.LineHits = 0;
  target.SunkInLine = false;
  target.Reversed = false;
}

}  // namespace brinefall
