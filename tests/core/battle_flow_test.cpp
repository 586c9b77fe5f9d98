#include "core/BattleFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/ComputerPlacement.h"
#include "core/StdRandom.h"
#include "support/Fakes.h"
#include "support/Fleets.h"
#include "support/ScriptedRandom.h"

namespace brinefall {
namespace {

using testing::CountingBeep;
using testing::FakeClock;
using testing::FakeMessageBoxes;
using testing::FakeSound;
using testing::ScriptedRandom;

// Every drawing, pumping wait and character call of a test in the order they happened.
using Timeline = std::vector<std::string>;

struct RecordingArea : PlayArea {
  explicit RecordingArea(Timeline& timeline) : timeline(timeline) {}
  Timeline& timeline;
  std::vector<std::string> calls;
  void Add(const std::string& call) {
    calls.push_back(call);
    timeline.push_back(call);
  }
  PictureSize SizeOf(Picture) override { return {24, 21}; }
  void StampPicture(const Rect& r, Picture p) override {
    Add("stamp " + std::to_string(static_cast<int>(p)) + " " + std::to_string(r.Left) + "," +
        std::to_string(r.Top) + " " + std::to_string(r.Width) + "x" + std::to_string(r.Height));
  }
  void UpdateScreen() override {}
  void RenderShips() override { Add("render"); }
  void RebuildScreen() override { Add("rebuild"); }
  void DrawHitsMisses() override { Add("hitsmisses"); }
  void MakeGrid(int pass, int delay) override {
    Add("grid " + std::to_string(pass) + " " + std::to_string(delay));
  }
  void ShowPlayerShips() override { Add("reveal"); }
  void ReloadBackdrop() override { Add("reload"); }
  void CaptureBackdrop() override { Add("capture"); }
  void ShipExplode(ShipKind kind) override { Add("explode " + std::to_string(kind)); }
};

struct RecordingControls : MainControls {
  std::string lines[5];
  ScoreCounters counters;
  bool fireCursor = false, busy = false, helpEnabled = true, profileEnabled = false, commandsEnabled = true;
  bool gameLabel = false, overLabel = false, animations = true, closed = false, active = true;
  Players shown;
  void SetMessageLine(int line, const std::string& text) override { lines[line] = text; }
  void Erase() override {
    for (auto& line : lines) line.clear();
  }
  std::vector<ShotNews> shots;
  void TellShot(const ShotNews& shot) override { shots.push_back(shot); }
  // The message lines each time they were told.
  std::vector<std::string> told;
  void TellMessageLines() override { told.push_back(lines[0] + "|" + lines[1] + "|" + lines[2]); }
  int turnsBackTold = 0;
  void TellTurnBack() override { ++turnsBackTold; }
  void ShowCounters(const ScoreCounters& c) override { counters = c; }
  void SetFireCursor(bool fire) override { fireCursor = fire; }
  void SetBusyCursor(bool b) override { busy = b; }
  void SetHelpEnabled(bool e) override { helpEnabled = e; }
  void EnableProfile() override { profileEnabled = true; }
  void SetCommandsEnabled(bool e) override { commandsEnabled = e; }
  void ShowPlayers(const Players& p) override { shown = p; }
  void SetGameLabelVisible(bool v) override { gameLabel = v; }
  void SetOverLabelVisible(bool v) override { overLabel = v; }
  bool AnimationsOn() override { return animations; }
  bool WindowActive() override { return active; }
  bool Closing() override { return closed; }
  void CloseWindow() override { closed = true; }
};

struct RecordingCharacters : CharacterAnimations {
  explicit RecordingCharacters(Timeline& timeline) : timeline(timeline) {}
  Timeline& timeline;
  std::vector<std::string> calls;
  void Add(const std::string& call) {
    calls.push_back(call);
    timeline.push_back(call);
  }
  void HideAll() override { Add("HideAll"); }
  void ShowAll() override { Add("ShowAll"); }
  void HideAll2() override { Add("HideAll2"); }
  void ShowAll2() override { Add("ShowAll2"); }
  void SetSmileVisible(int side, bool v) override { Add("smile" + std::to_string(side) + (v ? "+" : "-")); }
  void Scream(int side) override { Add("Scream" + std::to_string(side)); }
  void ResetExplosions() override { Add("ResetExplosions"); }
  void GGTalk2Anim() override { Add("GGTalk2"); }
  void GGFallAnim() override { Add("GGFall"); }
  void GGRedAnim(int v) override { Add("GGRed" + std::to_string(v)); }
  void GGFearAnim() override { Add("GGFear"); }
  void GGGreatAnim(int v) override { Add("GGGreat" + std::to_string(v)); }
  void GGSmashAnim() override { Add("GGSmash"); }
  void GGDrownAnim() override { Add("GGDrown"); }
  void GGExplAnim() override { Add("GGExpl"); }
  void BGFallAnim() override { Add("BGFall"); }
  void BGRedAnim() override { Add("BGRed"); }
  void BGFearAnim() override { Add("BGFear"); }
  void BGCrackAnim() override { Add("BGCrack"); }
  void BGVanishAnim() override { Add("BGVanish"); }
  void BGDrownAnim() override { Add("BGDrown"); }
  void BGExplAnim() override { Add("BGExpl"); }
};

// The new-game chain: placement "places" a fixed fleet and confirms, as the dialogs would.
struct RecordingDialogs : GameDialogs {
  BattleState* state = nullptr;
  std::vector<std::string> calls;
  bool completeFleet = true;
  void Place() {
    if (completeFleet) state->GameState = 5;
  }
  void ShowPlayerDialog() override {
    calls.push_back("players");
    Place();
  }
  void ShowShipPlacement() override {
    calls.push_back("placement");
    Place();
  }
  void ShowCountryForm() override {
    calls.push_back("countries");
    Place();
  }
  void LoadGameShipPictures() override { calls.push_back("ship pictures"); }
  void CheckOfficerInc(int score) override { calls.push_back("promotion " + std::to_string(score)); }
  void CheckHighScore(int score) override { calls.push_back("high score " + std::to_string(score)); }
  void LoadPlacementHabits() override { calls.push_back("habits"); }
  void LearnPlacement() override { calls.push_back("learn fleet"); }
};

// Draws from a fixed seed; reseeding from the clock is recorded but ignored, so games repeat.
struct SeededRandom : RandomSource {
  StdRandom random{12345};
  int Random(int n) override { return random.Random(n); }
  void Randomize() override {}
};

template <typename Random>
struct FlowFixture {
  Timeline timeline;
  BattleState state;
  Players sides{"Ann", "Norway", "Cadet", "Captain Bosco Sank", "Chile", 6, 2, false};
  ComputerOpponent computer;
  FakeSound sound;
  Random random;
  FakeClock clock{[this] { timeline.push_back(clock.waits.back()); }};
  FakeMessageBoxes boxes;
  CountingBeep beep;
  RecordingArea area{timeline};
  RecordingControls controls;
  RecordingCharacters characters{timeline};
  RecordingDialogs dialogs;
  MarkPlaces marks = BuildMarkPlaces();
  BattleFlow flow{{state, sides, computer, sound.sound, random, clock, testing::kEnglish, boxes, beep, area,
                   controls, characters, dialogs, marks}};

