#include "window/MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/BattleFlow.h"
#include "support/Fakes.h"
#include "support/ScriptedRandom.h"
#include "window/Characters.h"
#include "window/DialogChain.h"

namespace brinefall {
namespace {

using testing::CountingBeep;
using testing::FakeClock;
using testing::FakeMessageBoxes;
using testing::FakeSound;
using testing::ScriptedRandom;

struct MainWindowFixture : ::testing::Test {
  QTemporaryDir folder;
  BattleState state;
  Players sides{"Ann", "Norway", "Cadet", "Captain Bosco Sank", "Chile", 6, 2, false};
  ComputerOpponent computer;
  FakeSound sound;
  std::function<void()> onPump = [] { QCoreApplication::processEvents(); };
  FakeClock clock{[this] { onPump(); }};
  ScriptedRandom random;
  FakeMessageBoxes boxes;
  CountingBeep beep;
  PictureLoader loader{folder.path().toStdString(), boxes};
  std::function<void(int)> waitForEvents = [](int) { QCoreApplication::processEvents(); };
  MainWindow window{
      {state, sides, sound.sound, clock, random, loader, [this](int ms) { waitForEvents(ms); }, {}}};
  Characters characters{*window.ClientArea(), sound.sound, clock, random, state};
  DialogChain chain;
  BattleFlow flow{{state, sides, computer, sound.sound, random, clock, boxes, beep, window.Area(), window,
                   characters, chain, window.Area().Marks()}};

  MainWindowFixture() {
    window.SetStartLoopOnShow(false);
    window.AttachCharacters(characters);
    window.AttachFlow(flow);
    characters.SetTurnControl(flow);
    window.FormCreate();
  }
};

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
  EXPECT_EQ(window.Action("NewPlayer")->text(), "New &Player...");
  EXPECT_EQ(window.Action("Cruiser1")->text(), "C&ruiser");
  EXPECT_EQ(sound.MediaPlayer2.file, "sounds/sea2.wav");
  EXPECT_EQ(sound.MediaPlayer6.file, "sounds/hit.wav");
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

// A second activation while the loop runs starts no second loop; closing ends the loop.
TEST_F(MainWindowFixture, OneMainLoopOnly) {
  int waits = 0;
  waitForEvents = [&](int ms) {
    EXPECT_EQ(ms, 10);
    ++waits;
    if (waits == 1) window.MainActive();
    if (waits == 3) window.close();
  };
  window.MainActive();
  EXPECT_EQ(waits, 3);
  EXPECT_FALSE(window.LoopRunning());
  EXPECT_TRUE(window.Closing());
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

// Leaving the window silences the game: the one-shot, hit and miss channels and the sea stop.
TEST_F(MainWindowFixture, DeactivationSilences) {
  sound.MediaPlayer2.calls.clear();
  window.FormDeactivate();
  EXPECT_EQ(sound.MediaPlayer2.calls, (std::vector<std::string>{"stop"}));
  EXPECT_EQ(sound.MediaPlayer6.calls.back(), "rewind");
}

}  // namespace
}  // namespace brinefall
