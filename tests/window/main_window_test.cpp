#include "window/MainWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <type_traits>

#include "core/BattleFlow.h"
#include "platform/Animated.h"
#include "platform/Announcer.h"
#include "platform/QtClock.h"
#include "support/Fakes.h"
#include "support/ScriptedRandom.h"
#include "window/Characters.h"
#include "window/DialogChain.h"
#include "window/FleetDisplay.h"
#include "window/GameAccessibility.h"
#include "window/HomeBoard.h"

namespace brinefall {
namespace {

using testing::CountingBeep;
using testing::FakeClock;
using testing::FakeMessageBoxes;
using testing::FakeSound;
using testing::ScriptedRandom;

// The fake clock pumps the events on its waits; the real one is the program's own.
template <typename TestClock>
TestClock NewClock(std::function<void()>& pump) {
  if constexpr (std::is_same_v<TestClock, FakeClock>) {
    return TestClock([&pump] { pump(); });
  } else {
    return TestClock();
  }
}

// A main window with its flow and characters, on the test clock or the real one.
template <typename TestClock>
struct WindowParts {
  QTemporaryDir folder;
  BattleState state;
  Players sides{"Ann", "Norway", "Cadet", "Captain Bosco Sank", "Chile", 6, 2, false};
  ComputerOpponent computer;
  FakeSound sound;
  std::function<void()> onPump = [] { QCoreApplication::processEvents(); };
  TestClock clock = NewClock<TestClock>(onPump);
  ScriptedRandom random;
  FakeMessageBoxes boxes;
  CountingBeep beep;
  PictureLoader loader{folder.path().toStdString(), boxes};
  GameAccessibility accessibility;
  Announcer news;
  std::function<void(int)> waitForEvents = [](int) { QCoreApplication::processEvents(); };
  std::function<void()> terminate = [] {};
  MainWindow window{{state, sides, sound.sound, clock, random, testing::kEnglish, loader, news,
                     [this](int ms) { waitForEvents(ms); }, [this] { terminate(); }}};
  Characters characters{*window.ClientArea(), sound.sound, clock, random, state};
  DialogChain chain;
  BattleFlow flow{{state, sides, computer, sound.sound, random, clock, testing::kEnglish, boxes, beep,
                   window.Area(), window, characters, chain, window.Area().Marks()}};