  explicit FlowFixture(Random r = {}) : random(std::move(r)) {
    dialogs.state = &state;
    testing::PlaceFleetInRows(state);
  }

  // Runs main-loop passes until the human may fire or the game is over.
  void PassUntilHumansTurn() {
    for (int pass = 0; pass < 100 && !state.FireAllowed && state.GameState == 5; ++pass) flow.BattleSteps();
  }
  void FireAtCell(int row, int column) { flow.Fire(25 * column + 10, 22 * row + 10); }
};

// A shot at a cell already fired at beeps and changes neither counters nor the turn.
TEST(BattleFlow, FiringTwiceAtACellOnlyBeeps) {
  FlowFixture<ScriptedRandom> f;
  f.state.GameState = 5;
  f.state.FireAllowed = true;
  f.state.ComputerGrid.at(3, 4).Mark = 'M';
  f.FireAtCell(3, 4);
  EXPECT_EQ(f.beep.beeps, 1);
  EXPECT_TRUE(f.state.FireAllowed);
  EXPECT_EQ(f.state.Counters.Score1, 0);
  EXPECT_EQ(f.state.CurrentPlayer, 1);
}

// Without the fire cursor a press on the target grid does nothing at all.
TEST(BattleFlow, PressesOutsideTheHumansTurnAreIgnored) {
  FlowFixture<ScriptedRandom> f;
  f.state.GameState = 5;
  f.FireAtCell(0, 0);
  EXPECT_EQ(f.state.ComputerGrid.at(0, 0).Mark, ' ');
  EXPECT_EQ(f.beep.beeps, 0);
  EXPECT_EQ(f.state.Counters.Score1, 0);
}

// A miss: message, counters, the miss marker at the cell's corner, the miss sound, a 200 ms pause, and
// the turn to the computer.
TEST(BattleFlow, HumansMissHandsTheTurnToTheComputer) {
  FlowFixture<ScriptedRandom> f;
  f.state.GameState = 5;
  f.state.FireAllowed = true;
  f.FireAtCell(9, 9);
  EXPECT_EQ(f.controls.lines[0], "You missed.");
  EXPECT_EQ(f.state.Counters.Misses1, 1);
  EXPECT_EQ(f.state.Counters.Score1, 1);
  EXPECT_EQ(f.controls.counters.Score1, 1);
  EXPECT_EQ(f.area.calls[0], "stamp 1 421,200 24x21");
  EXPECT_NE(std::find(f.area.calls.begin(), f.area.calls.end(), "hitsmisses"), f.area.calls.end());
  EXPECT_EQ(f.sound.MediaPlayer3.calls.back(), "play");
  EXPECT_EQ(f.clock.waits, (std::vector<std::string>{"pump 200", "events"}));
  EXPECT_EQ(f.state.CurrentPlayer, 2);
  EXPECT_FALSE(f.state.FireAllowed);
}

// The computer's miss redraws the scene only when the cell one row nearer holds a ship, whose picture
// must stay in front of the new marker. The fleet lies in rows 0, 2, 4, 6 and 8 from column 0.
TEST(BattleFlow, ComputersMissInFrontOfAShipRedraws) {
  const struct {
    int row, column;
    bool redraws;
  } cases[] = {
      {1, 0, true}, {5, 2, true}, {7, 1, true}, {1, 4, false}, {3, 5, false}, {9, 0, false},
  };
  for (const auto& c : cases) {
    FlowFixture<ScriptedRandom> f;
    f.flow.P1ShipMiss(c.row, c.column);
    const bool redrew = std::find(f.area.calls.begin(), f.area.calls.end(), "rebuild") != f.area.calls.end();
    EXPECT_EQ(redrew, c.redraws) << c.row << "," << c.column;
    EXPECT_EQ(f.area.calls[0].rfind("stamp 3 ", 0), 0u);
  }
}

// A name holding direction-changing characters is isolated in the sentences of the message area, so it
// cannot turn the rest of the sentence around; a plain name stands as it is.
TEST(BattleFlow, NamesCannotTurnTheirSentencesAround) {
  const std::string isolate = "\u2068", end = "\u2069";
  FlowFixture<ScriptedRandom> f;
  f.flow.P1ShipMiss(1, 4);
  EXPECT_EQ(f.controls.lines[0], "Captain Bosco Sank missed.");
  f.sides.HumanName = "Evil\u202E Override";
  f.sides.OpponentName = "Captain \u202EBosco";
  f.flow.Player1Turn();
  EXPECT_EQ(f.controls.lines[0], "It's " + isolate + "Evil\u202E Override" + end + "'s turn.");
  f.flow.P1ShipMiss(3, 5);
  EXPECT_EQ(f.controls.lines[0], isolate + "Captain \u202EBosco" + end + " missed.");
}

// A shot into row 9 redraws the whole board afterwards; only a hit there skips the pass of events.
TEST(BattleFlow, ShotIntoTheLastRowRedrawsTheBoard) {
  const struct {
    int row, column;
    Timeline expected;
  } cases[] = {
      {9, 0, {"stamp 0 196,200 24x21", "hitsmisses", "render"}},
      {9, 5, {"stamp 1 321,200 24x21", "pump 200", "events", "hitsmisses", "render"}},
      {8, 0, {"stamp 0 196,178 24x21", "events"}},
      {8, 5, {"stamp 1 321,178 24x21", "pump 200", "events"}},
  };
  for (const auto& c : cases) {
    FlowFixture<ScriptedRandom> f;
    f.controls.animations = false;
    f.state.GameState = 5;
    f.state.FireAllowed = true;
    for (int row : {8, 9})
      for (int column : {0, 1}) f.state.ComputerGrid.at(row, column).Ship = 'D';
    f.FireAtCell(c.row, c.column);
    EXPECT_EQ(f.timeline, c.expected) << c.row << "," << c.column;
  }
}

struct ReactionCase {
  int last;
  int draw;
  const char* animation;  // nullptr: none, the turn passes at once
};

// The computer's character's reaction to a hit; a repeated number is bumped by one, and 5 means none.
TEST(BattleFlow, HumansHitDrawsTheComputersReaction) {
  const ReactionCase cases[] = {
      {0, 0, "BGRed"}, {0, 2, "BGFear"}, {4, 4, nullptr}, {1, 0, "BGFall"}, {3, 3, "BGVanish"}};
  for (const ReactionCase& c : cases) {
    FlowFixture<ScriptedRandom> f(ScriptedRandom({{5, c.draw}}));
    f.state.GameState = 5;
    f.state.FireAllowed = true;
    f.state.LastBGReaction = c.last;
    f.state.ComputerGrid.at(0, 0).Ship = 'C';
    f.state.ComputerGrid.at(0, 1).Ship = 'C';
    f.FireAtCell(0, 0);
    EXPECT_EQ(f.controls.lines[0], "It's a hit!");
    EXPECT_EQ(f.state.LastBGReaction, c.draw == c.last ? c.draw + 1 : c.draw);
    if (c.animation) {
      EXPECT_EQ(f.characters.calls, (std::vector<std::string>{"smile1+", c.animation})) << c.draw;
      EXPECT_EQ(f.state.CurrentPlayer, 1);
    } else {
      EXPECT_EQ(f.characters.calls, (std::vector<std::string>{"smile1+", "smile1-"}));
      EXPECT_EQ(f.state.CurrentPlayer, 2);
    }
  }
}

// The human's character's reactions, with variant 2 or 3 of the "great" remark drawn separately.
TEST(BattleFlow, ComputersHitDrawsTheHumansReaction) {
  const ReactionCase cases[] = {{0, 0, "GGRed1"}, {2, 1, "GGRed1"},  {1, 2, "GGFear"}, {0, 3, "GGGreat1"},
                                {0, 4, "GGRed2"}, {0, 6, "GGSmash"}, {7, 7, nullptr},  {0, 7, nullptr}};
  for (const ReactionCase& c : cases) {
    FlowFixture<ScriptedRandom> f(ScriptedRandom({{8, c.draw}}));
    f.state.GameState = 5;
    f.state.LastGGReaction = c.last;
    f.flow.P1ShipHit(0, 1);
    EXPECT_EQ(f.controls.lines[0], "Captain Bosco Sank hits a ship!");
    EXPECT_EQ(f.state.Ships[0].Hits, 1);
    if (c.animation) {
      EXPECT_EQ(f.characters.calls, (std::vector<std::string>{"smile2+", c.animation})) << c.draw;
      EXPECT_FALSE(f.state.FireAllowed);
    } else {
      EXPECT_EQ(f.characters.calls, (std::vector<std::string>{"smile2+", "smile2-"}));
      EXPECT_TRUE(f.state.FireAllowed);
      EXPECT_EQ(f.state.CurrentPlayer, 1);
    }
  }
  FlowFixture<ScriptedRandom> f(ScriptedRandom({{8, 5}, {2, 1}}));
  f.flow.P1ShipHit(0, 1);
  EXPECT_EQ(f.characters.calls.back(), "GGGreat3");
}

// A blind player hears when the turn is back after the opponent's hit, once, if a pause held it: a
// reaction of the human's character, or the sunk ship's explosion, which holds it with the animations
// off too. The reply's news alone says a turn given at once, as after a miss or a hit without animations.
TEST(BattleFlow, TheTurnComingBackLaterIsTold) {
  for (const bool animations : {true, false}) {
    FlowFixture<SeededRandom> f;
    f.computer.DifficultyLevel = 1;
    f.controls.animations = animations;
    f.state.GameState = 5;
    f.state.GameStartRequested = true;
    f.flow.BattleSteps();
    std::vector<std::pair<int, int>> water;
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c)
        if (f.state.ComputerGrid.at(r, c).Ship == ' ') water.push_back({r, c});
    int hits = 0, held = 0, sinkings = 0;
    for (const auto& [row, column] : water) {
      const int told = f.controls.turnsBackTold;
      f.PassUntilHumansTurn();
      if (f.state.GameState != 5) break;
      const bool replied = !f.controls.shots.empty() && f.controls.shots.back().Shooter == 2;
      const bool hit = replied && f.controls.shots.back().Result != 'M';
      const bool sank = replied && f.controls.shots.back().Result == 'S';
      hits += hit;
      sinkings += sank;
      EXPECT_EQ(f.controls.turnsBackTold, told + (sank && !animations ? 1 : 0)) << animations;
      const bool holding = !f.state.FireAllowed;
      if (holding) {
        EXPECT_TRUE(hit) << animations;
        ++held;
        f.flow.HumansTurn();  // the reaction's end
        f.flow.HumansTurn();  // a second reaction ending with the same turn
      }
      ASSERT_TRUE(f.state.FireAllowed);
      EXPECT_EQ(f.controls.turnsBackTold, told + (holding || sank ? 1 : 0)) << animations;
      f.FireAtCell(row, column);
    }
    EXPECT_GT(hits, held + (animations ? 0 : sinkings)) << animations;  // some hits give the turn at once
    EXPECT_GT(sinkings, 0) << animations;
    EXPECT_EQ(held > 0, animations);
  }
}

// The human's sinking shot sounds on the hit channel with the animations on, with slot 22 without them.
TEST(BattleFlow, HumansSinkingShotSound) {
  for (const bool animations : {true, false}) {
    FlowFixture<ScriptedRandom> f;
    f.state.GameState = 5;
    f.controls.animations = animations;
    f.flow.P2ShipSunk({196, 2, 24, 21}, 0);
    const std::vector<std::string> stopped{"stop", "rewind"};
    const std::vector<std::string> played{"stop", "rewind", "play"};
    EXPECT_EQ(f.sound.MediaPlayer6.calls, animations ? played : stopped) << animations;
    const std::vector<std::string> quiet{"stop"};
    const std::vector<std::string> farewell{"stop", "open sounds/bye.wav", "play"};
    EXPECT_EQ(f.sound.MediaPlayer1.calls, animations ? quiet : farewell) << animations;
  }
}

// Every sinking says so on the first line and names the sunk ship on the second, the enemy's by the
// human's last shot at it and the human's by the computer's; the name stays once the shot is over.
TEST(BattleFlow, SinkingNamesTheShip) {
  const char* const enemy[kShipKinds] = {"The enemy's Carrier is sunk.", "The enemy's BattleShip is sunk.",
                                         "The enemy's Cruiser is sunk.", "The enemy's Submarine is sunk.",
                                         "The enemy's Destroyer is sunk."};
  const char* const own[kShipKinds] = {"Your Carrier is sunk.", "Your BattleShip is sunk.",
                                       "Your Cruiser is sunk.", "Your Submarine is sunk.",
                                       "Your Destroyer is sunk."};
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    FlowFixture<ScriptedRandom> f;
    f.state.GameState = 5;
    f.controls.animations = false;
    // The enemy's ship of this kind lies in row 0 from column 0, all hit but its last cell.
    for (int c = 0; c < LengthOfKind(kind); ++c) {
      f.state.ComputerGrid.at(0, c).Ship = LetterOfKind(kind);
      if (c > 0) f.state.ComputerGrid.at(0, c).Mark = 'H';
    }
    f.state.FireAllowed = true;
    f.FireAtCell(0, 0);
    EXPECT_EQ(f.controls.lines[0], "You've sunk a ship!");
    EXPECT_EQ(f.controls.lines[1], enemy[kind]);
    EXPECT_EQ(f.state.Counters.Sinks1, 1);
    for (ShipKind other = 0; other < kShipKinds; ++other) EXPECT_EQ(f.state.EnemySunk[other], other == kind);

    f.flow.P1ShipSunk(2 * kind, 1);
    EXPECT_EQ(f.controls.lines[0], "Captain Bosco Sank sunk a ship!");
    EXPECT_EQ(f.controls.lines[1], own[kind]);
  }
  // A hit that sinks nothing leaves the second line blank.
  FlowFixture<ScriptedRandom> f;
  f.state.GameState = 5;
  f.controls.animations = false;
  f.state.ComputerGrid.at(0, 0).Ship = 'D';
  f.state.ComputerGrid.at(0, 1).Ship = 'D';
  f.controls.lines[1] = "old";
  f.state.FireAllowed = true;
  f.FireAtCell(0, 0);
  EXPECT_EQ(f.controls.lines[0], "It's a hit!");
  EXPECT_EQ(f.controls.lines[1], "");
}

