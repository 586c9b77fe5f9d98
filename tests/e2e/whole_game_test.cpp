// Whole games through the real windows, as a player meets them: New, the Players dialog, the name, the
// two countries, ship placement and the start-of-game dialog, the battle to a win or a loss, and GAME
// OVER with its records; then the commands that leave a game in the middle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <tuple>

#include "e2e/GameDriver.h"
#include "players/HabitsFile.h"

namespace brinefall {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::GameDriver;
using ::testing::IsEmpty;
using ::testing::Not;

enum Counter { Sinks1, Hits1, Misses1, Score1, Sinks2, Hits2, Misses2, Score2 };

std::string TwelveNames() {
  std::string text;
  for (int i = 1; i <= 12; ++i) text += "Commander " + std::to_string(i) + "\r\n";
  return text;
}

int Plays(const testing::RecordingChannel& channel) {
  return static_cast<int>(std::count(channel.calls.begin(), channel.calls.end(), "play"));
}

std::string Label(GameDriver& d, const char* name) {
  return d.G().Window.Label(name)->text().toStdString();
}

// The start of every turn of the human's, as the window shows it.
void ExpectHumansTurn(GameDriver& d, const std::string& name) {
  EXPECT_EQ(d.G().Window.MessageLine(0), "It's " + name + "'s turn.");
  EXPECT_EQ(d.G().Window.MessageLine(1), "");
  EXPECT_EQ(d.G().Window.MessageLine(2), "Select your target.");
  EXPECT_TRUE(d.G().State.FireAllowed);
  EXPECT_TRUE(d.FireCursorShown());
}

// GAME OVER as it stays on screen: the labels up, the fire cursor gone, every command back.
void ExpectGameOver(GameDriver& d) {
  EXPECT_TRUE(d.GameOverShown());
  EXPECT_TRUE(d.CommandsEnabled());
  EXPECT_TRUE(d.G().Window.Button("ProfileBtn")->isEnabled());
  EXPECT_FALSE(d.G().State.FireAllowed);
  EXPECT_FALSE(d.FireCursorShown());
  EXPECT_EQ(d.G().State.GameState, 0);
  EXPECT_EQ(d.G().Window.ClientArea()->cursor().shape(), Qt::ArrowCursor);
}

// The finale between the last shot and GAME OVER: the hourglass, every command out of reach.
void ExpectFinale(GameDriver& d) {
  EXPECT_EQ(d.G().State.GameState, 0);
  EXPECT_FALSE(d.CommandsEnabled());
  EXPECT_FALSE(d.G().Window.Button("ProfileBtn")->isEnabled());
  EXPECT_FALSE(d.G().Window.Action("New1")->associatedObjects().isEmpty());
  EXPECT_EQ(d.G().Window.ClientArea()->cursor().shape(), Qt::WaitCursor);
  EXPECT_FALSE(d.FireCursorShown());
  // New from the disabled button or menu does nothing.
  d.dialogs.clear();
  d.ClickNew();
  d.TriggerMenu("New1");
  EXPECT_THAT(d.dialogs, IsEmpty());
}

class WholeGameTest : public ::testing::TestWithParam<std::tuple<int, bool, bool>> {};

// A new user's first two games at every level, with sound and animations on and off: the chain from
// New, a win with promotion and a high score, then New going straight to placement, and a loss with the
// reveal of the opponent's ships when sound is on.
int CountLines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_P(WholeGameTest, NewUserWinsThenLosesTheSecondGame) {
  const auto [level, sound, animations] = GetParam();
  // The computer fires first at the even levels.
  const bool humanFirst = level % 2 == 1;
  GameDriver d(100 + level * 4 + sound * 2 + animations);
  d.WriteWorkFile("badguys.txt", TwelveNames());
  d.Start();
  Game& g = d.G();
  EXPECT_EQ(g.Window.MessageLine(0), "Brinefall Sea...");
  EXPECT_FALSE(g.Window.Button("ProfileBtn")->isEnabled());
  EXPECT_FALSE(d.FireCursorShown());
  d.SetSound(sound);
  d.SetAnimations(animations);
  ASSERT_EQ(g.Audio.SoundOn, sound);
  ASSERT_EQ(g.Window.AnimationsOn(), animations);
  d.plan.Level = level;
  d.plan.HumanFirst = humanFirst;

  d.dialogs.clear();
  d.ClickNew();
  EXPECT_THAT(d.dialogs, ElementsAre("Players", "Name", "Countries", "Placement", "Start"));
  EXPECT_EQ(d.WorkFile("Players.txt"), "Sam\r\nJapan\r\nCadet\r\n");
  EXPECT_TRUE(g.State.GameStartRequested);
  EXPECT_EQ(g.Computer.DifficultyLevel, level);
  EXPECT_EQ(g.State.FirstPlayer, humanFirst ? 1 : 2);

  ASSERT_TRUE(d.WaitForFirstTurn());
  ExpectHumansTurn(d, "Sam");
  EXPECT_EQ(Label(d, "Player1Name"), "Sam");
  EXPECT_EQ(Label(d, "Player2Name"), "Commander 5");
  EXPECT_EQ(Label(d, "Player1Country"), "Japan");
  EXPECT_EQ(Label(d, "Player2Country"), "Cuba");
  EXPECT_TRUE(g.Window.Button("ProfileBtn")->isEnabled());
  EXPECT_FALSE(g.Window.Label("GameLabel")->isVisible());
  EXPECT_EQ(d.Counters()[Score2], humanFirst ? 0 : 1);
  EXPECT_EQ(d.Counters()[Score1], 0);

  ASSERT_TRUE(d.PlayUntilWon(3));
  ExpectFinale(d);
  ASSERT_FALSE(d.mediaPlayer2.calls.empty());
  EXPECT_EQ(d.mediaPlayer2.calls.back(), "stop") << "the sea falls silent";
  ASSERT_TRUE(d.WaitForGameOver());
  ExpectGameOver(d);
  EXPECT_EQ(g.Window.MessageLine(2), "Congratulations!  You win!!!");
  std::vector<int> c = d.Counters();
  EXPECT_EQ(c[Sinks1], 5);
  EXPECT_EQ(c[Hits1], 17);
  EXPECT_EQ(c[Misses1], 3);
  EXPECT_EQ(c[Score1], 20);
  EXPECT_EQ(c[Score2], humanFirst ? 19 : 20);
  EXPECT_EQ(c[Hits2] + c[Misses2], c[Score2]);
  EXPECT_LT(c[Sinks2], 5);
  EXPECT_THAT(d.boxes.shown,
              Contains("information: Congratulations!  You have been promoted to Petty Officer."));
  EXPECT_THAT(d.boxes.shown, Contains("information: You made a new high score!"));
  EXPECT_THAT(d.dialogs, Contains("High Scores"));
  EXPECT_EQ(d.WorkFile("Players.txt"), "Sam\r\nJapan\r\nPetty Officer\r\n");
  EXPECT_EQ(d.WorkFile("highscr.txt"), "Sam\r\nJapan\r\n20\r\n");
  EXPECT_EQ(d.WorkFile("badguys.txt"), TwelveNames());
  // The fleet of the finished game is kept for level 6 to learn from, at every level.
  EXPECT_EQ(CountLines(d.WorkFile(HabitsFileName("Sam"))), 1);
  EXPECT_THAT(d.positionedBoxes, IsEmpty());
  // With sound, GAME OVER waits for the victory's sounds; without, it comes at once.
  EXPECT_EQ(std::count(d.clock.waits.begin(), d.clock.waits.end(), "pump 6000"), sound ? 1 : 0);
  EXPECT_EQ(std::count(d.clock.waits.begin(), d.clock.waits.end(), "pump 600"), sound ? 1 : 0);
  if (sound) {
    EXPECT_GT(Plays(d.mediaPlayer2), 0) << "the sea";
    EXPECT_GT(Plays(d.mediaPlayer6), 0) << "the hits";
    EXPECT_GT(Plays(d.mediaPlayer3), 0) << "the misses";
  } else {
    EXPECT_EQ(Plays(d.mediaPlayer2) + Plays(d.mediaPlayer3) + Plays(d.mediaPlayer6), 0);
  }

  // The next game: the same player and opponent, straight to placement; the other side fires first
  // (a computer that fires first surely wins when the human never fires the last ship cell).
  d.plan.HumanFirst = !humanFirst;
  d.dialogs.clear();
  d.ClickNew();
  EXPECT_THAT(d.dialogs, ElementsAre("Placement", "Start"));
  ASSERT_TRUE(d.WaitForFirstTurn());
  EXPECT_FALSE(d.GameOverShown());
  EXPECT_EQ(Label(d, "Player2Name"), "Commander 5");
  EXPECT_EQ(d.Counters()[Score1], 0);
  const std::size_t boxesBefore = d.boxes.shown.size();

  ASSERT_TRUE(d.PlayUntilLost());
  ExpectFinale(d);
  ASSERT_TRUE(d.WaitForGameOver());
  ExpectGameOver(d);
  EXPECT_EQ(g.Window.MessageLine(2), "You die a pitiful death.");
  c = d.Counters();
  EXPECT_EQ(c[Sinks2], 5);
  EXPECT_EQ(c[Hits2], 17);
  EXPECT_EQ(c[Score2], c[Score1] + (humanFirst ? 1 : 0));
  EXPECT_LT(c[Sinks1], 5);
  EXPECT_EQ(c[Hits1] + c[Misses1], c[Score1]);
  if (sound) {
    EXPECT_THAT(d.positionedBoxes, ElementsAre("Your opponent's ships are in green."));
  } else {
    EXPECT_THAT(d.positionedBoxes, IsEmpty());
  }
  // A loss promotes no one and enters no score.
  EXPECT_THAT(std::vector<std::string>(d.boxes.shown.begin() + boxesBefore, d.boxes.shown.end()), IsEmpty());
  EXPECT_EQ(d.WorkFile("Players.txt"), "Sam\r\nJapan\r\nPetty Officer\r\n");
  EXPECT_EQ(d.WorkFile("highscr.txt"), "Sam\r\nJapan\r\n20\r\n");
  EXPECT_EQ(CountLines(d.WorkFile(HabitsFileName("Sam"))), 2);
  if (level == kLearningLevel) {
    EXPECT_EQ(g.Computer.habits.Games(), 1) << "the second game learned the first";
  }
  EXPECT_EQ(d.beep.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelSoundAndAnimations, WholeGameTest,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 6), ::testing::Bool(),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return "Level" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "SoundOn" : "SoundOff") +
                                  (std::get<2>(info.param) ? "AnimationsOn" : "AnimationsOff");
                         });

