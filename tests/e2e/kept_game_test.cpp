// A game left unfinished when the window closes is kept, and offered back at the next start: a
// placement half done, the player's turn, the computer's turn during its wait, and a win whose finale was
// cut short. A resumed battle goes on shot for shot as the game left running does; a kept game that
// cannot be resumed is set aside with a box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "e2e/GameDriver.h"
#include "setup/PlacementMouse.h"
#include "window/FleetDisplay.h"

namespace brinefall {
namespace {

using ::testing::Contains;
using testing::GameDriver;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kKept = "savedgame.txt";
constexpr const char* kOffer = "confirm: A game was left unfinished. Do you want to go on with it?";

// The marks of a board, row by row.
std::string Marks(const BoardGrid& board) {
  std::string marks;
  for (const auto& row : board.cells)
    for (const Cell& cell : row) marks += cell.Mark;
  return marks;
}

// A second run of the game in its own folder, with the files the first run left.
void CarryOver(GameDriver& from, GameDriver& to, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (from.HasWorkFile(name)) to.WriteWorkFile(name, from.WorkFile(name));
}

// Water cells to fire at, away from the computer's ships, in order.
std::vector<std::pair<int, int>> Water(const BattleState& state, int count) {
  std::vector<std::pair<int, int>> cells;
  for (int row = 0; row < 10 && static_cast<int>(cells.size()) < count; ++row)
    for (int column = 0; column < 10 && static_cast<int>(cells.size()) < count; ++column)
      if (state.ComputerGrid.at(row, column).Ship == ' ') cells.push_back({row, column});
  return cells;
}

// The kept game at the player's turn and at the computer's (during its wait after the player's shot):
// resumed, it shows what was left and fires the same shots as the run that never stopped.
TEST(KeptGameTest, ABattleResumesShotForShot) {
  for (const bool computersTurn : {false, true}) {
    GameDriver a(7);
    a.plan.Level = 4;
    a.Start();
    a.ClickNew();
    ASSERT_TRUE(a.WaitForFirstTurn());
    const auto shots = Water(a.G().State, 30);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(a.FireAt(shots[i].first, shots[i].second));
    if (!computersTurn) {
      ASSERT_TRUE(a.RunUntil([&] { return a.G().State.FireAllowed; }));
    }
    ASSERT_TRUE(a.HasWorkFile(kKept));
    GameDriver b(1234);
    CarryOver(a, b, {kKept, "Players.txt", "badguys.txt"});
    // The first run goes on; the second is started on what the first had kept.
    b.Start();
    ASSERT_TRUE(b.RunUntil([&] { return b.G().State.FireAllowed; })) << computersTurn;
    ASSERT_TRUE(a.RunUntil([&] { return a.G().State.FireAllowed; }));
    EXPECT_THAT(b.boxes.shown, Contains(kOffer));
    const Game& ga = a.G();
    const Game& gb = b.G();
    EXPECT_EQ(gb.Sides.HumanName, "Sam");
    EXPECT_EQ(gb.Sides.OpponentName, ga.Sides.OpponentName);
    EXPECT_EQ(gb.Computer.DifficultyLevel, 4);
    EXPECT_EQ(Marks(gb.State.PlayerGrid), Marks(ga.State.PlayerGrid));
    EXPECT_EQ(Marks(gb.State.ComputerGrid), Marks(ga.State.ComputerGrid));
    EXPECT_EQ(b.Counters(), a.Counters());
    EXPECT_EQ(gb.State.EnemySunk, ga.State.EnemySunk);
    if (!computersTurn) {
      EXPECT_EQ(b.G().Window.MessageLine(2), "Select your target.");
    }
    EXPECT_TRUE(b.G().Window.EnemyFleet()->isVisible());
    for (int i = 6; i < 30; ++i) {
      ASSERT_TRUE(a.FireAt(shots[i].first, shots[i].second));
      ASSERT_TRUE(b.FireAt(shots[i].first, shots[i].second));
    }
    ASSERT_TRUE(a.RunUntil([&] { return a.G().State.FireAllowed || a.G().State.GameState != 5; }));
    ASSERT_TRUE(b.RunUntil([&] { return b.G().State.FireAllowed || b.G().State.GameState != 5; }));
    EXPECT_EQ(Marks(gb.State.PlayerGrid), Marks(ga.State.PlayerGrid)) << "the computer's shots";
    EXPECT_EQ(b.Counters(), a.Counters());
  }
}

// Closed during the placement, the ships laid so far come back where they lay, and the game goes on
// from there.
TEST(KeptGameTest, APlacementHalfDoneComesBack) {
  GameDriver a;
  a.WriteWorkFile("Players.txt", "Sam\r\nJapan\r\nCadet\r\n");
  a.SetAnswering(GameDriver::Answering::None);
  a.Start();
  a.G().Sides = {"Sam", "Japan", "Cadet", "Kapitan Wolf", "Cuba", 10, 4, false};
  QTimer::singleShot(0, [&a] {
    testing::PlacementMouse mouse(*a.G().ShipPlaceDlg);
    mouse.Place(0, 1, 1);
    mouse.Place(1, 8, 2, true);
    a.G().Window.close();
    QTest::mouseClick(a.G().ShipPlaceDlg->CancelBtn(), Qt::LeftButton);
  });
  a.ClickNew();
  ASSERT_TRUE(a.HasWorkFile(kKept));

  GameDriver b;
  CarryOver(a, b, {kKept, "Players.txt"});
  b.SetAnswering(GameDriver::Answering::None);
  BattleState laid;
  // Once the placement dialog has come up again: what it holds, then Random, OK, and the start's OK.
  QTimer answer;
  answer.setInterval(0);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    Game& g = b.G();
    if (!g.ShipPlaceDlg.IfBuilt() || !g.ShipPlaceDlg->isVisible()) return;
    answer.stop();
    laid = g.State;
    QTimer::singleShot(0, [&g] { QTest::mouseClick(g.DifficultyDlg->OKBtn(), Qt::LeftButton); });
    QTest::mouseClick(g.ShipPlaceDlg->RandomBtn(), Qt::LeftButton);
    QTest::mouseClick(g.ShipPlaceDlg->OKBtn(), Qt::LeftButton);
  });
  answer.start();
  b.Start();
  ASSERT_TRUE(b.WaitForFirstTurn());
  EXPECT_EQ(laid.GameState, 2);
  EXPECT_TRUE(laid.Ships[0].Placed && laid.Ships[1].Placed && !laid.Ships[2].Placed);
  EXPECT_EQ(laid.PlayerGrid.at(1, 1).Ship, 'C');
  EXPECT_EQ(laid.PlayerGrid.at(5, 8).Ship, 'B');
  const BattleState& state = b.G().State;
  EXPECT_EQ(state.PlayerGrid.at(1, 5).Ship, 'C') << "the Carrier where it was laid";
  EXPECT_EQ(state.PlayerGrid.at(2, 8).Ship, 'B');
  EXPECT_EQ(state.Ships[1].Row, 5) << "a vertical ship's anchor at its last cell, as in every game";
  EXPECT_EQ(b.G().Sides.OpponentName, "Kapitan Wolf");
}