// The computer's sinking shot: 300 ms, the explosion of the sunk ship itself, the redraw, 1000 ms.
TEST(BattleFlow, ComputersSinkingShotExplodesThatShip) {
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    FlowFixture<ScriptedRandom> f;
    f.flow.P1ShipSunk(2 * kind, 1);
    EXPECT_EQ(f.timeline, (Timeline{"pump 300", "explode " + std::to_string(kind), "rebuild", "pump 1000"}));
    EXPECT_EQ(f.sound.MediaPlayer6.calls.back(), "play");
    EXPECT_EQ(f.state.Ships[kind].Hits, 1);
  }
}

// When the computer goes first it fires 2000 ms after the greeting, without the turn-change pause.
TEST(BattleFlow, ComputerFirstFiresAfterTheGreetingPause) {
  FlowFixture<SeededRandom> f;
  f.state.GameState = 5;
  f.state.FirstPlayer = 2;
  f.controls.animations = false;
  f.flow.PlayGame();
  const auto greeting = std::find(f.timeline.begin(), f.timeline.end(), "GGTalk2");
  ASSERT_GE(std::distance(greeting, f.timeline.end()), 3);
  EXPECT_EQ(greeting[1], "pump 2000");
  EXPECT_EQ(greeting[2].rfind("stamp ", 0), 0u) << "the computer's shot follows the pause";
  EXPECT_EQ(std::count(f.clock.waits.begin(), f.clock.waits.end(), "block 500"), 0);
  EXPECT_EQ(f.state.Counters.Score2, 1);
  // The main loop's next pass announces the human's turn after its 500 ms pause.
  f.flow.BattleSteps();
  EXPECT_EQ(f.clock.waits.back(), "block 500");
  EXPECT_EQ(f.controls.lines[0], "It's Ann's turn.");
}