// A player from the roster of an earlier run picks only the opponent's country; a missing badguys.txt
// gives the default opponent and the file.
TEST(ReturningPlayerTest, ChoosesTheOpponentOnlyAndGoesToPlacement) {
  GameDriver d(7);
  d.WriteWorkFile("Players.txt", "Old Salt\r\nCanada\r\nEnsign\r\nAnn\r\nFrance\r\nCadet\r\n");
  d.Start();
  d.plan.PlayerRow = 2;
  d.plan.OpponentCountry = 7;
  d.ClickNew();
  EXPECT_THAT(d.dialogs, ElementsAre("Players", "Countries", "Placement", "Start"));
  EXPECT_THAT(d.boxes.shown, Contains("information: Choose your opponent's country."));
  EXPECT_THAT(d.boxes.shown, Not(Contains("information: Choose a country to defend.")));
  ASSERT_TRUE(d.WaitForFirstTurn());
  ExpectHumansTurn(d, "Ann");
  EXPECT_EQ(Label(d, "Player1Country"), "France");
  EXPECT_EQ(Label(d, "Player2Name"), "Captain Bosco Sank");
  EXPECT_EQ(Label(d, "Player2Country"), "Germany");
  EXPECT_EQ(d.WorkFile("badguys.txt"), "Captain Bosco Sank\r\n");
  EXPECT_EQ(d.WorkFile("Players.txt"), "Old Salt\r\nCanada\r\nEnsign\r\nAnn\r\nFrance\r\nCadet\r\n");

  // A win in 40 shots or more promotes no one but still enters the table.
  ASSERT_TRUE(d.PlayToWin(23));
  EXPECT_EQ(d.Counters()[Score1], 40);
  EXPECT_THAT(d.boxes.shown, Not(Contains(::testing::HasSubstr("promoted"))));
  EXPECT_EQ(d.WorkFile("Players.txt"), "Old Salt\r\nCanada\r\nEnsign\r\nAnn\r\nFrance\r\nCadet\r\n");
  EXPECT_EQ(d.WorkFile("highscr.txt"), "Ann\r\nFrance\r\n40\r\n");
}