  WindowParts() {
    window.SetStartLoopOnShow(false);
    window.AttachCharacters(characters);
    window.AttachFlow(flow);
    characters.SetTurnControl(flow);
    window.FormCreate();
  }
};

using WindowRig = WindowParts<FakeClock>;
struct MainWindowFixture : ::testing::Test, WindowRig {};

// The window's fixed texts, places and starting states.
TEST_F(MainWindowFixture, StartsWithItsLayout) {
  EXPECT_EQ(window.windowTitle(), "Brinefall Sea");
  EXPECT_EQ(window.ClientArea()->size(), QSize(640, 440));
  EXPECT_EQ(window.GridImage()->geometry(), QRect(195, 2, 250, 220));
  EXPECT_EQ(window.Messages()->geometry(), QRect(256, 373, 192, 61));
  EXPECT_EQ(window.MessageLine(0), "Brinefall Sea...");
  EXPECT_EQ(window.MessageLine(1), "     There Is No Substitute.");
  EXPECT_EQ(window.Label("ScoreLabel")->text(), "Score:              ");
  EXPECT_EQ(window.Label("HitsLable2")->text(), "Hits: ");
  EXPECT_EQ(window.Label("Sinks2")->pos(), QPoint(542, 372));
  EXPECT_EQ(window.Label("Score1")->text(), "0");
  EXPECT_FALSE(window.Label("Player1Name")->isVisibleTo(&window));
  EXPECT_FALSE(window.Button("ProfileBtn")->isEnabled());
  EXPECT_FALSE(window.Action("PlayerProfile1")->isEnabled());
  EXPECT_EQ(window.Button("NewBtn")->geometry(), QRect(184, 375, 33, 30));
  EXPECT_EQ(window.Button("ExitBtn")->toolTip(), "Exit");
  EXPECT_TRUE(window.Action("Animations1")->isChecked());
  QStringList menus;
  for (QAction* menu : window.menuBar()->actions()) menus << menu->text();
  EXPECT_EQ(menus, (QStringList{"&Game", "&Options", "&View", "&Technical Notes", "&Help"}));
  EXPECT_EQ(window.Action("NewPlayer")->text(), "New &Player…");
  EXPECT_EQ(window.Action("Cruiser1")->text(), "C&ruiser");
  EXPECT_EQ(sound.MediaPlayer2.file, "sounds/sea2.wav");
  EXPECT_EQ(sound.MediaPlayer6.file, "sounds/hit.wav");
}

// The items that open a window trail off with the ellipsis character, which a screen reader says as a
// pause: three full stops it spells out, "dot dot dot".
TEST_F(MainWindowFixture, MenuItemsTrailOffWithTheEllipsisCharacter) {
  QStringList items;
  for (QAction* menu : window.menuBar()->actions())
    for (QAction* item : menu->menu()->actions()) items << item->text();
  EXPECT_EQ(items.filter(QStringLiteral("...")), QStringList());
  EXPECT_EQ(items.filter(QStringLiteral("…")),
            (QStringList{"New &Player…", "Ne&twork Game…", "&Sound…", "&About…"}));
}

// The finale disables every menu and button; the check mark of Animations is the animations switch.
TEST_F(MainWindowFixture, CommandsAndAnimationsSwitch) {
  window.SetCommandsEnabled(false);
  for (QAction* menu : window.menuBar()->actions()) EXPECT_FALSE(menu->isEnabled());
  EXPECT_FALSE(window.Button("HelpBtn")->isEnabled());
  window.SetCommandsEnabled(true);
  EXPECT_TRUE(window.Button("NewBtn")->isEnabled());
  window.Action("Animations1")->trigger();
  EXPECT_FALSE(window.AnimationsOn());
}

// A press on the target grid fires at the cell under it, only while the fire cursor is up.
TEST_F(MainWindowFixture, GridPressesFireAtTheirCell) {
  window.show();
  state.GameState = 5;
  QTest::mouseClick(window.GridImage(), Qt::LeftButton, {}, QPoint(26, 23));
  EXPECT_EQ(state.ComputerGrid.at(1, 1).Mark, ' ');
  state.FireAllowed = true;
  QTest::mouseClick(window.GridImage(), Qt::RightButton, {}, QPoint(26, 23));
  EXPECT_EQ(state.ComputerGrid.at(1, 1).Mark, 'M');
  EXPECT_EQ(window.MessageLine(0), "You missed.");
  EXPECT_EQ(window.Label("Score1")->text(), "1");
}

const QRgb kAimColour = qRgb(255, 255, 96);

// Whether the window shows the keyboard's aim at the cell: its light band lies on the cell's grid lines.
bool AimShownAt(MainWindow& window, int row, int column) {
  const QImage screen = window.ClientArea()->grab(QRect(0, 0, 640, 370)).toImage();
  return screen.pixel(195 + 25 * column, 1 + 22 * row) == kAimColour &&
         screen.pixel(220 + 25 * column, 23 + 22 * row) == kAimColour;
}

// A game in progress with the human to fire.
void HumansTurn(WindowRig& rig) {
  rig.window.show();
  rig.state.GameState = 5;
  rig.state.FireAllowed = true;
}

// An arrow shows the aim at the first cell, the next ones move it a cell at a time up to the edges; the
// window draws it over the grid; outside a game the arrows aim at nothing.
TEST_F(MainWindowFixture, ArrowsAimAtTheTargetGrid) {
  window.show();
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_FALSE(window.TargetShown());
  HumansTurn(*this);
  QTest::keyClick(&window, Qt::Key_Right);
  ASSERT_TRUE(window.TargetShown());
  EXPECT_EQ(std::pair(window.TargetRow(), window.TargetColumn()), std::pair(0, 0));
  EXPECT_TRUE(AimShownAt(window, 0, 0));
  for (int i = 0; i < 12; ++i) QTest::keyClick(&window, Qt::Key_Right);
  for (int i = 0; i < 3; ++i) QTest::keyClick(&window, Qt::Key_Down);
  EXPECT_EQ(std::pair(window.TargetRow(), window.TargetColumn()), std::pair(3, 9));
  EXPECT_TRUE(AimShownAt(window, 3, 9));
  EXPECT_FALSE(AimShownAt(window, 0, 0));
  for (int i = 0; i < 12; ++i) QTest::keyClick(&window, Qt::Key_Down);
  QTest::keyClick(&window, Qt::Key_Left);
  EXPECT_EQ(std::pair(window.TargetRow(), window.TargetColumn()), std::pair(9, 8));
  for (int i = 0; i < 12; ++i) QTest::keyClick(&window, Qt::Key_Up);
  EXPECT_EQ(window.TargetRow(), 0);
  // The aim is the screen's, never part of a backdrop captured from it.
  window.Area().CaptureBackdrop();
  EXPECT_NE(window.Area().BackBuffer().pixel(195, 1), kAimColour);
  EXPECT_TRUE(AimShownAt(window, 0, 8));
  state.GameState = 0;
  EXPECT_FALSE(window.TargetShown());
  EXPECT_FALSE(AimShownAt(window, 0, 8));
}

// The pointer moving over the grid takes the aim away; the next arrow brings it back at the cell the
// human last fired at.
TEST_F(MainWindowFixture, ThePointerHidesTheAim) {
  HumansTurn(*this);
  QTest::mouseClick(window.GridImage(), Qt::LeftButton, {}, QPoint(1 + 25 * 4 + 12, 1 + 22 * 3 + 10));
  ASSERT_EQ(state.ComputerGrid.at(3, 4).Mark, 'M');
  state.FireAllowed = true;
  QTest::keyClick(&window, Qt::Key_Down);
  EXPECT_EQ(std::pair(window.TargetRow(), window.TargetColumn()), std::pair(3, 4));
  QTest::mouseMove(window.GridImage(), QPoint(60, 60));
  EXPECT_FALSE(window.TargetShown());
  EXPECT_FALSE(AimShownAt(window, 3, 4));
  // Enter with no aim fires at nothing.
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_EQ(state.Counters.Score1, 1);
}

// Enter and Space fire as a press at the aimed cell's centre does, under each of its rules: only with the
// fire cursor up, and a marked cell only beeps.
TEST(MainWindowKeys, FiringKeysDoWhatAPressAtTheCellsCentreDoes) {
  struct Case {
    const char* what;
    bool fireAllowed;
    char mark;
  };
  const Case cases[] = {
      {"a fresh cell", true, ' '}, {"a marked cell", true, 'H'}, {"the computer's turn", false, ' '}};
  for (const Case& c : cases) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      SCOPED_TRACE(std::string(c.what) + ", key " + std::to_string(key));
      WindowRig byMouse, byKey;
      for (WindowRig* rig : {&byMouse, &byKey}) {
        HumansTurn(*rig);
        rig->state.FireAllowed = c.fireAllowed;
        rig->state.ComputerGrid.at(2, 7).Mark = c.mark;
        rig->state.ComputerGrid.at(2, 7).Ship = c.mark == 'H' ? 'D' : ' ';
      }
      QTest::mouseClick(byMouse.window.GridImage(), Qt::LeftButton, {},
                        QPoint(1 + 25 * 7 + 12, 1 + 22 * 2 + 11));
      for (int i = 0; i < 3; ++i) QTest::keyClick(&byKey.window, Qt::Key_Down);
      for (int i = 0; i < 8; ++i) QTest::keyClick(&byKey.window, Qt::Key_Right);
      QTest::keyClick(&byKey.window, Qt::Key_Left);
      QTest::keyClick(&byKey.window, key);
      EXPECT_EQ(byKey.state.ComputerGrid.at(2, 7).Mark, byMouse.state.ComputerGrid.at(2, 7).Mark);
      EXPECT_EQ(byKey.beep.beeps, byMouse.beep.beeps);
      EXPECT_EQ(byKey.state.FireAllowed, byMouse.state.FireAllowed);
      EXPECT_EQ(byKey.state.Counters.Score1, byMouse.state.Counters.Score1);
      EXPECT_EQ(byKey.window.MessageLine(0), byMouse.window.MessageLine(0));
    }
  }
}