// The start of a game in its order: ship pictures, bugle, grids, names, capture, what level 6 learned
// and the rule read for the computer, fleet, greeting, turn.
TEST(BattleFlow, GameStartRunsInOrder) {
  FlowFixture<SeededRandom> f;
  f.state.GameState = 5;
  f.state.GameStartRequested = true;
  f.state.NoTouchRule = true;
  f.flow.BattleSteps();
  EXPECT_FALSE(f.state.GameStartRequested);
  EXPECT_EQ(f.dialogs.calls, (std::vector<std::string>{"ship pictures", "habits"}));
  EXPECT_TRUE(f.computer.NoTouch);
  EXPECT_TRUE(ShipsApart(f.state.ComputerGrid));
  EXPECT_EQ(f.sound.MediaPlayer1.calls[0], "open sounds/bugle.wav");
  EXPECT_EQ(f.clock.waits[0], "pump 4000");
  EXPECT_EQ(f.area.calls,
            (std::vector<std::string>{"reload", "grid 0 100", "grid 1 100", "capture", "render"}));
  EXPECT_EQ(f.controls.shown.HumanName, "Ann");
  EXPECT_TRUE(f.controls.profileEnabled);
  EXPECT_EQ(f.characters.calls,
            (std::vector<std::string>{"HideAll", "ShowAll", "HideAll2", "ShowAll2", "GGTalk2"}));
  EXPECT_EQ(f.controls.lines[0], "It's Ann's turn.");
  EXPECT_EQ(f.controls.lines[2], "Select your target.");
  EXPECT_TRUE(f.state.FireAllowed);
  int ships = 0;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) ships += f.state.ComputerGrid.at(r, c).Ship != ' ';
  EXPECT_EQ(ships, 17);
}