// Game > New Player opens the Players dialog on the current player's row; cancelling it keeps that
// player, who then plays on against the same opponent.
TEST(ReturningPlayerTest, NewPlayerOpensOnTheCurrentPlayer) {
  GameDriver d(3);
  d.WriteWorkFile("Players.txt",
                  "First Mate\r\nCanada\r\nCadet\r\nBlue Leader\r\nFrance\r\nEnsign\r\n"
                  "Holder\r\nCuba\r\nCadet\r\n");
  d.Start();
  d.plan.PlayerRow = 3;
  d.ClickNew();
  ASSERT_TRUE(d.WaitForFirstTurn());
  d.SetAnswering(GameDriver::Answering::None);
  d.boxes.answers = {true};
  int rowOnOpening = -1;
  QTimer::singleShot(0, [&] {
    rowOnOpening = d.G().PlayerDialog->NameListBox()->currentRow();
    d.G().PlayerDialog->reject();
  });
  d.TriggerMenu("NewPlayer");
  EXPECT_EQ(rowOnOpening, 3);
  EXPECT_EQ(d.G().Sides.HumanName, "Holder");
  EXPECT_EQ(d.G().Sides.HumanCountry, "Cuba");
}

// Counts the mouse's button presses anywhere in the program.
struct MousePresses : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    count += type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    return false;
  }
};