// During a game a focused button leaves the arrows and Space to the aim; outside a game, and with no aim
// shown, the keys are the buttons' again, and the menus' access keys work throughout. Every key goes
// where the window system sends it: to the window's focused control.
TEST_F(MainWindowFixture, ButtonsAndMenusKeepTheirKeys) {
  int helps = 0;
  MainCommands commands;
  commands.ShowHelp = [&](int) { ++helps; };
  window.SetCommands(commands);
  HumansTurn(*this);
  QApplication::setActiveWindow(&window);
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
  };
  window.Button("HelpBtn")->setFocus();
  press(Qt::Key_Space);
  EXPECT_EQ(helps, 1);
  press(Qt::Key_Right);
  EXPECT_TRUE(window.TargetShown());
  press(Qt::Key_Space);
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(state.ComputerGrid.at(0, 0).Mark, 'M');
  QMenu* game = window.menuBar()->actions().front()->menu();
  press(Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(game->isVisible());
  // Escape closes the menu, and again leaves the menu bar for the control that had the keys.
  QTest::keyClick(game, Qt::Key_Escape);
  EXPECT_FALSE(game->isVisible());
  press(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), window.GridImage());

  // The game ends as the finale ends it: the commands come back, and with them the keys.
  state.GameState = 0;
  window.SetCommandsEnabled(false);
  window.SetCommandsEnabled(true);
  EXPECT_EQ(QApplication::focusWidget(), window.Button("NewBtn"));
  press(Qt::Key_Right);
  EXPECT_NE(QApplication::focusWidget(), window.Button("NewBtn"));
  EXPECT_TRUE(qobject_cast<QToolButton*>(QApplication::focusWidget()));
  window.Button("HelpBtn")->setFocus();
  press(Qt::Key_Space);
  EXPECT_EQ(helps, 2);
  // A click on the grid between games leaves the keys with the buttons.
  QTest::mouseClick(window.GridImage(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(QApplication::focusWidget(), window.Button("NewBtn"));
}

// A second activation while the loop runs starts no second loop; closing ends the loop. With nothing to
// do the loop sleeps until the next event, with no time limit.
TEST_F(MainWindowFixture, OneMainLoopOnly) {
  std::vector<int> waits;
  waitForEvents = [&](int ms) {
    waits.push_back(ms);
    if (waits.size() == 1) window.MainActive();
    if (waits.size() == 3) window.close();
  };
  window.MainActive();
  EXPECT_EQ(waits, (std::vector<int>{0, -1, -1}));
  EXPECT_FALSE(window.LoopRunning());
  EXPECT_TRUE(window.Closing());
}

// A draw of the idle wait that gives 20 slots of 10 ms.
constexpr ScriptedRandom::Draw kWait200{1 << 30, 1002707155};

// The window's own pass draws the idle animation only while the fire cursor is up and no idle
// animation runs, and the loop then sleeps just until its moment; a moment that comes while the cursor
// is down is dropped.
TEST_F(MainWindowFixture, PassGatesTheIdleAnimation) {
  state.GameState = 5;
  state.CurrentPlayer = state.AnnouncedPlayer = 1;
  window.MainLoopPass();
  EXPECT_TRUE(random.Bounds().empty()) << "no fire cursor, no draw";

  state.FireAllowed = true;
  characters.GGLookAnim();
  window.MainLoopPass();
  EXPECT_TRUE(random.Bounds().empty()) << "an idle animation runs, no draw";
  characters.Sprites().GGLook->SetFrame(9);
  window.MainLoopPass();
  EXPECT_FALSE(characters.IdleAnimRunning()) << "the look came back to rest";

  random.Expect({kWait200, kWait200});
  window.MainLoopPass();
  EXPECT_EQ(characters.IdleMoment(), clock.now + 200);
  state.FireAllowed = false;
  clock.now += 5000;
  window.MainLoopPass();
  EXPECT_FALSE(characters.IdleMoment());

  state.FireAllowed = true;
  std::vector<int> waits;
  waitForEvents = [&](int ms) {
    waits.push_back(ms);
    if (waits.size() == 2) window.close();
  };
  window.MainActive();
  EXPECT_EQ(waits, (std::vector<int>{0, 200}));
  EXPECT_FALSE(characters.IdleAnimRunning());
}

// The animation checks run on every pass, with or without the fire cursor; a pass that hands the turn
// over asks for the next one at once, which then carries the turn out.
TEST_F(MainWindowFixture, PassRunsTheAnimationChecks) {
  state.GameState = 5;
  state.CurrentPlayer = state.AnnouncedPlayer = 1;
  characters.Sprites().BGFear->SetFrame(9);
  EXPECT_TRUE(window.MainLoopPass());
  EXPECT_EQ(state.CurrentPlayer, 2);
  EXPECT_EQ(characters.Sprites().BGFear->Frame(), 0);
  EXPECT_EQ(state.AnnouncedPlayer, 1);
}

// Closing during a pumping wait frees the pictures; the shot finishes without drawing, the window paints
// no more, and the loop's next pass does nothing, so the computer never fires.
TEST_F(MainWindowFixture, ClosingDuringAWaitStopsDrawing) {
  window.show();
  state.GameState = 5;
  state.FireAllowed = true;
  onPump = [this] { window.close(); };
  QTest::mouseClick(window.GridImage(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(window.Closing());
  EXPECT_TRUE(window.Area().BackBuffer().isNull());
  EXPECT_EQ(state.CurrentPlayer, 2);
  // Whatever the buffer holds by then, a closing window paints none of it.
  window.Area().LoadPictures();
  QWidget* playArea = window.ClientArea()->childAt(5, 200);
  ASSERT_EQ(playArea->size(), QSize(640, 370));
  QImage painted(640, 370, QImage::Format_RGB32);
  painted.fill(qRgb(255, 0, 255));
  playArea->render(&painted);
  EXPECT_EQ(painted.pixel(320, 185), qRgb(255, 0, 255));
  window.MainLoopPass();
  EXPECT_EQ(state.Counters.Score2, 0);
}

// The message box never keeps the focus.
TEST_F(MainWindowFixture, MessagesPassTheFocusOn) {
  window.show();
  QApplication::setActiveWindow(&window);
  window.Messages()->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(window.Messages()->hasFocus());
}

// The hit and miss channels follow the chosen set only once the Sounds dialog has closed.
TEST_F(MainWindowFixture, SoundsDialogReopensHitAndMissAfterwards) {
  MainCommands commands;
  commands.ShowSounds = [this] {
    sound.sound.SetCrazySounds();
    EXPECT_EQ(sound.MediaPlayer6.file, "sounds/hit.wav");
  };
  window.SetCommands(commands);
  window.Action("Sound1")->trigger();
  EXPECT_EQ(sound.MediaPlayer6.file, "sounds/crazy/hit1.wav");
  EXPECT_EQ(sound.MediaPlayer3.file, "sounds/whoosh.wav");
}

// Leaving the window for another one, or the whole application, silences the game through the
// window system's own notices: the one-shot, hit and miss channels and the sea stop.
TEST_F(MainWindowFixture, LeavingSilencesTheGame) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto silenced = [this] {
    const bool sea = sound.MediaPlayer2.calls == std::vector<std::string>{"stop"};
    const bool hit = !sound.MediaPlayer6.calls.empty() && sound.MediaPlayer6.calls.back() == "rewind";
    sound.MediaPlayer2.calls.clear();
    sound.MediaPlayer6.calls.clear();
    return sea && hit;
  };
  sound.MediaPlayer2.calls.clear();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_TRUE(silenced()) << "another window";

  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_TRUE(silenced()) << "another application";
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_TRUE(sound.MediaPlayer2.calls.empty());
}

// During a game the sea sounds only while the main window is the active window: the passes while the
// player is elsewhere leave it silent, and it comes back with the window.
TEST_F(MainWindowFixture, SeaComesBackOnlyWithTheWindow) {
  state.GameState = 5;
  state.CurrentPlayer = state.AnnouncedPlayer = 1;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  sound.MediaPlayer2.calls.clear();
  window.MainLoopPass();
  EXPECT_EQ(sound.MediaPlayer2.calls, (std::vector<std::string>{"play"}));

  QWidget help;
  help.show();
  help.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  sound.MediaPlayer2.calls.clear();
  for (int pass = 0; pass < 3; ++pass) window.MainLoopPass();
  EXPECT_TRUE(sound.MediaPlayer2.calls.empty());

  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.MainLoopPass();
  EXPECT_EQ(sound.MediaPlayer2.calls, (std::vector<std::string>{"play"}));
}

// The window's loop on the real clock, started by the first showing as in the program; each of its
// waits is counted as one pass.
struct RealLoopFixture : ::testing::Test, WindowParts<QtClock> {
  int passes = 0;
  RealLoopFixture() {
    waitForEvents = [this](int ms) {
      ++passes;
      clock.HandleEventsOrSleep(ms);
    };
    terminate = [this] { clock.Terminate(); };
    window.SetStartLoopOnShow(true);
  }
  // Shows the window and runs its loop until it closes after `ms` of real time.
  void RunFor(int ms) {
    QTimer::singleShot(ms, &window, [this] { window.close(); });
    window.show();
    QTest::qWait(ms + 500);
    ASSERT_FALSE(window.LoopRunning());
  }
};

// At rest no pass runs: a second and a half of real time before a game, and a second with the fire
// cursor up and the next idle animation a minute away, take only the passes of the window's showing.
TEST_F(RealLoopFixture, RestsWithoutPasses) {
  int passesAt = 0;
  QTimer::singleShot(500, &window, [&] { passesAt = passes; });
  RunFor(1500);
  EXPECT_LE(passes - passesAt, 1) << "the close";
}

TEST_F(RealLoopFixture, RestsWithTheFireCursorUp) {
  state.GameState = 5;
  state.CurrentPlayer = state.AnnouncedPlayer = 1;
  state.FireAllowed = true;
  random.Expect({{1 << 30, 0}});  // the longest wait of all
  int passesAt = 0;
  QTimer::singleShot(500, &window, [&] { passesAt = passes; });
  RunFor(1500);
  EXPECT_LE(passes - passesAt, 1);
  EXPECT_FALSE(characters.IdleAnimRunning());
}

// A due idle animation gets its pass, and the running animation its passes until it is back at rest.
TEST_F(RealLoopFixture, AnimationsGetTheirPasses) {
  state.GameState = 5;
  state.CurrentPlayer = state.AnnouncedPlayer = 1;
  state.FireAllowed = true;
  // 200 ms to a look of GG, which plays for a second, then a wait far longer than the test.
  random.Expect({kWait200, {200, 0}, {60000, 59999}, {1 << 30, 0}});
  bool looked = false;
  characters.Sprites().GGLook->OnChangeFrame = [&](TAnimated&) { looked = true; };
  RunFor(1800);
  EXPECT_TRUE(looked);
  EXPECT_EQ(random.Remaining(), 0u) << "the look ended and the next wait was drawn";
  EXPECT_FALSE(characters.IdleAnimRunning());
  EXPECT_LT(passes, 60) << "a pass for each of the look's 10 frames, not one every 10 ms";
}

// Without the fire cursor the target grid shows the window's cursor, so the hourglass of the start and
// the finale reaches it; the fire cursor is the grid's own.
TEST_F(MainWindowFixture, TheHourglassReachesTheTargetGrid) {
  window.SetBusyCursor(true);
  window.SetFireCursor(false);
  EXPECT_EQ(window.GridImage()->cursor().shape(), Qt::WaitCursor);
  window.SetFireCursor(true);
  EXPECT_NE(window.GridImage()->cursor().shape(), Qt::WaitCursor);
  window.SetFireCursor(false);
  window.SetBusyCursor(false);
  EXPECT_EQ(window.GridImage()->cursor().shape(), Qt::ArrowCursor);
}

// The window first shows in the middle of the screen's free area.
TEST_F(MainWindowFixture, FirstShowingIsInTheMiddleOfTheScreen) {
  window.move(3, 5);
  window.show();
  const QRect area = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
  EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
}

// F1 opens the help at the main window's topic, as the Help button does, and not while Help is off.
TEST_F(MainWindowFixture, F1IsTheHelpButton) {
  int helps = 0;
  MainCommands commands;
  commands.ShowHelp = [&helps](int) { ++helps; };
  window.SetCommands(commands);
  window.show();
  QApplication::setActiveWindow(&window);
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(helps, 1);
  window.SetHelpEnabled(false);
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(helps, 1);
}

// Between games Enter presses the focused button, as Space does: New Game opens the Players dialog.
TEST_F(MainWindowFixture, EnterPressesTheFocusedButton) {
  int openings = 0;
  chain.PlayerDialog = [&openings] { ++openings; };
  window.show();
  QApplication::setActiveWindow(&window);
  int expected = 0;
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    window.Button("NewBtn")->setFocus();
    QTest::keyClick(window.Button("NewBtn"), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(openings, ++expected);
  }
  // With a modifier Enter is not the button's.
  QTest::keyClick(window.Button("NewBtn"), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(openings, expected);
}

// Clicks on the target grid while the game starts (the bugle, the grids, the names) are no shots:
// nothing is marked or counted, and the fire cursor comes with the first turn.
TEST_F(MainWindowFixture, NoShotBeforeTheGameHasBegun) {
  // The computer's fleet in rows 0, 2, 4, 6, 8 from column 3 on, then the greeting.
  for (int kind = 0; kind < kShipKinds; ++kind) random.Expect({{101, 0}, {10, 2 * kind}, {10, 5}});
  random.Expect({{3, 0}});
  sides.HumanName = "Ann";
  window.show();
  state.GameState = 5;
  state.FirstPlayer = 1;
  int clicks = 0;
  onPump = [&] {
    for (int row = 0; row < 10; ++row) {
      QTest::mouseClick(window.GridImage(), Qt::LeftButton, {}, QPoint(1 + 25 * 3 + 12, 1 + 22 * row + 10));
      ++clicks;
    }
    QCoreApplication::processEvents();
  };
  flow.LetGameBegin();
  onPump = [] { QCoreApplication::processEvents(); };
  EXPECT_GT(clicks, 0);
  EXPECT_EQ(window.Label("Score1")->text(), "0");
  for (int row = 0; row < 10; ++row) EXPECT_EQ(state.ComputerGrid.at(row, 3).Mark, ' ');
  EXPECT_EQ(window.MessageLine(0), "It's Ann's turn.");
  EXPECT_TRUE(window.GridImage()->testAttribute(Qt::WA_SetCursor));
  QTest::mouseClick(window.GridImage(), Qt::LeftButton, {}, QPoint(1 + 25 * 3 + 12, 1 + 22 + 10));
  EXPECT_EQ(window.Label("Score1")->text(), "1");
}

// Closing the window during the finale's 6000 ms wait before GAME ends the game there: no promotion box,
// no high score window, nothing more on the closed window.
TEST_F(MainWindowFixture, ClosingInTheFinaleShowsNothingAfterwards) {
  std::vector<std::string> asked;
  chain.OfficerInc = [&asked](int) { asked.push_back("promotion"); };
  chain.HighScore = [&asked](int) { asked.push_back("high score"); };
  window.show();
  onPump = [this] {
    if (clock.waits.back() == "pump 6000") window.close();
    QCoreApplication::processEvents();
  };
  flow.GameOverSequence(true);
  EXPECT_TRUE(window.Closing());
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(window.Label("GameLabel")->isVisibleTo(&window));
  EXPECT_FALSE(window.Label("OverLabel")->isVisibleTo(&window));
}

namespace a11y {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

std::vector<QString> CellNames(QAccessibleInterface* table,
                               std::initializer_list<std::pair<int, int>> cells) {
  std::vector<QString> names;
  for (const auto& [row, column] : cells)
    names.push_back(table->child(row * 10 + column)->text(QAccessible::Name));
  return names;
}

}  // namespace a11y

// To assistive technology the target grid is a table of its hundred cells, each named by its column
// letter and row number and what the player knows of it; the keyboard's aim is its focused cell.
TEST_F(MainWindowFixture, TheTargetGridIsATableOfNamedCells) {
  HumansTurn(*this);
  QApplication::setActiveWindow(&window);
  QAccessibleInterface* table = a11y::Accessible(window.GridImage());
  ASSERT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), "Target grid");
  EXPECT_EQ(table->childCount(), 100);
  // Not a table of records, whose whole row a screen reader would read at each move up or down.
  EXPECT_EQ(table->tableInterface(), nullptr);
  QAccessibleInterface* d3 = table->child(23);
  EXPECT_EQ(d3->role(), QAccessible::Cell);
  EXPECT_EQ(d3->tableCellInterface()->rowIndex(), 2);
  EXPECT_EQ(d3->tableCellInterface()->columnIndex(), 3);
  EXPECT_EQ(d3->text(QAccessible::Name), "D3, not fired");
  EXPECT_EQ(table->child(23), d3) << "the cells are made once";
  EXPECT_EQ(table->indexOfChild(d3), 23);
  EXPECT_EQ(d3->rect(), QRect(window.GridImage()->mapToGlobal(QPoint(76, 44)), QSize(24, 21)));
  EXPECT_EQ(table->childAt(d3->rect().center().x(), d3->rect().center().y()), d3);
  EXPECT_EQ(table->focusChild(), nullptr);

  // The aim moves the focus from cell to cell; a shot from the keys changes the fired cell's name.
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(table->focusChild(), table->child(0));
  EXPECT_TRUE(table->child(0)->state().focused);
  QTest::keyClick(&window, Qt::Key_Down);
  QTest::keyClick(&window, Qt::Key_Down);
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(table->focusChild()->text(QAccessible::Name), "B3, not fired");
  EXPECT_FALSE(table->child(0)->state().focused);
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_EQ(table->focusChild()->text(QAccessible::Name), "B3, miss");

  // A cell is named as the screen draws it: a sunk ship's cells keep their hit markers, and their names.
  state.ComputerGrid.at(5, 5) = {'D', 'H'};
  state.ComputerGrid.at(5, 6) = {'D', ' '};
  EXPECT_EQ(a11y::CellNames(table, {{5, 5}, {5, 6}}), (std::vector<QString>{"F6, hit", "G6, not fired"}));
  state.ComputerGrid.at(5, 6).Mark = 'H';
  EXPECT_EQ(a11y::CellNames(table, {{5, 5}, {5, 6}}), (std::vector<QString>{"F6, hit", "G6, hit"}));
  EXPECT_EQ(a11y::CellNames(table, {{9, 9}}), (std::vector<QString>{"J10, not fired"}));

  // A lost game shows the ships never hit, and names their cells so.
  state.ComputerGrid.at(9, 9).Ship = 'C';
  window.Area().ShowPlayerShips();
  EXPECT_EQ(a11y::CellNames(table, {{9, 9}, {9, 8}, {5, 5}}),
            (std::vector<QString>{"J10, ship not found", "I10, not fired", "F6, hit"}));
}

// The home board is a read-only table of the human's fleet and of the computer's shots at it.
TEST_F(MainWindowFixture, TheHomeBoardIsATableOfTheFleet) {
  window.show();
  QAccessibleInterface* table = a11y::Accessible(window.Home());
  ASSERT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), "Your fleet");
  EXPECT_TRUE(table->state().invisible) << "no board before a game";
  window.ShowPlayers(sides);
  EXPECT_FALSE(table->state().invisible);
  state.PlayerGrid.at(0, 0) = {'C', 'H'};
  state.PlayerGrid.at(0, 1) = {'C', ' '};
  state.PlayerGrid.at(9, 4) = {' ', 'M'};
  state.PlayerGrid.at(3, 3) = {'S', 'S'};
  EXPECT_EQ(table->tableInterface(), nullptr);
  EXPECT_EQ(a11y::CellNames(table, {{0, 0}, {0, 1}, {9, 4}, {3, 3}, {9, 9}}),
            (std::vector<QString>{"A1, Carrier, hit", "B1, Carrier", "E10, open water, miss",
                                  "D4, Submarine, hit", "J10, open water"}));
  EXPECT_TRUE(table->child(0)->state().readOnly);
  EXPECT_FALSE(table->child(0)->state().focused);
  // The cells lie on the board in perspective: the near row is wider than the far one, and lower.
  const QRect far = table->child(0)->rect();
  const QRect nearCell = table->child(90)->rect();
  EXPECT_GT(nearCell.width(), far.width());
  EXPECT_GT(nearCell.top(), far.bottom());
  EXPECT_EQ(far.top(), window.ClientArea()->mapToGlobal(QPoint(0, 221)).y());
}