// A whole game won with 17 hits and 20 misses scores 37, which reaches promotion and the high scores.
// Plays a level-1 game that the human wins in 37 shots: 20 into the water, then every ship cell.
void WinInThirtySevenShots(FlowFixture<SeededRandom>& f) {
  f.computer.DifficultyLevel = 1;
  f.controls.animations = false;
  f.state.GameState = 5;
  f.state.GameStartRequested = true;
  f.flow.BattleSteps();
  std::vector<std::pair<int, int>> water, ships;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      (f.state.ComputerGrid.at(r, c).Ship == ' ' ? water : ships).push_back({r, c});
    }
  }
  water.resize(20);
  std::vector<std::pair<int, int>> shots = water;
  shots.insert(shots.end(), ships.begin(), ships.end());
  for (const auto& [row, column] : shots) {
    f.PassUntilHumansTurn();
    ASSERT_TRUE(f.state.FireAllowed);
    f.FireAtCell(row, column);
  }
}

TEST(BattleFlow, WholeGameWonScoresEveryShot) {
  FlowFixture<SeededRandom> f;
  WinInThirtySevenShots(f);
  EXPECT_EQ(f.state.GameState, 0);
  EXPECT_EQ(f.controls.lines[2], "Congratulations!  You win!!!");
  EXPECT_EQ(f.state.Counters.Score1, 37);
  EXPECT_EQ(f.state.Counters.Hits1, 17);
  EXPECT_EQ(f.state.Counters.Misses1, 20);
  EXPECT_EQ(f.state.Counters.Sinks1, 5);
  EXPECT_EQ(f.state.Counters.Score2, 36);
  EXPECT_EQ(f.state.Counters.Hits2 + f.state.Counters.Misses2, 36);
  EXPECT_FALSE(f.controls.commandsEnabled);
  EXPECT_EQ(f.characters.calls.back(), "BGExpl");
  f.flow.GameOverSequence(true);
  EXPECT_TRUE(f.controls.gameLabel);
  EXPECT_TRUE(f.controls.overLabel);
  EXPECT_TRUE(f.controls.commandsEnabled);
  EXPECT_EQ(f.dialogs.calls.back(), "high score 37");
  EXPECT_EQ(f.dialogs.calls[f.dialogs.calls.size() - 2], "promotion 37");
  EXPECT_EQ(std::count(f.dialogs.calls.begin(), f.dialogs.calls.end(), "learn fleet"), 1);
  EXPECT_EQ(f.characters.calls.back(), "ResetExplosions");
}