// A win whose finale was cut short by the window's closing is entered at the next start, once: the
// promotion and the high score follow, and nothing is kept after.
TEST(KeptGameTest, AWinCutShortIsEnteredOnce) {
  GameDriver a;
  a.Start();
  a.ClickNew();
  ASSERT_TRUE(a.PlayUntilWon());
  a.G().Window.close();
  a.RunUntil([] { return false; }, 200);
  EXPECT_FALSE(a.GameOverShown());
  EXPECT_FALSE(a.HasWorkFile("highscr.txt"));
  ASSERT_TRUE(a.HasWorkFile(kKept));

  GameDriver b;
  CarryOver(a, b, {kKept, "Players.txt", "badguys.txt"});
  b.Start();
  b.RunUntil([] { return false; }, 50);
  EXPECT_THAT(b.boxes.shown,
              Contains("information: Congratulations!  You have been promoted to Petty Officer."));
  EXPECT_THAT(b.boxes.shown, Not(Contains(kOffer)));
  EXPECT_EQ(b.WorkFile("highscr.txt"), "Sam\r\nJapan\r\n17\r\n");
  EXPECT_EQ(b.WorkFile("Players.txt"), "Sam\r\nJapan\r\nPetty Officer\r\n");
  EXPECT_FALSE(b.HasWorkFile(kKept));

  GameDriver c;
  CarryOver(b, c, {kKept, "Players.txt", "highscr.txt"});
  c.Start();
  c.RunUntil([] { return false; }, 50);
  EXPECT_EQ(c.WorkFile("highscr.txt"), "Sam\r\nJapan\r\n17\r\n");
  EXPECT_TRUE(c.boxes.shown.empty());
}