// During a game H takes the keyboard to the home board, at the computer's last shot; the arrows read
// it cell by cell, Enter fires nothing from there, and H or Escape gives the keyboard back to the target
// grid with its aim where it was.
// Enter at a cell fired at before beeps, and a screen reader is told why.
TEST_F(MainWindowFixture, EnterAtACellFiredBeforeSaysSo) {
  HumansTurn(*this);
  state.ComputerGrid.at(0, 0).Mark = 'M';
  QTest::keyClick(&window, Qt::Key_Right);
  QTest::keyClick(&window, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(beep.beeps, 1);
  EXPECT_EQ(window.News().LastNews(), "A1 was fired at before.");
}

TEST_F(MainWindowFixture, HReadsTheHomeBoardAndGivesTheAimBack) {
  HumansTurn(*this);
  QApplication::setActiveWindow(&window);
  window.ShowPlayers(sides);
  QAccessibleInterface* home = a11y::Accessible(window.Home());
  QAccessibleInterface* grid = a11y::Accessible(window.GridImage());
  QTest::keyClick(&window, Qt::Key_Right);
  QTest::keyClick(&window, Qt::Key_Right);
  ASSERT_EQ(grid->focusChild(), grid->child(1));
  state.PlayerGrid.at(4, 3) = {'R', 'H'};
  window.TellShot({2, 4, 3, 'H', 2});

  QTest::keyClick(&window, Qt::Key_H);
  ASSERT_NE(home->focusChild(), nullptr);
  EXPECT_EQ(home->focusChild()->text(QAccessible::Name), "D5, Cruiser, hit");
  EXPECT_TRUE(home->focusChild()->state().focused);
  EXPECT_EQ(grid->focusChild(), nullptr);
  QTest::keyClick(&window, Qt::Key_Down);
  QTest::keyClick(&window, Qt::Key_Left);
  EXPECT_EQ(home->focusChild()->text(QAccessible::Name), "C6, open water");
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_EQ(state.Counters.Score1, 0) << "no shot from the home board";

  QTest::keyClick(&window, Qt::Key_H);
  EXPECT_EQ(home->focusChild(), nullptr);
  EXPECT_EQ(grid->focusChild(), grid->child(1)) << "the aim kept its cell";
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(grid->focusChild(), grid->child(2));
  QTest::keyClick(&window, Qt::Key_H);
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(grid->focusChild(), grid->child(2));
}

// The message lines are shown, not said as they change: a screen reader hears them when the game tells
// them, at once as one notification, and a shot in its own few words; the counters say whose and what
// they count.
TEST_F(MainWindowFixture, TheNewsIsToldOnceAndTheCountersNamed) {
  QAccessibleInterface* messages = a11y::Accessible(window.Messages());
  EXPECT_EQ(messages->text(QAccessible::Name), "Messages");
  ASSERT_NE(messages->textInterface(), nullptr);

  window.SetMessageLine(0, "It's Ann's turn.");
  window.SetMessageLine(1, "");
  window.SetMessageLine(2, "Select your target.");
  QCoreApplication::processEvents();
  EXPECT_EQ(window.News().NewsCount(), 0);
  window.TellMessageLines();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.News().LastNews(), "It's Ann's turn. Select your target.");
  EXPECT_EQ(window.News().NewsCount(), 1);
  // The news is a notification of the window's status bar, which screen readers say without the word
  // "notification".
  auto* bar = window.findChild<NewsBar*>();
  ASSERT_NE(bar, nullptr);
  QAccessibleInterface* status = a11y::Accessible(bar);
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  QAccessibleInterface* window_ = a11y::Accessible(&window);
  EXPECT_GE(window_->indexOfChild(status), 0) << "the bar is in the window's tree";
  ASSERT_EQ(status->childCount(), 1);
  QAccessibleInterface* news = status->child(0);
  EXPECT_EQ(news->role(), QAccessible::Notification);
  EXPECT_EQ(news->text(QAccessible::Name), "It's Ann's turn. Select your target.");
  EXPECT_EQ(news->parent(), status);
  EXPECT_EQ(status->indexOfChild(news), 0);
  QAccessibleTextInterface* text = messages->textInterface();
  EXPECT_TRUE(text->text(0, text->characterCount()).contains("Select your target."));

  HumansTurn(*this);
  QTest::mouseClick(window.GridImage(), Qt::LeftButton, {}, QPoint(5, 5));
  QCoreApplication::processEvents();
  EXPECT_EQ(window.News().LastNews(), "Miss.");
  EXPECT_EQ(window.News().NewsCount(), 2);
  EXPECT_EQ(status->childCount(), 2);
  EXPECT_EQ(a11y::Accessible(window.Label("Misses1"))->text(QAccessible::Name), "Your misses: 1");
  EXPECT_EQ(a11y::Accessible(window.Label("Score2"))->text(QAccessible::Name), "Opponent's score: 0");
}