// A new player's whole first game with key presses only: the Sounds dialog and New through the menus'
// access keys, every dialog of the chain, the fleet placed, every shot fired, and GAME OVER with the
// high score table, the mouse never pressed.
TEST(KeyboardOnlyTest, ANewPlayersWholeGame) {
  GameDriver d(21);
  d.WriteWorkFile("badguys.txt", TwelveNames());
  d.plan.ByKeys = true;
  d.plan.Level = 3;
  d.plan.SoundOn = false;
  MousePresses mouse;
  qApp->installEventFilter(&mouse);
  d.Start();
  Game& g = d.G();
  QApplication::setActiveWindow(&g.Window);
  GameDriver::Press(Qt::Key_O, Qt::AltModifier);
  GameDriver::Press(Qt::Key_S);
  EXPECT_THAT(d.dialogs, ElementsAre("Sounds"));
  EXPECT_FALSE(g.Audio.SoundOn);

  d.dialogs.clear();
  d.KeyNew();
  EXPECT_THAT(d.dialogs, ElementsAre("Players", "Name", "Countries", "Placement", "Start"));
  EXPECT_EQ(d.WorkFile("Players.txt"), "Sam\r\nJapan\r\nCadet\r\n");
  EXPECT_EQ(g.Sides.OpponentCountry, "Cuba");
  EXPECT_EQ(g.Computer.DifficultyLevel, 3);
  EXPECT_EQ(g.State.FirstPlayer, 1);
  const ShipRecord& carrier = g.State.Ships[0];
  const ShipRecord& battleShip = g.State.Ships[1];
  EXPECT_EQ(std::tuple(carrier.Column, carrier.Row, carrier.Direction), std::tuple(1, 1, kHorizontal));
  EXPECT_EQ(std::tuple(battleShip.Column, battleShip.Direction), std::tuple(8, kVertical));
  EXPECT_EQ(g.State.PlayerGrid.at(5, 8).Ship, 'B');
  EXPECT_EQ(g.State.PlayerGrid.at(9, 8).Ship, 'D');
  EXPECT_TRUE(g.State.GameStartRequested);

  ASSERT_TRUE(d.PlayToWin(3));
  ExpectGameOver(d);
  EXPECT_EQ(g.Window.MessageLine(2), "Congratulations!  You win!!!");
  const std::vector<int> c = d.Counters();
  EXPECT_EQ(c[Sinks1], 5);
  EXPECT_EQ(c[Hits1], 17);
  EXPECT_EQ(c[Misses1], 3);
  EXPECT_EQ(c[Score1], 20);
  EXPECT_THAT(d.dialogs, Contains("High Scores"));
  EXPECT_EQ(d.WorkFile("highscr.txt"), "Sam\r\nJapan\r\n20\r\n");
  EXPECT_EQ(d.WorkFile("Players.txt"), "Sam\r\nJapan\r\nPetty Officer\r\n");
  EXPECT_FALSE(g.Window.TargetShown());
  EXPECT_EQ(d.beep.beeps, 0);
  EXPECT_EQ(mouse.count, 0);
  qApp->removeEventFilter(&mouse);
}

