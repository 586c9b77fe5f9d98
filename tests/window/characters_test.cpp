#include "window/Characters.h"
#include "platform/Announcer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/BattleFlow.h"
#include "core/StdRandom.h"
#include "support/Fakes.h"
#include "support/Fleets.h"
#include "support/ScriptedRandom.h"
#include "window/MainWindow.h"

namespace brinefall {
namespace {

using testing::FakeClock;
using testing::FakeSound;
using testing::ScriptedRandom;

// The course of the game as the characters see it: records every hand-over and applies it.
struct RecordingTurns : TurnControl {
  BattleState& state;
  std::function<void()> onGameOver;
  std::vector<std::string> calls;
  explicit RecordingTurns(BattleState& s) : state(s) {}
  void HumansTurn() override {
    calls.push_back("human");
    state.CurrentPlayer = 1;
    state.FireAllowed = true;
  }
  void ComputersTurn() override {
    calls.push_back("computer");
    state.CurrentPlayer = 2;
  }
  void GameOverSequence(bool humanWon) override {
    calls.push_back(humanWon ? "game over: won" : "game over: lost");
    if (onGameOver) onGameOver();
  }
};

// One main window's characters with recording fakes, at rest as the main loop's start leaves them.
struct Rig {
  explicit Rig(std::vector<ScriptedRandom::Draw> draws = {}, int currentPlayer = 1)
      : random(std::move(draws)) {
    state.CurrentPlayer = currentPlayer;
    window.resize(640, 440);
    characters.SetTurnControl(turns);
    turns.onGameOver = [this] { characters.ResetExplosions(); };
    characters.HideAll();
    characters.HideAll2();
    characters.ShowAll();
    characters.ShowAll2();
  }