// The enemy's fleet shows from a game's start on, each ship afloat until the shot that sinks it, on the
// sky under the opponent's country, clear of the names, flags, grid and GAME OVER; assistive technology
// reads it as a graphic that names every ship and its fate.
TEST_F(MainWindowFixture, TheEnemyFleetShowsEverySinking) {
  window.show();
  FleetDisplay& fleet = *window.EnemyFleet();
  EXPECT_FALSE(fleet.isVisible()) << "no fleet before a game";
  state.ComputerGrid.at(4, 2) = {'R', 'H'};
  state.ComputerGrid.at(4, 3) = {'R', 'H'};
  state.ComputerGrid.at(4, 4) = {'R', ' '};
  state.ComputerGrid.at(0, 0) = {'C', ' '};
  window.ShowPlayers(sides);
  ASSERT_TRUE(fleet.isVisible());
  QAccessibleInterface* shown = a11y::Accessible(&fleet);
  EXPECT_EQ(shown->role(), QAccessible::Graphic);
  EXPECT_EQ(shown->text(QAccessible::Name),
            "Enemy fleet: Carrier afloat, BattleShip afloat, Cruiser afloat, "
            "Submarine afloat, Destroyer afloat");
  const QImage afloat = fleet.pixmap().toImage();
  ASSERT_FALSE(afloat.isNull());

  HumansTurn(*this);
  QTest::mouseClick(window.GridImage(), Qt::LeftButton, {}, QPoint(4 * 25 + 10, 4 * 22 + 10));
  EXPECT_EQ(window.MessageLine(1), "The enemy's Cruiser is sunk.");
  EXPECT_EQ(shown->text(QAccessible::Name),
            "Enemy fleet: Carrier afloat, BattleShip afloat, Cruiser sunk, "
            "Submarine afloat, Destroyer afloat");
  const QImage oneSunk = fleet.pixmap().toImage();
  // The Cruiser's place (left, middle row) changed; the Carrier's (left, top row) did not.
  EXPECT_NE(oneSunk.copy(0, 24, 80, 23), afloat.copy(0, 24, 80, 23));
  EXPECT_EQ(oneSunk.copy(0, 1, 80, 23), afloat.copy(0, 1, 80, 23));

  const QRect place = fleet.geometry();
  EXPECT_TRUE(QRect(0, 0, 640, 370).contains(place));
  for (const char* name : {"Player2Name", "Player2Country", "Player2Flag", "GameLabel", "OverLabel"})
    EXPECT_FALSE(place.intersects(window.Label(name)->geometry())) << name;
  EXPECT_FALSE(place.intersects(window.GridImage()->geometry()));

  // The backdrop made from the screen leaves the fleet out: it changes with every sinking.
  window.Area().CaptureBackdrop();
  EXPECT_TRUE(fleet.isVisible());
  // A new game's start clears the boards; its fleet is afloat again.
  state.ComputerGrid.Clear();
  state.EnemySunk = {};
  window.SetBusyCursor(true);
  EXPECT_FALSE(fleet.isVisible());
  window.ShowPlayers(sides);
  EXPECT_EQ(fleet.pixmap().toImage(), afloat);
}