// Every shot of a game is told once, with its cell and result; the ship it struck is named where its
// shooter may know it: the human's own ship on every hit, the enemy's only when it sinks.
TEST(BattleFlow, EveryShotIsToldWithWhatItsShooterMayKnow) {
  FlowFixture<SeededRandom> f;
  WinInThirtySevenShots(f);
  ASSERT_EQ(f.controls.shots.size(), 37u + 36u);
  int sinks[3] = {0, 0, 0};
  for (const ShotNews& shot : f.controls.shots) {
    const BoardGrid& board = shot.Shooter == 1 ? f.state.ComputerGrid : f.state.PlayerGrid;
    const Cell& cell = board.at(shot.Row, shot.Column);
    EXPECT_NE(cell.Mark, ' ');
    EXPECT_EQ(shot.Result == 'M', cell.Ship == ' ');
    const bool named = shot.Result == 'S' || (shot.Shooter == 2 && shot.Result == 'H');
    EXPECT_EQ(shot.Ship, named ? std::optional<ShipKind>(KindOfLetter(cell.Ship)) : std::nullopt)
        << shot.Shooter << " at " << shot.Row << "," << shot.Column;
    if (shot.Result == 'S') ++sinks[shot.Shooter];
  }
  EXPECT_EQ(sinks[1], 5);
  EXPECT_EQ(sinks[2], f.state.Counters.Sinks2);
  // The lines are told only where no shot tells the news: the first turn, and the end.
  EXPECT_EQ(f.controls.told, (std::vector<std::string>{"It's Ann's turn.||Select your target.",
                                                       "||Congratulations!  You win!!!"}));
}

