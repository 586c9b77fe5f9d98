// A held key acts once in the game's own windows: the window system's repeats of a held Enter or Escape
// neither choose a second country nor press OK or Cancel after a ship is dropped or put back.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "e2e/GameDriver.h"
#include "support/HeldKey.h"

namespace brinefall {
namespace {

using testing::GameDriver;
using testing::HoldKey;
using testing::Repeats;

constexpr int kRepeats = 15;  // about the repeats of a key held for half a second

// Runs `act` once `ready` holds, from a timer of the event loop that `open` then runs.
void WhenReady(const std::function<bool()>& ready, const std::function<void()>& act,
               const std::function<void()>& open) {
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!ready()) return;
    poll.stop();
    act();
  });
  poll.start();
  open();
}

// Holding Enter on a country button chooses the player's country once: the player is recorded once and
// the window waits for the opponent's country, whether the repeats come marked as such or not.
TEST(HeldKeys, HeldEnterChoosesOneCountry) {
  for (const Repeats marking : {Repeats::Marked, Repeats::Unmarked}) {
    SCOPED_TRACE(marking == Repeats::Marked ? "marked" : "unmarked");
    GameDriver d;
    d.SetAnswering(GameDriver::Answering::None);
    d.WriteWorkFile("Players.txt", "");
    d.Start();
    Game& g = d.G();
    g.Sides.NewPlayerName = "Sam";
    g.Sides.HumanRank = "Cadet";
    g.Sides.ChoosingOpponent = false;
    bool held = false;
    WhenReady(
        [&] { return g.FlagForm.FlagsShown() && QApplication::focusWidget() == g.FlagForm.CountryButton(0); },
        [&] {
          HoldKey(
              Qt::Key_Return, kRepeats,
              [&] {
                held = true;
                EXPECT_TRUE(g.FlagForm.isVisible());
                EXPECT_EQ(g.Sides.HumanCountry, "Australia");
                EXPECT_TRUE(g.Sides.ChoosingOpponent);
                EXPECT_TRUE(g.Sides.OpponentCountry.empty());
                EXPECT_EQ(d.boxes.shown.back(), "information: Choose your opponent's country.");
                GameDriver::CloseDialogs();
              },
              marking);
        },
        [&] { g.FlagForm.exec(); });
    EXPECT_TRUE(held);
    EXPECT_EQ(d.WorkFile("Players.txt"), "Sam\r\nAustralia\r\nCadet\r\n");
  }
}

// In the placement dialog a held Enter drops the held ship and a held Escape puts it back, and neither
// goes on to press OK or Cancel: the dialog stays, with no warning shown.
TEST(HeldKeys, HeldKeysInThePlacementDialogActOnTheShipOnly) {
  struct Case {
    Qt::Key key;
    bool carrierPlaced;
  };
  for (const Repeats marking : {Repeats::Marked, Repeats::Unmarked})
    for (const Case& c :
         {Case{Qt::Key_Return, true}, Case{Qt::Key_Enter, true}, Case{Qt::Key_Escape, false}}) {
      SCOPED_TRACE(marking == Repeats::Marked ? "marked" : "unmarked");
      GameDriver d;
      d.SetAnswering(GameDriver::Answering::None);
      d.Start();
      Game& g = d.G();
      bool held = false;
      WhenReady(
          [&] {
            return g.ShipPlaceDlg->isVisible() && QApplication::activeModalWidget() == &*g.ShipPlaceDlg;
          },
          [&] {
            GameDriver::Press(Qt::Key_1);  // the Carrier onto the grid
            HoldKey(
                c.key, kRepeats,
                [&] {
                  held = true;
                  EXPECT_TRUE(g.ShipPlaceDlg->isVisible()) << c.key;
                  EXPECT_FALSE(g.DifficultyDlg.IfBuilt() && g.DifficultyDlg->isVisible()) << c.key;
                  EXPECT_EQ(g.State.Ships[0].Placed, c.carrierPlaced) << c.key;
                  EXPECT_TRUE(d.boxes.shown.empty()) << c.key;
                  GameDriver::CloseDialogs();
                },
                marking);
          },
          [&] { g.ShipPlaceDlg->exec(); });
      EXPECT_TRUE(held) << c.key;
    }
}

}  // namespace
}  // namespace brinefall