// Every control a player meets has a name a person would say; the characters' pictures, the backdrop
// and the flags are not in the tree, each character is named once by its frame.
TEST_F(MainWindowFixture, ControlsAreNamedAndPicturesLeftOut) {
  QAccessibleInterface* client = a11y::Accessible(window.ClientArea());
  QStringList names;
  for (int i = 0; i < client->childCount(); ++i) {
    QAccessibleInterface* child = client->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(client->indexOfChild(child), i);
    EXPECT_EQ(dynamic_cast<TAnimated*>(child->object()), nullptr) << "a character's picture";
    EXPECT_NE(child->object()->objectName(), "Player1Flag");
    if (child->role() == QAccessible::Button || child->role() == QAccessible::Border ||
        child->role() == QAccessible::Table)
      names << child->text(QAccessible::Name);
  }
  EXPECT_EQ(names, (QStringList{"Your fleet", "Your officer", "The opponent's admiral", "Target grid",
                                "New Game", "Player Profile", "Help", "Exit"}));
  EXPECT_GT(window.ClientArea()->findChildren<TAnimated*>().size(), 0);
}

// The aim shows only while a shot can be fired: not on the bare sky of the start nor over the grid
// being drawn, not during the computer's turn; it comes back on its cell with the human's turn. The
// game's first turn puts the keyboard on the grid with the aim at the first cell, told to a screen reader.
TEST_F(MainWindowFixture, TheAimShowsOnlyWhileAShotCanBeFired) {
  for (int kind = 0; kind < kShipKinds; ++kind) random.Expect({{101, 0}, {10, 2 * kind}, {10, 5}});
  random.Expect({{3, 0}});
  sides.HumanName = "Ann";
  window.show();
  QApplication::setActiveWindow(&window);
  state.GameState = 5;
  state.FirstPlayer = 1;
  int presses = 0;
  bool seen = false;
  onPump = [&] {
    QTest::keyClick(&window, Qt::Key_Right);
    ++presses;
    seen = seen || window.TargetShown() || AimShownAt(window, 0, 0) || AimShownAt(window, 0, 1);
    QCoreApplication::processEvents();
  };
  flow.LetGameBegin();
  onPump = [] { QCoreApplication::processEvents(); };
  EXPECT_GT(presses, 10);
  EXPECT_FALSE(seen);
  ASSERT_TRUE(state.FireAllowed);
  EXPECT_EQ(QApplication::focusWidget(), window.GridImage());
  EXPECT_TRUE(window.TargetShown());
  EXPECT_TRUE(AimShownAt(window, 0, 0));
  EXPECT_EQ(a11y::Accessible(window.GridImage())->focusChild(),
            a11y::Accessible(window.GridImage())->child(0));
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_TRUE(AimShownAt(window, 0, 1));
  // The shot ends the human's turn: the aim waits, unseen and unmoved, for the next one.
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_FALSE(state.FireAllowed);
  EXPECT_FALSE(window.TargetShown());
  EXPECT_FALSE(AimShownAt(window, 0, 1));
  QTest::keyClick(&window, Qt::Key_Down);
  // The keyboard taken elsewhere stays there: only the game's first turn brings it to the grid.
  window.Button("HelpBtn")->setFocus();
  flow.HumansTurn();
  EXPECT_TRUE(AimShownAt(window, 0, 1));
  EXPECT_EQ(std::pair(window.TargetRow(), window.TargetColumn()), std::pair(0, 1));
  EXPECT_EQ(QApplication::focusWidget(), window.Button("HelpBtn"));
}

}  // namespace
}  // namespace brinefall
