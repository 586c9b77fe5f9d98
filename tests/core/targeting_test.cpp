#include "core/Targeting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FleetPictures.h"
#include "support/ScriptedRandom.h"

namespace brinefall {
namespace {

using testing::BoardPicture;
using testing::GameTableOf;
using testing::GridOf;
using testing::ScriptedRandom;
using Draws = std::vector<ScriptedRandom::Draw>;

// A shot as written in the tests: the computer's 1-based row and column, and the result.
struct Shot {
  int row, column;
  ShotResult result;
  friend bool operator==(const Shot&, const Shot&) = default;
};

std::string ToText(const std::vector<Shot>& shots) {
  std::string text;
  for (const Shot& s : shots)
    text += "(" + std::to_string(s.row) + "," + std::to_string(s.column) + ")" + s.result + " ";
  return text;
}

struct Game {
  Game(int level, const BoardPicture& picture, Draws draws)
      : grid(GridOf(picture)), table(GameTableOf(grid)), random(std::move(draws)) {
    computer.DifficultyLevel = level;
  }
  Shot Fire() {
    const ComputerShotResult shot = ComputerShot(computer, grid, table, random);
    return {shot.Row + 1, shot.Column + 1, shot.Result};
  }
  std::vector<Shot> Fire(std::size_t count) {
    std::vector<Shot> shots;
    while (shots.size() < count) shots.push_back(Fire());
    return shots;
  }
  BoardGrid grid;
  ShipTable table;
  ScriptedRandom random;
  ComputerOpponent computer;
};

struct ScenarioCase {
  const char* rule;
  int level;
  BoardPicture board;
  Draws draws;
  std::vector<Shot> shots;
};

// Whole runs of the computer's turns on a known fleet: each row's draws are all the draws the turns may
// make, and the shots fall exactly where the gunnery rules send them.
TEST(ComputerShotTest, FollowsTheProbingAndLineRules) {
  const ScenarioCase cases[] = {
      {"after a first hit the neighbours go north, east, south, west",
       2,
       {"..........", "..........", "..........", "..........", "...DD.....", "..........", "..........",
        "..........", "..........", ".........."},
       {{10, 4}, {10, 4}},
       {{5, 5, 'H'}, {4, 5, 'M'}, {5, 6, 'M'}, {6, 5, 'M'}, {5, 4, 'S'}}},
      {"a miss at the end of a north line turns it round at the anchor",
       2,
       {"..........", "..........", "..........", "....R.....", "....R.....", "....R.....", "..........",
        "..........", "..........", ".........."},
       {{10, 4}, {10, 4}},
       {{5, 5, 'H'}, {4, 5, 'H'}, {3, 5, 'M'}, {6, 5, 'S'}}},
      {"a north line blocked by the edge turns without a miss",
       2,
       {"....R.....", "....R.....", "....R.....", "..........", "..........", "..........", "..........",
        "..........", "..........", ".........."},
       {{10, 1}, {10, 4}},
       {{2, 5, 'H'}, {1, 5, 'H'}, {3, 5, 'S'}}},
      {"a south line is not turned: its hits are queued and the first queued cell's blank neighbour is next",
       2,
       {"..........", "..........", "..........", "..........", "CCCCC.....", ".BBBB.....", "..........",
        "..........", "..........", ".........."},
       {{10, 4}, {10, 4}},
       {{5, 5, 'H'},
        {4, 5, 'M'},
        {5, 6, 'M'},
        {6, 5, 'H'},
        {7, 5, 'M'},
        {5, 4, 'H'},
        {5, 3, 'H'},
        {5, 2, 'H'},
        {5, 1, 'S'},
        {6, 6, 'M'},
        {6, 4, 'H'},
        {6, 3, 'H'},
        {6, 2, 'S'}}},
      {"a hit right after a sinking on the line starts probing around it",
       2,
       {"..........", "..........", "..........", "..........", "....DDRRR.", "..........", "..........",
        "..........", "..........", ".........."},
       {{10, 4}, {10, 4}},
       {{5, 5, 'H'}, {4, 5, 'M'}, {5, 6, 'S'}, {5, 7, 'H'}, {4, 7, 'M'}, {5, 8, 'H'}, {5, 9, 'S'}}},
      {"level 4: three shots without a hit, then a sure shot; the fifth turn after its hit is the next",
       4,
       {"..........", "..........", "..........", "....D.....", "....D.....", "..........", "..........",
        "..........", "RRR.......", ".........."},
       {{3, 0},
        {3, 0},
        {3, 0},
        {4, 0},
        {3, 0},
        {3, 0},  // zones 1, 2, 3
        {10, 9},
        {10, 9},
        {10, 4},
        {10, 4},  // sure shot: open water is drawn again
        {4, 0},
        {3, 0},  // zone 4
        {10, 4},
        {10, 4},
        {10, 8},
        {10, 0}},  // sure shot: a cell already hit is drawn again
       {{1, 1, 'M'},
        {1, 4, 'M'},
        {1, 8, 'M'},
        {5, 5, 'H'},
        {4, 5, 'S'},
        {3, 5, 'M'},
        {6, 5, 'M'},
        {4, 1, 'M'},
        {9, 1, 'H'}}},
  };
  for (const ScenarioCase& c : cases) {
    SCOPED_TRACE(c.rule);
    Game game(c.level, c.board, c.draws);
    const std::vector<Shot> shots = game.Fire(c.shots.size());
    EXPECT_EQ(ToText(shots), ToText(c.shots));
    EXPECT_EQ(game.random.Remaining(), 0u);
  }
}

// The shot that RecordResult turns round is still reported as the cell fired at, and the turned line
// heads south from the anchor, reversed.
TEST(ComputerShotTest, ReportsTheCellFiredAtWhenTheLineTurns) {
  Game game(2,
            {"..........", "..........", "..........", "....R.....", "....R.....", "....R.....", "..........",
             "..........", "..........", ".........."},
            {{10, 4}, {10, 4}});
  game.Fire(2);
  EXPECT_EQ(game.Fire(), (Shot{3, 5, 'M'}));
  EXPECT_EQ(game.computer.target.Heading, 'S');
  EXPECT_TRUE(game.computer.target.Reversed);
  EXPECT_EQ(game.Fire(), (Shot{6, 5, 'S'}));
}

// After a sure shot that sinks, the fourth turn after it is the next sure shot.
TEST(ComputerShotTest, SureShotThatSinksComesBackOnTheFourthTurn) {
  Game game(4,
            {"..........", "..........", "..........", "..........", "....D.....", "....D.....", "..........",
             "..........", "RRR.......", ".........."},
            {{10, 5}, {10, 4}, {10, 8}, {10, 1}});
  game.grid.at(4, 4).Mark = 'H';
  game.computer.shotMap.at(5, 5) = 'H';
  game.computer.SureShotCount = 3;
  const std::vector<Shot> expected = {{6, 5, 'S'}, {6, 6, 'M'}, {7, 5, 'M'}, {6, 4, 'M'}, {9, 2, 'H'}};
  EXPECT_EQ(ToText(game.Fire(5)), ToText(expected));
  EXPECT_EQ(game.computer.SureShotCount, -1);
}

// Level 1 fires at random cells not yet fired at, draws again on a fired cell, and keeps no memory;
// a hit sets the sure-shot count to -1 at this level too.
TEST(ComputerShotTest, LevelOneDrawsAgainOnAFiredCellAndRemembersNothing) {
  Game game(1,
            {"..........", "..........", "..........", "...DD.....", "..........", "..........", "..........",
             "..........", "..........", ".........."},
            {{10, 2}, {10, 2}, {10, 2}, {10, 2}, {10, 3}, {10, 3}});
  EXPECT_EQ(game.Fire(), (Shot{3, 3, 'M'}));
  EXPECT_EQ(game.Fire(), (Shot{4, 4, 'H'}));
  EXPECT_EQ(game.computer.SureShotCount, -1);
  EXPECT_EQ(game.computer.target, TargetState{});
  EXPECT_EQ(game.computer.shotMap, ShotMap{});
  EXPECT_EQ(game.computer.pendingCells, PendingCells{});
}

ShotMap MapOf(const BoardPicture& picture) {
  ShotMap map;
  for (int row = 1; row <= 10; ++row) {
    for (int column = 1; column <= 10; ++column) {
      const char c = picture[row - 1][column - 1];
      map.at(row, column) = c == '.' ? ' ' : c;
    }
  }
  return map;
}

struct ChooseCase {
  const char* rule;
  BoardPicture map;
  TargetState before;
  std::vector<TargetCell> pending;
  Draws draws;
  TargetCell anchor, target;
  char heading;
  bool reversed;
  int probeStep;
  std::vector<TargetCell> pendingAfter;
};

TargetState Probing(int row, int column) {
  TargetState t;
  t.AnchorRow = t.TargetRow = row;
  t.AnchorCol = t.TargetCol = column;
  t.LastResult = 'H';
  return t;
}

TargetState Following(int anchorRow, int anchorColumn, int targetRow, int targetColumn, char heading,
                      bool reversed, bool sunk = false) {
  TargetState t = Probing(anchorRow, anchorColumn);
  t.TargetRow = targetRow;
  t.TargetCol = targetColumn;
  t.Heading = heading;
  t.Reversed = reversed;
  t.SunkInLine = sunk;
  return t;
}

constexpr BoardPicture kOpen = {"..........", "..........", "..........", "..........", "..........",
                                "..........", "..........", "..........", "..........", ".........."};

std::vector<TargetCell> Occupied(const PendingCells& pending) {
  std::vector<TargetCell> cells;
  for (const TargetCell& cell : pending) {
    if (!cell.IsNone()) cells.push_back(cell);
  }
  return cells;
}

// The choice of the next cell in each mode, from a given memory (level 2, so a hunt is a random draw).
TEST(ChooseShotTest, PicksTheCellForEachMode) {
  const TargetCell none;
  const ChooseCase cases[] = {
      {"probe 0: north", kOpen, Probing(5, 5), {}, {}, {5, 5}, {4, 5}, 'n', false, 1, {}},
      {"probe 1: east when north was fired at",
       {"..........", "..........", "..........", "....M.....", "....H.....", "..........", "..........",
        "..........", "..........", ".........."},
       Probing(5, 5),
       {},
       {},
       {5, 5},
       {5, 6},
       'n',
       false,
       2,
       {}},
      {"probe 3: west last of the neighbours",
       {"..........", "..........", "..........", "....M.....", "....HM....", "....M.....", "..........",
        "..........", "..........", ".........."},
       Probing(5, 5),
       {},
       {},
       {5, 5},
       {5, 4},
       'n',
       false,
       4,
       {}},
      {"probe 4: past the hits to the north",
       {"..........", "....M.....", "..........", "....H.....", "...MHM....", "....M.....", "..........",
        "..........", "..........", ".........."},
       Probing(5, 5),
       {},
       {},
       {5, 5},
       {3, 5},
       'n',
       false,
       5,
       {}},
      {"probe 4 stops at row 1, probe 6 goes past the hits to the south",
       {"....H.....", "....H.....", "...MHM....", "....H.....", "..........", "..........", "..........",
        "..........", "..........", ".........."},
       Probing(3, 5),
       {},
       {},
       {3, 5},
       {5, 5},
       'n',
       false,
       7,
       {}},
      {"all probes fail: give up, hunt, and the fresh state ends one probe further",
       {"..........", "..........", "..........", "....M.....", "...MHM....", "....M.....", "..........",
        "..........", "..........", ".........."},
       Probing(5, 5),
       {},
       {{10, 0}, {10, 0}},
       none,
       {1, 1},
       'n',
       false,
       1,
       {}},
      {"giving up queues the hit five cells south, and takes it up at once",
       {"..........", "..........", "..........", "....M.....", "...MHM....", "....M.....", "..........",
        "..........", "..........", "....H....."},
       Probing(5, 5),
       {},
       {},
       {10, 5},
       {9, 5},
       'n',
       false,
       1,
       {}},
      {"the first direction with a hit five away decides, even when its side is not blank",
       {"..........", "..........", "..........", "....M.....", "...MHM...H", "....M.....", "..........",
        "..........", "..........", "...MH....."},
       Probing(5, 5),
       {},
       {{10, 0}, {10, 0}},
       none,
       {1, 1},
       'n',
       false,
       1,
       {}},
      {"a hit five away whose side lies off the board is not queued",
       {"..........", "..........", "..........", "M.........", "HM........", "M.........", "..........",
        "..........", "..........", "H........."},
       Probing(5, 1),
       {},
       {{10, 0}, {10, 0}},
       none,
       {1, 1},
       'n',
       false,
       1,
       {}},
      {"a line goes on to the next blank cell",
       kOpen,
       Following(5, 5, 5, 6, 'E', false),
       {},
       {},
       {5, 5},
       {5, 7},
       'E',
       false,
       0,
       {}},
      {"a line steps over hits already known",
       {"..........", "..........", "....H.....", "....H.....", "....H.....", "..........", "..........",
        "..........", "..........", ".........."},
       Following(3, 5, 3, 5, 'S', true),
       {},
       {},
       {3, 5},
       {6, 5},
       'S',
       true,
       0,
       {}},
      {"a north line at the edge turns south of the anchor",
       {"....H.....", "....H.....", "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", ".........."},
       Following(2, 5, 1, 5, 'N', false),
       {},
       {},
       {2, 5},
       {3, 5},
       'S',
       true,
       0,
       {}},
      {"a blocked east line turns west of the anchor",
       {"..........", "..........", "..........", "..........", "....HHHM..", "..........", "..........",
        "..........", "..........", ".........."},
       Following(5, 5, 5, 7, 'E', false),
       {},
       {},
       {5, 5},
       {5, 4},
       'W',
       true,
       0,
       {}},
      {"a blocked west line is not turned: its hits are queued and the first is taken up",
       {"..........", "..........", "..........", "..........", "..MHHM....", "..........", "..........",
        "..........", "..........", ".........."},
       Following(5, 5, 5, 4, 'W', false),
       {},
       {},
       {5, 4},
       {4, 4},
       'n',
       false,
       0,
       {{5, 5}}},
      {"a blocked line that sank a ship queues nothing",
       {"..........", "..........", "..........", "..........", "..MHHM....", "..........", "..........",
        "..........", "..........", ".........."},
       Following(5, 5, 5, 4, 'W', false, true),
       {},
       {{10, 0}, {10, 0}},
       none,
       {1, 1},
       'n',
       false,
       0,
       {}},
      {"queued cells without a blank neighbour are passed over",
       {"..........", ".M........", "MHM.......", ".M........", "..........", "..........", "..........",
        "..........", "..........", ".........."},
       TargetState{},
       {{3, 2}, {7, 7}},
       {},
       {7, 7},
       {6, 7},
       'n',
       false,
       0,
       {}},
      {"when the queue runs dry the hunt goes on",
       {"..........", ".M........", "MHM.......", ".M........", "..........", "..........", "..........",
        "..........", "..........", ".........."},
       TargetState{},
       {{3, 2}},
       {{10, 5}, {10, 5}},
       none,
       {6, 6},
       'n',
       false,
       0,
       {}},
  };
  for (const ChooseCase& c : cases) {
    SCOPED_TRACE(c.rule);
    ComputerOpponent computer;
    computer.shotMap = MapOf(c.map);
    computer.target = c.before;
    for (std::size_t i = 0; i < c.pending.size(); ++i) computer.pendingCells[i] = c.pending[i];
    ScriptedRandom random(c.draws);
    ChooseShot(computer, random);
    const TargetState& t = computer.target;
    EXPECT_EQ((TargetCell{t.AnchorRow, t.AnchorCol}), c.anchor);
    EXPECT_EQ((TargetCell{t.TargetRow, t.TargetCol}), c.target);
    EXPECT_EQ(t.Heading, c.heading);
    EXPECT_EQ(t.Reversed, c.reversed);
    EXPECT_EQ(t.ProbeStep, c.probeStep);
    EXPECT_EQ(Occupied(computer.pendingCells), c.pendingAfter);
    EXPECT_EQ(random.Remaining(), 0u);
  }
}

// A miss while probing changes nothing but the ShotMap.
TEST(RecordResultTest, MissWhileProbingOnlyMarksTheMap) {
  ComputerOpponent computer;
  computer.target = Probing(5, 5);
  computer.target.TargetRow = 4;
  computer.target.LastResult = 'M';
  computer.target.ProbeStep = 1;
  computer.pendingCells[3] = {8, 8};
  const ComputerOpponent before = computer;
  RecordResult(computer);
  EXPECT_EQ(computer.target, before.target);
  EXPECT_EQ(computer.pendingCells, before.pendingCells);
  ShotMap expected;
  expected.at(4, 5) = 'M';
  EXPECT_EQ(computer.shotMap, expected);
}

// A sinking drops the queued cells up to five behind it on the line and leaves the others queued;
// the sunk cell is recorded as a hit.
TEST(RecordResultTest, SinkingDropsTheQueuedCellsBehindIt) {
  ComputerOpponent computer;
  computer.target = Following(5, 3, 5, 5, 'E', false);
  computer.target.LastResult = 'S';
  computer.target.LineHits = 2;
  computer.pendingCells[0] = {5, 4};
  computer.pendingCells[1] = {5, 6};
  computer.pendingCells[2] = {4, 4};
  computer.pendingCells[5] = {5, 1};
  RecordResult(computer);
  EXPECT_EQ(computer.shotMap.at(5, 5), 'H');
  EXPECT_TRUE(computer.target.SunkInLine);
  EXPECT_EQ(computer.target.LineHits, 3);
  EXPECT_EQ(Occupied(computer.pendingCells), (std::vector<TargetCell>{{5, 6}, {4, 4}}));
}

// A line of more than five hits queues the cell five behind the target, unless it lies off the board
// (a sure shot elsewhere counts as a line hit at level 4).
TEST(RecordResultTest, LongLineQueuesTheCellFiveBehindWhenOnTheBoard) {
  const struct {
    int targetRow;
    std::vector<TargetCell> queued;
  } cases[] = {{5, {{10, 5}}}, {6, {}}};
  for (const auto& c : cases) {
    ComputerOpponent computer;
    computer.target = Following(9, 5, c.targetRow, 5, 'N', false);
    computer.target.LineHits = 5;
    RecordResult(computer);
    EXPECT_EQ(computer.target.LineHits, 6);
    EXPECT_EQ(Occupied(computer.pendingCells), c.queued) << "target row " << c.targetRow;
  }
}

struct RunCase {
  const char* rule;
  BoardPicture map;
  TargetState state;
  ShotResult last;
  std::vector<TargetCell> queued;
};

// The hits of the line just followed are queued in ascending order; the end at the target (or one short
// of it after a miss) is taken as it is, the rest reaches back over the known hits.
TEST(PushHitRunTest, QueuesTheRunInAscendingOrder) {
  const RunCase cases[] = {
      {"east line after a miss",
       {"..........", "..........", "..MHHHM...", "..........", "..........", "..........", "..........",
        "..........", "..........", ".........."},
       Following(3, 4, 3, 7, 'E', false),
       'M',
       {{3, 4}, {3, 5}, {3, 6}}},
      {"north line ending on a hit",
       {"..........", "....H.....", "....H.....", "....H.....", "....M.....", "..........", "..........",
        "..........", "..........", ".........."},
       Following(4, 5, 2, 5, 'N', false),
       'H',
       {{2, 5}, {3, 5}, {4, 5}}},
      {"south line after a miss",
       {"..........", "..........", "..........", "....M.....", "....H.....", "....H.....", "....H.....",
        "....M.....", "..........", ".........."},
       Following(5, 5, 8, 5, 'S', true),
       'M',
       {{5, 5}, {6, 5}, {7, 5}}},
      {"west line ending on a hit",
       {"..........", "..........", "..........", ".HHH......", "..........", "..........", "..........",
        "..........", "..........", ".........."},
       Following(4, 4, 4, 2, 'W', true),
       'H',
       {{4, 2}, {4, 3}, {4, 4}}},
      {"no heading, nothing queued", kOpen, Probing(4, 4), 'H', {}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.rule);
    ComputerOpponent computer;
    computer.shotMap = MapOf(c.map);
    computer.target = c.state;
    computer.target.LastResult = c.last;
    PushHitRun(computer);
    EXPECT_EQ(Occupied(computer.pendingCells), c.queued);
  }
}

// Each cell of a run goes into the first free slot after the one just used; when no slot is left the
// rest of the run is not stored and nothing queued is overwritten.
TEST(PushHitRunTest, FillsFreeSlotsInTurnAndDropsWhatDoesNotFit) {
  ComputerOpponent computer;
  computer.shotMap = MapOf({"..........", "..........", "..MHHHM...", "..........", "..........",
                            "..........", "..........", "..........", "..........", ".........."});
  computer.target = Following(3, 4, 3, 7, 'E', false);
  computer.target.LastResult = 'M';
  for (TargetCell& slot : computer.pendingCells) slot = {9, 9};
  computer.pendingCells[1] = {};
  computer.pendingCells[4] = {};
  PendingCells expected = computer.pendingCells;
  expected[1] = {3, 4};
  expected[4] = {3, 5};
  PushHitRun(computer);
  EXPECT_EQ(computer.pendingCells, expected);
}

// The queue: PushPending takes the first free slot of 1..19 and overwrites slot 20 when they are all
// taken; PopPending gives the first occupied slot; DropPending empties every slot holding the cell.
TEST(PendingCellsTest, PushPopAndDrop) {
  PendingCells pending;
  EXPECT_TRUE(PopPending(pending).IsNone());
  for (int i = 0; i < 19; ++i) PushPending(pending, 1 + i % 10, 1 + i / 10);
  PushPending(pending, 7, 7);
  PushPending(pending, 8, 8);
  EXPECT_EQ(pending[19], (TargetCell{8, 8}));
  pending[3] = {};
  PushPending(pending, 6, 6);
  EXPECT_EQ(pending[3], (TargetCell{6, 6}));
  pending[0] = {};
  pending[5] = {6, 6};
  EXPECT_EQ(PopPending(pending), (TargetCell{2, 1}));
  EXPECT_TRUE(pending[1].IsNone());
  DropPending(pending, 6, 6);
  EXPECT_TRUE(pending[3].IsNone());
  EXPECT_TRUE(pending[5].IsNone());
  EXPECT_EQ(Occupied(pending).size(), 16u);
  TargetState t = Following(5, 5, 3, 5, 'N', true, true);
  t.HuntShots = 7;
  ResetTarget(t);
  TargetState expected;
  expected.HuntShots = 7;
  EXPECT_EQ(t, expected);
}

}  // namespace
}  // namespace brinefall