struct MidGameTest : ::testing::Test {
  GameDriver d{11};
  MidGameTest() {
    d.WriteWorkFile("badguys.txt", TwelveNames());
    d.Start();
    d.ClickNew();
    EXPECT_TRUE(d.WaitForFirstTurn());
  }
  int Confirms(const std::string& question) {
    return static_cast<int>(std::count(d.boxes.shown.begin(), d.boxes.shown.end(), "confirm: " + question));
  }
};

// The shot rule as the player meets it: a cell already fired at beeps and changes nothing; a click
// while it is not the human's turn does nothing.
TEST_F(MidGameTest, ShotsOnlyOnFreshCellsAndOnlyInTheHumansTurn) {
  ASSERT_TRUE(d.FireAt(0, 0));
  ASSERT_TRUE(d.WaitForFirstTurn());
  const std::vector<int> before = d.Counters();
  d.ClickCell(0, 0);
  EXPECT_EQ(d.beep.beeps, 1);
  EXPECT_EQ(d.Counters(), before);
  EXPECT_TRUE(d.G().State.FireAllowed);
  EXPECT_TRUE(d.FireCursorShown());

  d.ClickCell(5, 5);
  EXPECT_FALSE(d.G().State.FireAllowed);
  EXPECT_FALSE(d.FireCursorShown());
  d.ClickCell(6, 6);  // the computer's turn is still to come
  EXPECT_EQ(d.G().State.ComputerGrid.at(6, 6).Mark, ' ');
  EXPECT_EQ(d.Counters()[Score1], before[Score1] + 1);
}

// With animations on, the computer's character reacts to the human's hit and the turn passes when the
// reaction ends; with animations off it passes as soon as the shot is handled.
TEST_F(MidGameTest, ReactionsPaceTheTurnsOnlyWithAnimations) {
  Game& g = d.G();
  std::vector<std::pair<int, int>> carrier;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      if (g.State.ComputerGrid.at(row, column).Ship == 'C') carrier.push_back({row, column});
  ASSERT_EQ(carrier.size(), 5u);

  ASSERT_TRUE(d.FireAt(carrier[0].first, carrier[0].second));
  EXPECT_EQ(g.Window.MessageLine(0), "It's a hit!");
  EXPECT_EQ(g.State.CurrentPlayer, 1) << "the reaction is still running";
  EXPECT_TRUE(g.Figures.Sprites().GGSmileImg->isVisible());
  int passes = 0;
  ASSERT_TRUE(d.RunUntil([&] { return ++passes, g.State.CurrentPlayer == 2; }));
  EXPECT_GT(passes, 3);

  d.SetAnimations(false);
  ASSERT_TRUE(d.FireAt(carrier[1].first, carrier[1].second));
  EXPECT_EQ(g.Window.MessageLine(0), "It's a hit!");
  EXPECT_EQ(g.State.CurrentPlayer, 2);
  EXPECT_EQ(d.Counters()[Hits1], 2);
}