  const CharacterSprites& s() const { return characters.Sprites(); }
  std::vector<TAnimated*> All() const {
    std::vector<TAnimated*> all;
    for (QObject* child : window.children()) all.push_back(static_cast<TAnimated*>(child));
    return all;
  }
  int StackIndex(const TAnimated* control) const { return window.children().indexOf(control); }
  // Main loop passes: every running animation steps to its end, then the reaction check, until nothing
  // plays any more.
  void Settle() {
    for (int pass = 0; pass < 20; ++pass) {
      bool ran = false;
      for (TAnimated* control : All()) {
        while (control->Play()) {
          control->FrameStep();
          ran = true;
        }
      }
      characters.CheckAnim();
      if (!ran) return;
    }
    ADD_FAILURE() << "the reactions never came to rest";
  }
  std::vector<std::string> OneShotFiles() const {
    std::vector<std::string> files;
    for (const std::string& call : audio.MediaPlayer1.calls) {
      if (call.rfind("open ", 0) == 0) files.push_back(call.substr(5));
    }
    return files;
  }
  // The names of the visible controls, sorted.
  std::vector<std::string> Visible() const {
    std::vector<std::string> names;
    for (TAnimated* control : All()) {
      if (control->isVisibleTo(&window)) names.push_back(control->objectName().toStdString());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  QWidget window;
  FakeClock clock;
  FakeSound audio;
  ScriptedRandom random;
  BattleState state;
  Characters characters{window, audio.sound, clock, random, state};
  RecordingTurns turns{state};
};

const std::vector<std::string> kAtRest = {"BGBlink", "GGBlink", "Player1Image", "Player2Image"};

// The 28 controls stand in their places with their frame counts and intervals, stopped on frame 0,
// stacked in creation order with both portraits brought to the front.
TEST(CharactersTest, ControlsAreCreatedAsTheWindowLaysThemOut) {
  struct Row {
    const char* name;
    int left, frames, interval;
  };
  const Row rows[] = {
      {"GGFear", 8, 10, 100},      {"GGLook", 8, 10, 100},   {"GGUp", 8, 9, 100},
      {"GGDrown", 8, 15, 100},     {"Fish4", 8, 26, 100},    {"GGExpl", 8, 9, 1},
      {"GGTalk1", 8, 6, 100},      {"GGTalk2", 8, 11, 1},    {"GGRed", 8, 6, 400},
      {"GGSmash", 8, 24, 50},      {"GGBlink", 8, 3, 1},     {"GGLook2", 8, 10, 100},
      {"GGSmileImg", 8, 1, 0},     {"GGFall1", 8, 9, 1},     {"BGUp", 562, 9, 100},
      {"BGDrown", 562, 15, 100},   {"BGExpl", 562, 8, 1},    {"BGCrack", 562, 17, 50},
      {"BGVanish", 562, 15, 50},   {"BGLook", 562, 10, 100}, {"BGLook2", 562, 10, 100},
      {"BGSmileImg", 562, 1, 0},   {"BGBlink", 562, 3, 100}, {"BGFall1", 562, 8, 1},
      {"BGFear", 562, 10, 100},    {"BGRed", 562, 6, 400},   {"Player1Image", 8, 1, 0},
      {"Player2Image", 562, 1, 0},
  };
  QWidget window;
  FakeClock clock;
  FakeSound audio;
  ScriptedRandom random;
  BattleState state;
  Characters created(window, audio.sound, clock, random, state);
  const QObjectList stack = window.children();
  ASSERT_EQ(stack.size(), static_cast<qsizetype>(std::size(rows)));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const auto* control = static_cast<TAnimated*>(stack[i]);
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(control->objectName().toStdString(), rows[i].name);
    EXPECT_EQ(control->geometry(), QRect(rows[i].left, 376, 65, 55));
    EXPECT_EQ(control->FrameCount(), rows[i].frames);
    EXPECT_EQ(control->Interval(), rows[i].interval);
    EXPECT_EQ(control->Frame(), 0);
    EXPECT_FALSE(control->Play());
    EXPECT_FALSE(control->Loop());
    EXPECT_FALSE(control->Reverse());
  }
  EXPECT_FALSE(created.IdleAnimRunning());
}

// At rest each character shows exactly its portrait, with the blink behind it.
TEST(CharactersTest, AtRestOnlyPortraitsAndBlinksShow) {
  Rig rig;
  EXPECT_EQ(rig.Visible(), kAtRest);
  EXPECT_LT(rig.StackIndex(rig.s().GGBlink), rig.StackIndex(rig.s().Player1Image));
  EXPECT_LT(rig.StackIndex(rig.s().BGBlink), rig.StackIndex(rig.s().Player2Image));
}

// Every reaction ends in exactly one hand-over to the side that was fired at, with its sounds and waits
// in order; at rest again, further passes of the check change nothing.
TEST(CharactersTest, EachReactionHandsTheTurnOverOnce) {
  struct Reaction {
    const char* name;
    int firedAt;  // the side whose character reacts
    std::function<void(Characters&)> start;
    std::vector<std::string> files;
    std::vector<std::string> waits;
    // BG's fear goes behind everything instead of hiding.
    bool fearStaysBehind = false;
  };
  const std::vector<Reaction> reactions = {
      {"GGFall",
       1,
       [](Characters& c) { c.GGFallAnim(); },
       {"sounds/ahh3.wav", "sounds/um3.wav"},
       {"pump 800", "block 1200"}},
      {"GGRed 1", 1, [](Characters& c) { c.GGRedAnim(1); }, {"sounds/man_stat.wav"}, {"pump 800"}},
      {"GGRed 2", 1, [](Characters& c) { c.GGRedAnim(2); }, {"sounds/red.wav"}, {"pump 800"}},
      {"GGFear", 1, [](Characters& c) { c.GGFearAnim(); }, {"sounds/scared.wav"}, {"pump 800"}},
      {"GGGreat 1", 1, [](Characters& c) { c.GGGreatAnim(1); }, {"sounds/great.wav"}, {"pump 800"}},
      {"GGGreat 2", 1, [](Characters& c) { c.GGGreatAnim(2); }, {"sounds/comeon.wav"}, {"pump 800"}},
      {"GGGreat 3", 1, [](Characters& c) { c.GGGreatAnim(3); }, {"sounds/pay.wav"}, {"pump 800"}},
      {"GGSmash", 1, [](Characters& c) { c.GGSmashAnim(); }, {"sounds/break.wav"}, {"pump 800", "block 500"}},
      {"GGDrown", 1, [](Characters& c) { c.GGDrownAnim(); }, {"sounds/bubble2.wav"}, {"block 1500"}},
      {"BGFall",
       2,
       [](Characters& c) { c.BGFallAnim(); },
       {"sounds/ahh4.wav", "sounds/um.wav"},
       {"pump 800", "block 1000"}},
      {"BGRed", 2, [](Characters& c) { c.BGRedAnim(); }, {"sounds/red.wav"}, {"pump 800"}},
      {"BGFear", 2, [](Characters& c) { c.BGFearAnim(); }, {"sounds/scared.wav"}, {"pump 800"}, true},
      {"BGCrack",
       2,
       [](Characters& c) { c.BGCrackAnim(); },
       {"sounds/break2.wav"},
       {"pump 800", "block 500"}},
      {"BGVanish",
       2,
       [](Characters& c) { c.BGVanishAnim(); },
       {"sounds/vanish.wav"},
       {"pump 800", "block 500"}},
      {"BGDrown",
       2,
       [](Characters& c) { c.BGDrownAnim(); },
       {"sounds/bubble.wav"},
       {"pump 800", "block 1500"}},
  };
  for (const Reaction& reaction : reactions) {
    SCOPED_TRACE(reaction.name);
    // The shot came from the other side, whose turn it still is while the reaction runs.
    Rig rig({}, 3 - reaction.firedAt);
    rig.characters.SetSmileVisible(3 - reaction.firedAt, true);
    reaction.start(rig.characters);
    rig.Settle();
    rig.characters.CheckAnim();
    EXPECT_EQ(rig.turns.calls, std::vector<std::string>{reaction.firedAt == 1 ? "human" : "computer"});
    EXPECT_EQ(rig.OneShotFiles(), reaction.files);
    EXPECT_EQ(rig.clock.waits, reaction.waits);
    std::vector<std::string> expected = kAtRest;
    if (reaction.fearStaysBehind) {
      expected.insert(expected.begin() + 1, "BGFear");
      EXPECT_EQ(rig.StackIndex(rig.s().BGFear), 0);
    }
    EXPECT_EQ(rig.Visible(), expected);
    for (TAnimated* control : rig.All())
      EXPECT_EQ(control->Frame(), 0) << control->objectName().toStdString();
  }
}

// The falls start the sea, and the getting-up that follows stops it again.
TEST(CharactersTest, FallStartsTheSeaAndGettingUpStopsIt) {
  Rig rig({}, 2);
  rig.characters.GGFallAnim();
  rig.audio.MediaPlayer2.calls.clear();
  while (rig.s().GGFall1->Play()) rig.s().GGFall1->FrameStep();
  rig.characters.CheckAnim();
  EXPECT_EQ(rig.audio.MediaPlayer2.calls, (std::vector<std::string>{"play", "stop"}));
  EXPECT_TRUE(rig.s().GGUp->Play());
  EXPECT_TRUE(rig.turns.calls.empty());
}

// The fish swims on the side whose character drowned, and the turn goes to that side.
TEST(CharactersTest, FishMovesToTheSideThatDrowned) {
  Rig rig({}, 1);
  rig.characters.BGDrownAnim();
  while (rig.s().BGDrown->Play()) rig.s().BGDrown->FrameStep();
  rig.characters.CheckAnim();
  EXPECT_EQ(rig.s().Fish4->x(), 562);
  EXPECT_TRUE(rig.s().Fish4->isVisibleTo(&rig.window));
  EXPECT_TRUE(rig.s().Fish4->Play());
  rig.Settle();
  EXPECT_EQ(rig.turns.calls, (std::vector<std::string>{"computer"}));

  rig.characters.GGDrownAnim();
  rig.Settle();
  EXPECT_EQ(rig.s().Fish4->x(), 8);
  EXPECT_EQ(rig.turns.calls, (std::vector<std::string>{"computer", "human"}));
}

// A hand-over to the side that already has the turn does nothing: after GGGreatAnim gave the human the
// turn and the human fired again, the end of the talk must not give a second shot.
TEST(CharactersTest, LateHandOverGivesNoSecondShot) {
  Rig rig({}, 2);
  rig.characters.GGGreatAnim(1);
  EXPECT_EQ(rig.turns.calls, (std::vector<std::string>{"human"}));
  rig.state.FireAllowed = false;  // the human fires while the talk still runs
  rig.Settle();
  EXPECT_EQ(rig.turns.calls, (std::vector<std::string>{"human"}));
  EXPECT_FALSE(rig.state.FireAllowed);
}

// The end of either explosion runs the end-of-game sequence once, saying who won; the explosions stay
// on show until the next game's start hides both stacks.
TEST(CharactersTest, ExplosionEndRunsGameOverOnce) {
  Rig rig;
  rig.characters.GGExplAnim();
  rig.Settle();
  rig.characters.BGExplAnim();
  rig.Settle();
  EXPECT_EQ(rig.turns.calls, (std::vector<std::string>{"game over: lost", "game over: won"}));
  EXPECT_EQ(rig.OneShotFiles(), (std::vector<std::string>{"sounds/head_exp.wav", "sounds/taps2.wav",
                                                          "sounds/head_exp.wav", "sounds/goodwin.wav"}));
  EXPECT_EQ(rig.clock.waits, (std::vector<std::string>{"pump 1000", "pump 1000"}));
  EXPECT_TRUE(rig.s().GGExpl->isVisibleTo(&rig.window));
  EXPECT_TRUE(rig.s().BGExpl->isVisibleTo(&rig.window));
  rig.characters.HideAll();
  rig.characters.HideAll2();
  EXPECT_FALSE(rig.s().GGExpl->isVisibleTo(&rig.window));
  EXPECT_FALSE(rig.s().BGExpl->isVisibleTo(&rig.window));
}

// With sound off the explosions neither wait nor play.
TEST(CharactersTest, SilentExplosionsDoNotWait) {
  Rig rig;
  rig.audio.sound.SoundOn = false;
  rig.characters.GGExplAnim();
  rig.characters.BGExplAnim();
  EXPECT_TRUE(rig.clock.waits.empty());
  EXPECT_TRUE(rig.OneShotFiles().empty());
}

// Notes where a control stands each time it paints.
struct PaintPlaces : QObject {
  std::vector<QPoint> places;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) places.push_back(static_cast<QWidget*>(watched)->pos());
    return false;
  }
};

// The scream shows frame 3 of the loser's fear without playing it, paints it 70 times shaken by the
// drawn direction (0 left, 1 right, 2 up, 3 down, 5 pixels), and leaves it where it stood.
TEST(CharactersTest, ScreamShakesAndLeavesTheControlInPlace) {
  const QPoint shake[4] = {{-5, 0}, {5, 0}, {0, -5}, {0, 5}};
  for (int side : {1, 2}) {
    SCOPED_TRACE(side);
    std::vector<ScriptedRandom::Draw> shakes;
    for (int i = 0; i < 70; ++i) shakes.push_back({4, (i * 7) % 4});
    Rig rig(shakes);
    rig.window.show();
    QApplication::processEvents();
    TAnimated& fear = side == 1 ? *rig.s().GGFear : *rig.s().BGFear;
    PaintPlaces painted;
    fear.installEventFilter(&painted);
    const QPoint rest = fear.pos();
    rig.characters.Scream(side);
    EXPECT_EQ(rig.random.Remaining(), 0u);
    ASSERT_EQ(painted.places.size(), 70u);
    for (int i = 0; i < 70; ++i) EXPECT_EQ(painted.places[i], rest + shake[(i * 7) % 4]) << i;
    EXPECT_EQ(fear.pos(), rest);
    EXPECT_EQ(fear.Frame(), 3);
    EXPECT_FALSE(fear.Play());
    EXPECT_TRUE(fear.isVisibleTo(&rig.window));
    EXPECT_FALSE((side == 1 ? rig.s().Player1Image : rig.s().Player2Image)->isVisibleTo(&rig.window));
    EXPECT_EQ(rig.OneShotFiles(), (std::vector<std::string>{"sounds/scream.wav"}));
    EXPECT_EQ(rig.clock.waits, (std::vector<std::string>{"events"}));
  }
}

// Once an idle animation is due, a draw of 0..199 chooses the character (and the look), one of
// 0..59999 a blink or a look.
TEST(CharactersTest, IdleDrawChoosesTheAnimation) {
  struct Case {
    int a, b;
    const char* starts;
  };
  const Case cases[] = {{0, 0, "GGBlink"},       {99, 37999, "GGBlink"}, {0, 38000, "GGLook"},
                        {49, 59999, "GGLook"},   {50, 38000, "GGLook2"}, {100, 0, "BGBlink"},
                        {199, 37999, "BGBlink"}, {100, 38000, "BGLook"}, {150, 38000, "BGLook2"},
                        {199, 59999, "BGLook2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    // The highest point of the wait's draw gives no wait at all.
    Rig rig({{1 << 30, (1 << 30) - 1}, {200, c.a}, {60000, c.b}});
    rig.characters.RandomAnim();
    std::string playing;
    for (TAnimated* control : rig.All()) {
      if (control->Play()) playing += control->objectName().toStdString();
    }
    EXPECT_EQ(playing, c.starts);
    EXPECT_TRUE(rig.characters.IdleAnimRunning());
    EXPECT_FALSE(rig.characters.IdleMoment());
  }
}

// The moment of the next idle animation is drawn once: slots of 10 ms that each fail with a chance of
// 299 in 300. The middle of the draw's range waits 207 slots; nothing starts before the moment, and a
// forgotten moment is drawn afresh.
TEST(CharactersTest, IdleAnimationComesAtItsDrawnMoment) {
  Rig rig({{1 << 30, 1 << 29}, {1 << 30, 1 << 29}, {200, 0}, {60000, 0}});
  rig.characters.RandomAnim();
  ASSERT_TRUE(rig.characters.IdleMoment());
  EXPECT_EQ(*rig.characters.IdleMoment(), rig.clock.now + 2070);
  rig.characters.ForgetIdleMoment();
  rig.clock.now += 500;
  rig.characters.RandomAnim();
  EXPECT_EQ(*rig.characters.IdleMoment(), rig.clock.now + 2070);
  rig.clock.now += 2069;
  rig.characters.RandomAnim();
  EXPECT_FALSE(rig.characters.IdleAnimRunning());
  EXPECT_EQ(rig.random.Remaining(), 2u);
  rig.clock.now += 1;
  rig.characters.RandomAnim();
  EXPECT_TRUE(rig.s().GGBlink->Play());
  EXPECT_EQ(rig.random.Remaining(), 0u);
}

// Over many draws the waits keep the pace of a 1-in-300 chance every 10 ms: about 2990 ms on average,
// and now and then none at all.
TEST(CharactersTest, IdleWaitsKeepTheirRate) {
  QWidget window;
  BattleState state;
  FakeSound sound;
  FakeClock clock;
  StdRandom random{7};
  Characters characters{window, sound.sound, clock, random, state};
  constexpr int kWaits = 6000;
  double total = 0;
  int none = 0;
  for (int i = 0; i < kWaits; ++i) {
    characters.ForgetIdleMoment();
    characters.RandomAnim();
    const std::uint32_t wait = *characters.IdleMoment() - clock.now;
    EXPECT_EQ(wait % 10, 0u);
    total += wait;
    none += wait == 0;
  }
  EXPECT_NEAR(total / kWaits, 2990, 120);
  EXPECT_GT(none, 5);
  EXPECT_LT(none, 45);
}

// An idle look that reaches frame 9 brings back the portrait and the blink; a blink that reaches frame
// 2 goes behind the portrait; either clears IdleAnimRunning.
TEST(CharactersTest, IdleAnimationsComeBackToRest) {
  Rig rig;
  rig.characters.GGLookAnim();
  EXPECT_TRUE(rig.characters.IdleAnimRunning());
  EXPECT_EQ(rig.Visible(), (std::vector<std::string>{"BGBlink", "GGLook", "Player2Image"}));
  while (rig.s().GGLook->Play()) rig.s().GGLook->FrameStep();
  rig.characters.CheckRandAnim();
  EXPECT_FALSE(rig.characters.IdleAnimRunning());
  EXPECT_EQ(rig.Visible(), kAtRest);

  rig.characters.BGBlinkAnim();
  EXPECT_GT(rig.StackIndex(rig.s().BGBlink), rig.StackIndex(rig.s().Player2Image));
  while (rig.s().BGBlink->Play()) rig.s().BGBlink->FrameStep();
  rig.characters.CheckRandAnim();
  EXPECT_FALSE(rig.characters.IdleAnimRunning());
  EXPECT_LT(rig.StackIndex(rig.s().BGBlink), rig.StackIndex(rig.s().Player2Image));
  EXPECT_EQ(rig.s().BGBlink->Frame(), 0);

  rig.characters.BGLook2Anim();
  while (rig.s().BGLook2->Play()) rig.s().BGLook2->FrameStep();
  rig.characters.CheckRandAnim();
  EXPECT_EQ(rig.Visible(), kAtRest);
  EXPECT_EQ(rig.s().BGLook2->Frame(), 0);
}

// A reaction stops the idle animations of the side about to react, chosen by CurrentPlayer, not by
// which idle animation runs.
TEST(CharactersTest, RandomAnimStopChoosesTheSideByCurrentPlayer) {
  Rig rig;
  rig.characters.GGLookAnim();
  rig.s().GGLook->FrameStep();
  rig.state.CurrentPlayer = 1;  // the human fired: BG is about to react
  rig.characters.BGFearAnim();
  EXPECT_FALSE(rig.characters.IdleAnimRunning());
  EXPECT_TRUE(rig.s().GGLook->Play());
  EXPECT_TRUE(rig.s().GGLook->isVisibleTo(&rig.window));

  rig.characters.GGLookAnim();
  rig.characters.SetSmileVisible(1, true);
  rig.state.CurrentPlayer = 2;
  rig.characters.RandomAnimStop();
  EXPECT_FALSE(rig.s().GGLook->Play());
  EXPECT_EQ(rig.s().GGLook->Frame(), 0);
  EXPECT_FALSE(rig.s().GGLook->isVisibleTo(&rig.window));
  EXPECT_FALSE(rig.s().GGSmileImg->isVisibleTo(&rig.window));
  EXPECT_FALSE(rig.characters.IdleAnimRunning());
}

// A smile comes out in front of every other control and goes away again.
TEST(CharactersTest, SmileShowsInFront) {
  Rig rig;
  rig.characters.SetSmileVisible(2, true);
  EXPECT_TRUE(rig.s().BGSmileImg->isVisibleTo(&rig.window));
  EXPECT_EQ(rig.StackIndex(rig.s().BGSmileImg), static_cast<int>(rig.window.children().size()) - 1);
  rig.characters.SetSmileVisible(2, false);
  EXPECT_FALSE(rig.s().BGSmileImg->isVisibleTo(&rig.window));
}

// The play area, as far as a game of characters needs it: nothing drawn.
struct QuietArea : PlayArea {
  PictureSize SizeOf(Picture) override { return {24, 21}; }
  void StampPicture(const Rect&, Picture) override {}
  void UpdateScreen() override {}
  void RenderShips() override {}
  void RebuildScreen() override {}
  void DrawHitsMisses() override {}
  void MakeGrid(int, int) override {}
  void ShowPlayerShips() override {}
  void ReloadBackdrop() override {}
  void CaptureBackdrop() override {}
  void ShipExplode(ShipKind) override {}
};

// Ship placement "places" every ship horizontally in its own row and confirms.
struct PlacingDialogs : GameDialogs {
  BattleState& state;
  explicit PlacingDialogs(BattleState& s) : state(s) {}
  void ShowPlayerDialog() override {}
  void ShowShipPlacement() override {
    testing::PlaceFleetInRows(state);
    state.GameState = 5;
  }
  void ShowCountryForm() override {}
  void LoadGameShipPictures() override {}
  void CheckOfficerInc(int) override {}
  void CheckHighScore(int) override {}
  void LoadPlacementHabits() override {}
  void LearnPlacement() override {}
};

// One source for the whole run, seeded, so the games repeat; reseeding from the clock is ignored.
struct SeededRandom : RandomSource {
  StdRandom random{20261218};
  int Random(int n) override { return random.Random(n); }
  void Randomize() override {}
};

// Whole games with the real characters on the real main window under the course of the game, run pass
// by pass through the window's own main-loop pass, each running animation stepping one frame per pass;
// the human fires at the next free cell whenever it may.
struct GameRig {
  QTemporaryDir folder;
  BattleState state;
  Players sides{"Ann", "Norway", "Cadet", "Bosco", "Chile", 6, 2, false};
  ComputerOpponent computer;
  FakeSound audio;
  SeededRandom random;
  FakeClock clock;
  testing::FakeMessageBoxes boxes;
  testing::CountingBeep beep;
  PictureLoader loader{folder.path().toStdString(), boxes};
  Announcer news;
  MainWindow window{
      {state, sides, audio.sound, clock, random, testing::kEnglish, loader, news, [](int) {}, {}}};
  QuietArea area;
  PlacingDialogs dialogs{state};
  MarkPlaces marks = BuildMarkPlaces();
  Characters characters{*window.ClientArea(), audio.sound, clock, random, state};
  BattleFlow flow{{state, sides, computer, audio.sound, random, clock, testing::kEnglish, boxes, beep, area,
                   window, characters, dialogs, marks}};
  std::set<int> ggReactions, bgReactions;
  int humanShotsInARow = 0, mostHumanShotsInARow = 0;

  GameRig() {
    window.SetStartLoopOnShow(false);
    window.AttachFlow(flow);
    window.AttachCharacters(characters);
    characters.SetTurnControl(flow);
    flow.StartMainLoop();
    characters.HideAll();
    characters.HideAll2();
    characters.ShowAll();
    characters.ShowAll2();
  }

  void SetAnimations(bool on) { window.Action("Animations1")->setChecked(on); }
  bool GameOverShown() const { return window.Label("OverLabel")->isVisibleTo(&window); }

  void Pass() {
    const int lastGG = state.LastGGReaction, lastBG = state.LastBGReaction;
    const int announced = state.AnnouncedPlayer;
    window.MainLoopPass();
    if (state.AnnouncedPlayer == 2 && announced != 2) humanShotsInARow = 0;
    for (QObject* child : window.ClientArea()->children()) {
      auto* control = dynamic_cast<TAnimated*>(child);
      if (control && control->Play()) control->FrameStep();
    }
    clock.now += 10;
    if (state.FireAllowed) FireAtNextCell();
    if (state.LastGGReaction != lastGG) ggReactions.insert(state.LastGGReaction);
    if (state.LastBGReaction != lastBG) bgReactions.insert(state.LastBGReaction);
  }

  void FireAtNextCell() {
    for (int cell = 0; cell < 100; ++cell) {
      if (state.ComputerGrid.at(cell / 10, cell % 10).Mark != ' ') continue;
      flow.Fire(25 * (cell % 10) + 10, 22 * (cell / 10) + 10);
      mostHumanShotsInARow = std::max(mostHumanShotsInARow, ++humanShotsInARow);
      return;
    }
  }

  // Plays one game from New to GAME OVER; false if it never gets there.
  bool PlayOneGame() {
    window.SetOverLabelVisible(false);
    humanShotsInARow = 0;
    flow.New1Click();
    for (int pass = 0; pass < 20000; ++pass) {
      Pass();
      if (GameOverShown() && state.GameState == 0) return true;
    }
    return false;
  }
};

// While a character reacts the window shows the reacting control, not the portrait or anything else
// stacked on its place.
TEST(CharactersWindowTest, TheReactingControlIsTheOneSeen) {
  const std::pair<const char*, std::function<void(Characters&)>> reactions[] = {
      {"GGFall1", [](Characters& c) { c.GGFallAnim(); }},
      {"GGRed", [](Characters& c) { c.GGRedAnim(1); }},
      {"GGFear", [](Characters& c) { c.GGFearAnim(); }},
      {"GGTalk1", [](Characters& c) { c.GGGreatAnim(1); }},
      {"GGSmash", [](Characters& c) { c.GGSmashAnim(); }},
      {"GGDrown", [](Characters& c) { c.GGDrownAnim(); }},
      {"GGTalk2", [](Characters& c) { c.GGTalk2Anim(); }},
      {"GGExpl", [](Characters& c) { c.GGExplAnim(); }},
      {"BGFall1", [](Characters& c) { c.BGFallAnim(); }},
      {"BGRed", [](Characters& c) { c.BGRedAnim(); }},
      {"BGFear", [](Characters& c) { c.BGFearAnim(); }},
      {"BGCrack", [](Characters& c) { c.BGCrackAnim(); }},
      {"BGVanish", [](Characters& c) { c.BGVanishAnim(); }},
      {"BGDrown", [](Characters& c) { c.BGDrownAnim(); }},
      {"BGExpl", [](Characters& c) { c.BGExplAnim(); }},
  };
  for (const auto& [name, start] : reactions) {
    SCOPED_TRACE(name);
    GameRig rig;
    rig.window.show();
    start(rig.characters);
    auto* control = rig.window.ClientArea()->findChild<TAnimated*>(name);
    control->FrameStep();
    control->FrameStep();
    const QImage own = control->grab().toImage();
    const QImage seen = rig.window.ClientArea()->grab(control->geometry()).toImage();
    EXPECT_EQ(seen.convertToFormat(own.format()), own);
  }
}

// The strips' magenta key shows the window's background through every character control.
TEST(CharactersWindowTest, MagentaKeyShowsTheWindowBehind) {
  GameRig rig;
  rig.window.show();
  const QRgb background = rig.window.ClientArea()->palette().color(QPalette::Window).rgb();
  for (QObject* child : rig.window.ClientArea()->children()) {
    auto* control = dynamic_cast<TAnimated*>(child);
    if (!control) continue;
    SCOPED_TRACE(control->objectName().toStdString());
    control->grab();  // a control's strip is decoded when it is first drawn
    const QImage& strip = control->BitMap();
    ASSERT_FALSE(strip.isNull());
    QPoint key(-1, -1);
    for (int y = 0; y < strip.height() && key.x() < 0; ++y) {
      for (int x = 0; x < strip.width() && key.x() < 0; ++x) {
        if ((strip.pixel(x, y) & 0xFFFFFFu) == 0xFF00FFu) key = {x, y};
      }
    }
    ASSERT_GE(key.x(), 0) << "no magenta in the strip";
    control->SetFrame(key.x() / control->width());
    const QImage shown = control->grab().toImage();
    EXPECT_EQ(shown.pixel(key.x() % control->width(), key.y()) & 0xFFFFFFu, background & 0xFFFFFFu);
  }
}

// Game after game with the animations on, every reaction of either character is drawn, the turns
// alternate strictly, and each game reaches GAME OVER.
TEST(CharactersGameTest, EveryReactionAppearsAndGamesEnd) {
  GameRig rig;
  std::set<bool> humanWon;
  for (int game = 0; game < 12; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    ASSERT_TRUE(rig.PlayOneGame());
    EXPECT_EQ(rig.mostHumanShotsInARow, 1);
    EXPECT_TRUE(rig.state.HumanSinks == 5 || rig.state.ComputerSinks == 5);
    EXPECT_LE(std::abs(rig.state.Counters.Score1 - rig.state.Counters.Score2), 1);
    humanWon.insert(rig.state.HumanSinks == 5);
  }
  EXPECT_EQ(humanWon.size(), 2u);
  EXPECT_EQ(rig.ggReactions, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(rig.bgReactions, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

// With the animations off the hits and sinkings pass the turn at once and games still end.
TEST(CharactersGameTest, AnimationsOffGamesEnd) {
  GameRig rig;
  rig.SetAnimations(false);
  for (int game = 0; game < 2; ++game) {
    ASSERT_TRUE(rig.PlayOneGame());
    EXPECT_EQ(rig.mostHumanShotsInARow, 1);
  }
  EXPECT_TRUE(rig.ggReactions.empty());
  EXPECT_TRUE(rig.bgReactions.empty());
}

}  // namespace
}  // namespace brinefall
