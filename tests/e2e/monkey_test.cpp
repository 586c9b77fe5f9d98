// Thousands of random clicks, drags, right clicks, key presses and menu commands into the running game
// and into whichever dialog is open, on the test clock: nothing crashes, nothing hangs, and after every
// round a scripted New still leads into a game.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <map>
#include <string>

#include "e2e/GameDriver.h"

namespace brinefall {
namespace {

using testing::GameDriver;

constexpr int kRounds = 8;
constexpr int kInputsPerRound = 400;
// Far more than a round needs; a round that takes this long has hung.
constexpr qint64 kRoundLimitMs = 60000;

const char* const kMenuItems[] = {"New1",       "NewPlayer", "Sound1",      "Animations1", "PlayerProfile1",
                                  "HighScores", "Carrier1",  "BattleShip1", "Cruiser1",    "Submarine1",
                                  "Destroyer1", "Contents1", "About1"};

// One input of the monkey's into the main window: mostly the mouse and keys anywhere on it but the Exit
// button (leaving the game would end the test), sometimes a menu command.
void MainWindowInput(GameDriver& d, StdRandom& monkey) {
  Game& g = d.G();
  if (monkey.Random(10) == 0) {
    d.TriggerMenu(kMenuItems[monkey.Random(std::size(kMenuItems))]);
    return;
  }
  QWidget& client = *g.Window.ClientArea();
  const QRect exitButton = g.Window.Button("ExitBtn")->geometry();
  // Nor may a key press it: the active window's focus moves between the buttons.
  if (QApplication::focusWidget() == g.Window.Button("ExitBtn")) g.Window.Button("HelpBtn")->setFocus();
  // Half of the inputs go to the target grid, where the game is played.
  const QRect area = monkey.Random(2) == 0 ? g.Window.GridImage()->geometry() : client.rect();
  GameDriver::RandomInput(client, monkey, area, exitButton);
}

// After the monkey's round: once the game gives the commands back, New with a scripted player starts a
// game and gives the human the first turn.
void ExpectNewStillWorks(GameDriver& d, int round) {
  ASSERT_TRUE(d.RunUntil([&] { return d.CommandsEnabled(); }, 5000)) << "round " << round;
  d.SetAnswering(GameDriver::Answering::Plan);
  d.plan = {};
  d.plan.NewName = "Monkey " + std::to_string(round);
  d.plan.Level = 1 + round % 4;
  d.boxes.answers.clear();
  d.ClickNew();
  ASSERT_TRUE(d.WaitForFirstTurn()) << "round " << round;
  EXPECT_EQ(d.G().State.GameState, 5);
  EXPECT_EQ(d.G().Window.MessageLine(2), "Select your target.");
  EXPECT_TRUE(d.FireCursorShown());
  d.SetAnswering(GameDriver::Answering::Monkey);
}

// Random input, rounds of it, each ending in a game that New started.
TEST(MonkeyTest, RandomInputNeverBreaksTheGame) {
  GameDriver d(5);
  d.WriteWorkFile("badguys.txt", "Admiral Nemo\r\nCaptain Hook\r\n");
  d.Start();
  d.SetAnswering(GameDriver::Answering::Monkey);
  StdRandom monkey(2024);
  int inputs = 0;
  int shots = 0;  // the human's shots the monkey fired, counted at the end of each round
  for (int round = 1; round <= kRounds; ++round) {
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < kInputsPerRound; ++i, ++inputs) {
      MainWindowInput(d, monkey);
      for (int pass = monkey.Random(12); pass >= 0; --pass) d.Pass();
      ASSERT_FALSE(d.G().Window.Closing()) << "round " << round << ", input " << i;
      ASSERT_LT(wall.elapsed(), kRoundLimitMs) << "round " << round << ", input " << i;
    }
    shots += d.Counters()[3];
    ExpectNewStillWorks(d, round);
  }
  EXPECT_EQ(inputs, kRounds * kInputsPerRound);
  // The monkey met the dialogs too, not only the main window.
  EXPECT_GT(d.MonkeyDialogEvents(), 500);
  std::map<std::string, int> met;
  for (const std::string& name : d.dialogs) ++met[name];
  for (const char* name : {"Players", "Name", "Countries", "Placement", "Start"})
    EXPECT_GT(met[name], 0) << name;
  std::string seen;
  for (const auto& [name, count] : met) seen += name + " " + std::to_string(count) + "; ";
  RecordProperty("DialogsMet", seen);
  EXPECT_GT(shots, 0) << "the monkey fired in the games New started";
  RecordProperty("HumanShots", shots);
  RecordProperty("MainWindowInputs", inputs);
  RecordProperty("DialogInputs", d.MonkeyDialogEvents());
}

}  // namespace
}  // namespace brinefall