// A finished game leaves nothing kept; so does a placement given up, and a kept game the player does
// not want back.
TEST(KeptGameTest, NothingIsKeptOfAGameOver) {
  GameDriver a;
  a.Start();
  a.ClickNew();
  ASSERT_TRUE(a.PlayToLose());
  EXPECT_FALSE(a.HasWorkFile(kKept));
  a.ClickNew();
  ASSERT_TRUE(a.PlayToWin());
  EXPECT_FALSE(a.HasWorkFile(kKept));

  GameDriver b;
  b.Start();
  b.ClickNew();
  ASSERT_TRUE(b.WaitForFirstTurn());
  ASSERT_TRUE(b.HasWorkFile(kKept));
  GameDriver c;
  CarryOver(b, c, {kKept, "Players.txt"});
  c.boxes.answers = {false};
  c.Start();
  c.RunUntil([] { return false; }, 20);
  EXPECT_THAT(c.boxes.shown, Contains(kOffer));
  EXPECT_FALSE(c.HasWorkFile(kKept));
  EXPECT_EQ(c.G().State.GameState, 0);
}

// A kept game that is damaged, of another version, or of a player since removed is set aside with a
// box that says why, and the game starts as if there was none.
TEST(KeptGameTest, UnusableKeptGamesAreSetAside) {
  GameDriver source;
  source.Start();
  source.ClickNew();
  ASSERT_TRUE(source.WaitForFirstTurn());
  const std::string good = source.WorkFile(kKept);
  std::string cut = good.substr(0, good.size() / 2);
  std::string otherVersion = good;
  otherVersion.replace(otherVersion.find("\r\n1\r\n"), 5, "\r\n9\r\n");
  const struct {
    std::string kept, roster, reason;
  } cases[] = {
      {cut, "Sam\r\nJapan\r\nCadet\r\n", "the game left unfinished is damaged"},
      {"\x01\x02garbage", "Sam\r\nJapan\r\nCadet\r\n", "not plain text"},
      {otherVersion, "Sam\r\nJapan\r\nCadet\r\n", "kept by another version of Brinefall Sea"},
      {good, "Ann\r\nFrance\r\nCadet\r\n",
       "the game left unfinished was played by Sam, who is no longer a player"},
  };
  for (const auto& c : cases) {
    GameDriver d;
    d.WriteWorkFile(kKept, c.kept);
    d.WriteWorkFile("Players.txt", c.roster);
    d.Start();
    d.RunUntil([] { return false; }, 20);
    ASSERT_EQ(d.boxes.shown.size(), 1u) << c.reason;
    EXPECT_THAT(d.boxes.shown[0], HasSubstr(c.reason));
    EXPECT_THAT(d.boxes.shown[0], HasSubstr("savedgame.txt.damaged-"));
    EXPECT_FALSE(d.HasWorkFile(kKept));
    EXPECT_EQ(d.G().State.GameState, 0);
    EXPECT_FALSE(d.G().State.FireAllowed);
  }
}

}  // namespace
}  // namespace brinefall