// The computer sinking the last ship ends the game for the human, with the reveal when sound is on.
TEST(BattleFlow, LostGameRevealsTheOpponentsShips) {
  FlowFixture<ScriptedRandom> f;
  f.state.GameState = 5;
  f.state.ComputerSinks = 5;
  f.flow.WinGame(2);
  EXPECT_EQ(f.characters.calls, (std::vector<std::string>{"Scream1", "GGExpl"}));
  EXPECT_EQ(f.controls.lines[2], "You die a pitiful death.");
  EXPECT_EQ(f.clock.waits, (std::vector<std::string>{"pump 800", "pump 800"}));
  f.flow.GameOverSequence(false);
  EXPECT_EQ(f.area.calls.back(), "reveal");
  EXPECT_EQ(f.sound.MediaPlayer1.calls, (std::vector<std::string>{"open sounds/flag2.wav", "play", "play"}));
  EXPECT_TRUE(std::none_of(f.dialogs.calls.begin(), f.dialogs.calls.end(),
                           [](const std::string& c) { return c.rfind("high score", 0) == 0; }));
}

// A reaction that ends after the computer's winning shot gives the human no shot at a finished game.
TEST(BattleFlow, NoFireCursorAfterTheGameHasEnded) {
  FlowFixture<ScriptedRandom> f;
  f.state.GameState = 5;
  f.flow.WinGame(2);
  f.flow.HumansTurn();
  EXPECT_FALSE(f.state.FireAllowed);
  EXPECT_FALSE(f.controls.fireCursor);
  f.state.GameState = 5;
  f.flow.HumansTurn();
  EXPECT_TRUE(f.state.FireAllowed);
}

// With sound off the end of a game neither waits nor reveals, and GAME OVER comes at once.
TEST(BattleFlow, SoundOffSkipsTheGameOverWaits) {
  for (const bool humanWon : {true, false}) {
    FlowFixture<ScriptedRandom> f;
    f.sound.sound.SoundOn = false;
    f.flow.GameOverSequence(humanWon);
    EXPECT_EQ(f.clock.waits, (std::vector<std::string>{"events"}));
    EXPECT_TRUE(f.area.calls.empty());
    EXPECT_TRUE(f.sound.MediaPlayer1.calls.empty());
    EXPECT_TRUE(f.controls.overLabel);
  }
}

// Leaving a game in progress needs a Yes; New Player asks once and opens the Players dialog.
TEST(BattleFlow, LeavingAGameAsksFirst) {
  {
    FlowFixture<ScriptedRandom> f;
    f.state.GameState = 5;
    f.boxes.answers = {false};
    f.flow.New1Click();
    EXPECT_EQ(f.boxes.shown,
              (std::vector<std::string>{"confirm: Are you sure you want to start a new game?"}));
    EXPECT_EQ(f.state.GameState, 5);
    EXPECT_TRUE(f.dialogs.calls.empty());
  }
  {
    FlowFixture<ScriptedRandom> f;
    f.state.GameState = 5;
    f.flow.NewPlayerClick();
    EXPECT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.calls, (std::vector<std::string>{"players"}));
    EXPECT_EQ(f.sides.HumanName, "Ann");
    EXPECT_TRUE(f.state.GameStartRequested);
    EXPECT_EQ(f.controls.lines[0], "Brinefall Sea...");
  }
  {
    FlowFixture<ScriptedRandom> f;
    f.flow.ExitBtnClick();
    EXPECT_TRUE(f.boxes.shown.empty());
    EXPECT_TRUE(f.controls.closed);
  }
  {
    FlowFixture<ScriptedRandom> f;
    f.state.GameState = 5;
    f.boxes.answers = {false};
    f.flow.ExitBtnClick();
    EXPECT_EQ(f.boxes.shown, (std::vector<std::string>{"confirm: Are you sure you want to quit?"}));
    EXPECT_FALSE(f.controls.closed);
  }
}

// New goes to placement for a matched player, to the country window for an unmatched one; a chain that
// ends without a complete fleet requests no game.
TEST(BattleFlow, NewOpensTheRightFirstDialog) {
  FlowFixture<ScriptedRandom> f;
  f.flow.New1Click();
  EXPECT_EQ(f.dialogs.calls.back(), "placement");
  f.sides.OpponentCountry.clear();
  f.dialogs.completeFleet = false;
  f.state.GameStartRequested = false;
  f.state.GameState = 0;
  f.flow.New1Click();
  EXPECT_EQ(f.dialogs.calls.back(), "countries");
  EXPECT_TRUE(f.sides.ChoosingOpponent);
  EXPECT_FALSE(f.state.GameStartRequested);
}