// New Player in a game: No keeps the game; Yes asks once, then the Players dialog opens and the chosen
// player's next game starts from zero.
TEST_F(MidGameTest, NewPlayerAsksOnceThenOpensThePlayers) {
  ASSERT_TRUE(d.FireAt(3, 3));
  ASSERT_TRUE(d.WaitForFirstTurn());
  const std::vector<int> before = d.Counters();
  const char* question = "Are you sure you want to start a new game?";
  d.boxes.answers = {false};
  d.dialogs.clear();
  d.TriggerMenu("NewPlayer");
  EXPECT_EQ(Confirms(question), 1);
  EXPECT_THAT(d.dialogs, IsEmpty());
  d.Pass();
  EXPECT_EQ(d.G().State.GameState, 5);
  EXPECT_EQ(d.Counters(), before);
  ExpectHumansTurn(d, "Sam");

  d.boxes.answers = {true};
  d.plan.PlayerRow = 1;  // Sam, now in the roster
  d.plan.OpponentCountry = 0;
  d.TriggerMenu("NewPlayer");
  EXPECT_EQ(Confirms(question), 2);
  EXPECT_THAT(d.dialogs, ElementsAre("Players", "Countries", "Placement", "Start"));
  ASSERT_TRUE(d.WaitForFirstTurn());
  ExpectHumansTurn(d, "Sam");
  EXPECT_EQ(Label(d, "Player2Country"), "Australia");
  EXPECT_EQ(Label(d, "Player2Name"), "Commander 1");
  EXPECT_EQ(d.Counters(), std::vector<int>(8, 0));
  EXPECT_EQ(d.WorkFile("Players.txt"), "Sam\r\nJapan\r\nCadet\r\n");
}

// New in a game asks; No plays on, Yes abandons the game and goes straight to placement against the
// same opponent, and the new game starts from zero.
TEST_F(MidGameTest, NewAsksThenKeepsThePlayerAndOpponent) {
  const char* question = "Are you sure you want to start a new game?";
  ASSERT_TRUE(d.FireAt(4, 4));
  ASSERT_TRUE(d.WaitForFirstTurn());
  const std::vector<int> before = d.Counters();
  d.boxes.answers = {false};
  d.dialogs.clear();
  d.ClickNew();
  EXPECT_EQ(Confirms(question), 1);
  EXPECT_THAT(d.dialogs, IsEmpty());
  d.Pass();
  EXPECT_EQ(d.Counters(), before);
  ExpectHumansTurn(d, "Sam");
  EXPECT_GT(Plays(d.mediaPlayer2), 0);

  d.boxes.answers = {true};
  d.TriggerMenu("New1");
  EXPECT_EQ(Confirms(question), 2);
  EXPECT_THAT(d.dialogs, ElementsAre("Placement", "Start"));
  ASSERT_TRUE(d.WaitForFirstTurn());
  EXPECT_EQ(d.Counters(), std::vector<int>(8, 0));
  EXPECT_EQ(Label(d, "Player2Name"), "Commander 5");
  EXPECT_EQ(d.WorkFile("Players.txt"), "Sam\r\nJapan\r\nCadet\r\n");
}

// Exit in a game asks; No plays on, Yes closes the window.
TEST_F(MidGameTest, ExitAsksDuringAGame) {
  const char* question = "Are you sure you want to quit?";
  d.boxes.answers = {false};
  d.ClickButton("ExitBtn");
  EXPECT_EQ(Confirms(question), 1);
  EXPECT_TRUE(d.G().Window.isVisible());
  EXPECT_FALSE(d.G().Window.Closing());
  ASSERT_TRUE(d.FireAt(9, 9));
  ASSERT_TRUE(d.WaitForFirstTurn());

  d.boxes.answers = {true};
  d.TriggerMenu("Exit1");
  EXPECT_EQ(Confirms(question), 2);
  EXPECT_FALSE(d.G().Window.isVisible());
  EXPECT_TRUE(d.G().Window.Closing());
  d.Pass();  // a pass after closing does nothing
  EXPECT_EQ(d.G().State.GameState, 5);
}

