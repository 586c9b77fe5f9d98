// New leads through the placement dialog and the start-of-game dialog into a game in the main window:
// the five ships dragged, OK, a level chosen, Yes or No, and the fleet drawn on the home board.
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/BattleFlow.h"
#include "core/StdRandom.h"
#include "platform/Announcer.h"
#include "setup/GameShipPictures.h"
#include "setup/PlacementMouse.h"
#include "setup/ShipPlaceDlg.h"
#include "setup/TestPictures.h"
#include "support/Fakes.h"
#include "window/Characters.h"
#include "window/DialogChain.h"
#include "window/MainWindow.h"

namespace brinefall {
namespace {

constexpr ShipKind kCarrier = 0, kBattleShip = 1, kCruiser = 2, kSubmarine = 3, kDestroyer = 4;

struct NewGameChainTest : ::testing::Test {
  BattleState state;
  // A player who has already been matched against an opponent goes straight to ship placement.
  Players sides{"Ann", "Norway", "Cadet", "Captain Bosco Sank", "Chile", 6, 2, false};
  ComputerOpponent computer;
  testing::FakeSound sound;
  testing::FakeClock clock{[] { QCoreApplication::processEvents(); }};
  StdRandom random{7};
  testing::FakeMessageBoxes boxes;
  testing::CountingBeep beep;
  testing::RecordingHelp help;
  testing::TestPictures files;
  PictureLoader loader{files.Folder(), boxes};
  Announcer news;
  MainWindow window{{state,
                     sides,
                     sound.sound,
                     clock,
                     random,
                     testing::kEnglish,
                     loader,
                     news,
                     [](int) { QCoreApplication::processEvents(); },
                     {}}};
  Characters characters{*window.ClientArea(), sound.sound, clock, random, state};
  TDifficultyDlg difficultyDlg{state, computer.DifficultyLevel, help, &window};
  TShipPlaceDlg shipPlaceDlg{state, sound.sound, beep,          random, boxes,
                             help,  loader,      difficultyDlg, news,   &window};
  DialogChain chain;
  BattleFlow flow{{state, sides, computer, sound.sound, random, clock, testing::kEnglish, boxes, beep,
                   window.Area(), window, characters, chain, window.Area().Marks()}};

  NewGameChainTest() {
    window.SetStartLoopOnShow(false);
    window.AttachCharacters(characters);
    window.AttachFlow(flow);
    characters.SetTurnControl(flow);
    window.FormCreate();
    sides = {"Ann", "Norway", "Cadet", "Captain Bosco Sank", "Chile", 6, 2, false};
    chain.ShipPlacement = [this] { shipPlaceDlg.exec(); };
    chain.GameShipPictures = [this] { LoadGameShipPictures(state, window.Area().ShipPictures(), loader); };
    window.show();
  }

  // Runs `play` inside the placement dialog once New has opened it; `answer` inside the start-of-game
  // dialog once OK has opened that.
  void NewGame(std::function<void(testing::PlacementMouse&)> play, std::function<void()> answer) {
    QTimer::singleShot(0, &shipPlaceDlg, [this, play, answer] {
      testing::PlacementMouse mouse(shipPlaceDlg);
      play(mouse);
      QTimer::singleShot(0, &difficultyDlg, answer);
      shipPlaceDlg.OKBtn()->click();
    });
    flow.New1Click();
  }
  static void PlaceFleet(testing::PlacementMouse& mouse) {
    mouse.Place(kCarrier, 1, 1);
    mouse.Place(kBattleShip, 8, 2, true);
    mouse.Place(kCruiser, 2, 6);
    mouse.Place(kSubmarine, 1, 5, true);
    mouse.Place(kDestroyer, 7, 9);
  }
  QRgb BackBufferAt(ShipKind kind, int dx, int dy) {
    const ShipRecord& ship = state.Ships[kind];
    const ShipPlace& place = window.Area().Places().At(kind, ship.Row, ship.Column, ship.Direction);
    return window.Area().BackBuffer().pixel(place.X + dx, place.Y + dy);
  }
};

// The whole chain: the game starts at the chosen level with the chosen first player, the fleet numbered,
// the vertical anchors moved and every ship drawn on the home board.
TEST_F(NewGameChainTest, PlacementAndTheStartOfGameQuestionsBeginAGame) {
  NewGame(PlaceFleet, [this] {
    difficultyDlg.RadioButton(4)->click();
    difficultyDlg.OKBtn()->click();
  });
  EXPECT_TRUE(state.GameStartRequested);
  EXPECT_EQ(state.GameState, 5);
  EXPECT_EQ(computer.DifficultyLevel, 4);
  EXPECT_EQ(state.FirstPlayer, 1);

  window.MainLoopPass();
  EXPECT_FALSE(state.GameStartRequested);
  EXPECT_EQ(state.CurrentPlayer, 1);
  EXPECT_TRUE(state.FireAllowed);
  EXPECT_EQ(state.Ships[kBattleShip].Row, 5);
  EXPECT_EQ(state.Ships[kSubmarine].Row, 7);
  EXPECT_EQ(state.Ships[kCarrier].DrawOrder, 1);
  EXPECT_EQ(state.Ships[kBattleShip].DrawOrder, 2);
  EXPECT_EQ(state.Ships[kDestroyer].DrawOrder, 5);
  for (const QImage& picture : window.Area().ShipPictures()) EXPECT_FALSE(picture.isNull());
  // The test pictures are one colour each: the home board shows each ship's own.
  EXPECT_EQ(BackBufferAt(kCarrier, 2, 2), qRgb(200, 0, 0));
  EXPECT_EQ(BackBufferAt(kCruiser, 2, 2), qRgb(200, 20, 0));
  EXPECT_EQ(BackBufferAt(kBattleShip, 2, 2), qRgb(10, 160, 200));
}

// Cancelling the placement leaves no game; the next New starts placement from an empty grid, and the
// level and first player chosen for one game carry over to the next dialog.
TEST_F(NewGameChainTest, CancelLeavesNoGameAndTheLevelCarriesOver) {
  QTimer::singleShot(0, &shipPlaceDlg, [this] {
    testing::PlacementMouse mouse(shipPlaceDlg);
    PlaceFleet(mouse);
    shipPlaceDlg.CancelBtn()->click();
  });
  flow.New1Click();
  EXPECT_FALSE(state.GameStartRequested);
  EXPECT_EQ(state.GameState, 0);

  NewGame(PlaceFleet, [this] {
    difficultyDlg.RadioButton(3)->click();
    difficultyDlg.CancelBtn()->click();
  });
  EXPECT_TRUE(state.GameStartRequested);
  EXPECT_EQ(state.FirstPlayer, 2);
  window.MainLoopPass();
  EXPECT_EQ(state.GameState, 5);

  boxes.answers = {true};  // "Are you sure you want to start a new game?"
  bool emptyGrid = false;
  int levelShown = 0;
  NewGame(
      [&](testing::PlacementMouse& mouse) {
        emptyGrid = state.PlayerGrid.at(1, 1).Ship == ' ' && state.GameState == 0;
        PlaceFleet(mouse);
      },
      [&] {
        levelShown = difficultyDlg.RadioButton(3)->isChecked() ? 3 : 0;
        difficultyDlg.close();
      });
  EXPECT_TRUE(emptyGrid);
  EXPECT_EQ(levelShown, 3);
  EXPECT_EQ(computer.DifficultyLevel, 3);
  EXPECT_EQ(state.FirstPlayer, 2);
  EXPECT_TRUE(state.GameStartRequested);
}

}  // namespace
}  // namespace brinefall