// The flow over the fixture's state with its own window controls, play area and clock, which write one
// timeline of what the window shows, in order; `onPump` runs on every pass of pending events.
struct TimelineFlow {
  struct Controls : RecordingControls {
    Timeline& log;
    explicit Controls(Timeline& l) : log(l) {}
    void SetMessageLine(int line, const std::string& text) override {
      RecordingControls::SetMessageLine(line, text);
      if (!text.empty()) log.push_back("line " + std::to_string(line) + " " + text);
    }
    void SetFireCursor(bool fire) override {
      RecordingControls::SetFireCursor(fire);
      log.push_back(fire ? "fire on" : "fire off");
    }
    void SetBusyCursor(bool b) override {
      RecordingControls::SetBusyCursor(b);
      log.push_back(b ? "hourglass on" : "hourglass off");
    }
    void SetHelpEnabled(bool e) override {
      RecordingControls::SetHelpEnabled(e);
      log.push_back(e ? "help on" : "help off");
    }
  };
  FlowFixture<SeededRandom> f;
  Timeline log;
  std::function<void()> onPump = [] {};
  Controls controls{log};
  RecordingArea area{log};
  FakeClock clock{[this] {
    log.push_back("events");
    onPump();
  }};
  BattleFlow flow{{f.state, f.sides, f.computer, f.sound.sound, f.random, clock, testing::kEnglish, f.boxes,
                   f.beep, area, controls, f.characters, f.dialogs, f.marks}};
};

// The start of a game: the hourglass from its first step to its last, Help off only while the grids are
// drawn, and the fire cursor only once the human's first turn is announced.
TEST(BattleFlow, GameStartShowsTheHourglassAndLocksHelpOnlyForTheGrids) {
  TimelineFlow t;
  t.f.state.GameState = 5;
  t.flow.LetGameBegin();
  EXPECT_EQ(t.log, (std::vector<std::string>{"hourglass on", "events", "reload", "help off", "grid 0 100",
                                             "grid 1 100", "help on", "events", "capture", "render",
                                             "line 0 Brinefall Sea...", "line 0 It's Ann's turn.",
                                             "line 2 Select your target.", "fire on", "hourglass off"}));
  EXPECT_EQ(t.clock.waits, (std::vector<std::string>{"pump 4000", "events"}));
}

// Clicks on the target grid at every pass of events during the start count for nothing: no mark, no
// counter, no turn taken; the first shot is the one after the announcement.
TEST(BattleFlow, NoShotBeforeTheGameHasBegun) {
  for (const int first : {1, 2}) {
    TimelineFlow t;
    t.f.state.GameState = 5;
    t.f.state.FirstPlayer = first;
    t.controls.animations = false;
    int clicks = 0;
    t.onPump = [&] {
      if (t.f.state.Counters.Score2 > 0) return;  // the computer's first shot: the start is over
      for (int row = 0; row < 10; ++row) {
        t.flow.Fire(25 * 4 + 10, 22 * row + 10);
        ++clicks;
      }
    };
    t.flow.LetGameBegin();
    EXPECT_GT(clicks, 0);
    EXPECT_EQ(t.f.state.Counters.Score1, 0) << first;
    for (int row = 0; row < 10; ++row) EXPECT_EQ(t.f.state.ComputerGrid.at(row, 4).Mark, ' ') << first;
    EXPECT_EQ(t.f.beep.beeps, 0);
    EXPECT_TRUE(t.f.state.FireAllowed)
        << first;  // the first turn is the human's, or after the computer's shot
  }
}

struct ClosingCase {
  const char* wait;  // the wait during which the main window closes
  bool gameShown, overShown;
};

// Closing the main window during a pause of the finale ends the game there: no promotion, no high
// score, and nothing more shown than what came before that pause.
TEST(BattleFlow, ClosingDuringTheFinaleShowsNothingAfterwards) {
  const ClosingCase cases[] = {
      {"pump 6000", false, false}, {"pump 600", true, false}, {"events", true, true}};
  for (const ClosingCase& c : cases) {
    TimelineFlow t;
    t.controls.commandsEnabled = false;  // as the finale left them
    t.onPump = [&] {
      if (t.clock.waits.back() == c.wait) t.controls.closed = true;
    };
    t.flow.GameOverSequence(true);
    EXPECT_EQ(t.controls.gameLabel, c.gameShown) << c.wait;
    EXPECT_EQ(t.controls.overLabel, c.overShown) << c.wait;
    EXPECT_TRUE(t.f.dialogs.calls.empty()) << c.wait;
    EXPECT_FALSE(t.controls.commandsEnabled) << c.wait;
  }
  for (const int winner : {1, 2}) {
    TimelineFlow t;
    t.f.state.GameState = 5;
    t.onPump = [&] { t.controls.closed = true; };
    t.flow.WinGame(winner);
    EXPECT_TRUE(t.f.characters.calls.empty()) << winner;
    EXPECT_EQ(t.clock.waits, (std::vector<std::string>{"pump 800"}));
  }
}

}  // namespace
}  // namespace brinefall