// Once the computer has sunk the last ship no shot of the human's counts: the fire cursor never comes
// back between the computer's winning shot and the next game, not even for one pass of the main loop.
TEST(FinaleTest, NoShotAfterTheComputerHasWon) {
  // With this seed a reaction that hands the turn over at once (GGGreatAnim) still plays when the
  // computer sinks the last ship; its end gives the human the turn after the game has ended.
  GameDriver d(3);
  d.Start();
  d.plan.Level = 4;
  d.ClickNew();
  ASSERT_TRUE(d.PlayUntilLost());
  Game& g = d.G();
  const int score = d.Counters()[Score1];
  int passesWithFire = 0;
  for (int pass = 0; pass < 200 && !(d.GameOverShown() && d.CommandsEnabled() && pass > 60); ++pass) {
    d.Pass();
    if (!g.State.FireAllowed) continue;
    ++passesWithFire;
    // A click now, as it would come in the main loop's next wait for events.
    for (int row = 0; row < 10; ++row)
      for (int column = 0; column < 10; ++column)
        if (g.State.ComputerGrid.at(row, column).Mark == ' ' && g.State.FireAllowed) d.ClickCell(row, column);
  }
  EXPECT_EQ(passesWithFire, 0);
  EXPECT_EQ(d.Counters()[Score1], score);
  EXPECT_EQ(g.Window.MessageLine(2), "You die a pitiful death.");
}

// Closing the window while the loser explodes silences the game at once: the explosion stops, and
// neither the win's last sound nor the loss's taps nor any other sound follows.
TEST(FinaleTest, ClosingDuringTheExplosionIsSilentAfterwards) {
  for (const bool humanWins : {true, false}) {
    GameDriver d(3);
    d.Start();
    d.ClickNew();
    std::vector<std::size_t> callsBeforeClose, callsAtClose;
    std::size_t systemCallsAtClose = 0;
    testing::RecordingChannel* const channels[] = {&d.mediaPlayer1, &d.mediaPlayer2, &d.mediaPlayer3,
                                                   &d.mediaPlayer6};
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (d.mediaPlayer1.file != d.G().Audio.Table[12] || Plays(d.mediaPlayer1) == 0) return;
      closer.stop();
      for (const auto* channel : channels) callsBeforeClose.push_back(channel->calls.size());
      d.G().Window.close();
      for (const auto* channel : channels) callsAtClose.push_back(channel->calls.size());
      systemCallsAtClose = d.systemSound.calls.size();
    });
    closer.start();
    ASSERT_TRUE(humanWins ? d.PlayUntilWon() : d.PlayUntilLost()) << humanWins;
    for (int pass = 0; pass < 100 && callsAtClose.empty(); ++pass) d.Pass();
    ASSERT_FALSE(callsAtClose.empty()) << humanWins;
    for (int pass = 0; pass < 100; ++pass) d.Pass();
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < 4; ++i) {
      const std::vector<std::string>& calls = channels[i]->calls;
      const std::vector<std::string> after(calls.begin() + callsAtClose[i], calls.end());
      EXPECT_THAT(after, IsEmpty()) << humanWins << " channel " << i;
      // The explosion, the sea and every other sound were ended as the window closed.
      const std::vector<std::string> closing(calls.begin() + callsBeforeClose[i],
                                             calls.begin() + callsAtClose[i]);
      EXPECT_THAT(closing, Contains("close")) << humanWins << " channel " << i;
    }
    EXPECT_EQ(d.systemSound.calls.size(), systemCallsAtClose) << humanWins;
  }
}

// Exit with no game closes at once, and so does Exit after GAME OVER.
TEST(ExitTest, OutsideAGameClosesAtOnce) {
  GameDriver d(3);
  d.Start();
  d.ClickButton("ExitBtn");
  EXPECT_FALSE(d.G().Window.isVisible());
  EXPECT_THAT(d.boxes.shown, IsEmpty());

  GameDriver after(4);
  after.Start();
  after.ClickNew();
  ASSERT_TRUE(after.PlayToWin());
  const std::size_t shown = after.boxes.shown.size();
  after.ClickButton("ExitBtn");
  EXPECT_FALSE(after.G().Window.isVisible());
  EXPECT_EQ(after.boxes.shown.size(), shown);
}

}  // namespace
}  // namespace brinefall
