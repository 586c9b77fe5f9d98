// The placement dialog's pick-and-drop state and Random's bookkeeping without a window: what each press
// and release means, where the keys move a held ship, how a drop ends, and which ships Random lays.
#include "setup/ShipHold.h"

#include <gtest/gtest.h>

#include "core/StdRandom.h"
#include "setup/RandomLaying.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using Act = ShipHold::Act;
using Dropped = ShipHold::Dropped;
using enum PressButton;

constexpr ShipKind kCarrier = 0, kCruiser = 2, kDestroyer = 4;

struct Rig {
  BattleState state;
  testing::CountingBeep beep;
  FleetPlacement placement{state, beep};
  ShipHold hold;
  Rig() { placement.Reset(); }
};

// A palette press takes the ship up and remembers its button; while that button is down a right press on
// the palette turns the ship, and letting the button go drops it (a right button's pick drops nothing).
// Once it is let go, the palette does nothing until the ship is dropped; the face turns or drops.
TEST(ShipHold, PressesAndReleasesFollowTheButtonThatTookTheShipUp) {
  struct Step {
    enum { Palette, Face, Release } where;
    PressButton button;
    Act act;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a left drag drops on release",
       {{Step::Palette, Left, Act::PickUp},
        {Step::Release, Left, Act::Drop},
        {Step::Release, Left, Act::Nothing}}},
      {"a right pick stays on the pointer",
       {{Step::Palette, Right, Act::PickUp},
        {Step::Release, Right, Act::Nothing},
        {Step::Face, Left, Act::Drop}}},
      {"the right button turns while the pick button is down",
       {{Step::Palette, Left, Act::PickUp},
        {Step::Palette, Right, Act::Turn},
        {Step::Release, Right, Act::Nothing},
        {Step::Release, Left, Act::Drop}}},
      {"after the release the palette is still",
       {{Step::Palette, Left, Act::PickUp},
        {Step::Release, Left, Act::Drop},
        {Step::Palette, Right, Act::Nothing},
        {Step::Palette, Left, Act::Nothing},
        {Step::Face, Right, Act::Turn}}},
      {"another button's release drops nothing",
       {{Step::Palette, Left, Act::PickUp},
        {Step::Release, Other, Act::Nothing},
        {Step::Release, Left, Act::Drop}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShipHold hold;
    hold.Reset();
    EXPECT_EQ(hold.FacePress(Left), Act::Nothing) << "nothing held";
    for (const Step& step : c.steps) {
      Act act = Act::Nothing;
      if (step.where == Step::Palette) act = hold.PalettePress(step.button);
      if (step.where == Step::Face) act = hold.FacePress(step.button);
      if (step.where == Step::Release) act = hold.Release(step.button);
      EXPECT_EQ(act, step.act);
      if (act == Act::PickUp) hold.PickUp(kCruiser, {300, 100});
    }
  }
}

// A ship taken up by its key starts at its own cell when placed, else at the keys' last cell; the arrows
// step from the cell under the corner (the keys' cell when it is off the grid) and stop at the edges.
TEST(ShipHold, KeysStepCellByCellWithinTheGrid) {
  Rig r;
  EXPECT_EQ(r.hold.KeyCorner(r.state.Ships[kCarrier]), (Spot{CellLeft({0, 0}), CellTop({0, 0})}));
  r.hold.PickUp(kCarrier, {CellLeft({0, 0}), CellTop({0, 0})});
  const Spot left = r.hold.Step(-1, 0);
  EXPECT_EQ(left, (Spot{CellLeft({0, 0}), CellTop({0, 0})})) << "no step past the first column";
  EXPECT_EQ(r.hold.Corner(), left) << "stepping only answers the corner";
  r.hold.MoveTo(r.hold.Step(0, 1));
  r.hold.MoveTo(r.hold.Step(1, 0));
  EXPECT_EQ(r.hold.CellUnder(), (GridCell{1, 1}));
  r.hold.MoveTo({20, 20});  // off the grid: the keys go on from their last cell
  EXPECT_EQ(r.hold.CellUnder(), std::nullopt);
  EXPECT_EQ(r.hold.Step(0, 1), (Spot{CellLeft({1, 2}), CellTop({1, 2})}));
  for (int i = 0; i < 12; ++i) r.hold.MoveTo(r.hold.Step(1, 1));
  EXPECT_EQ(r.hold.CellUnder(), (GridCell{9, 9})) << "no step past the last cell";

  r.state.Ships[kDestroyer] = {.Row = 4, .Column = 6, .Placed = true};
  EXPECT_EQ(r.hold.KeyCorner(r.state.Ships[kDestroyer]), (Spot{CellLeft({6, 4}), CellTop({6, 4})}));
  r.hold.Reset();
  EXPECT_EQ(r.hold.KeyCorner(r.state.Ships[kCarrier]), (Spot{CellLeft({0, 0}), CellTop({0, 0})}))
      << "a new opening starts the keys at the first cell";
}

// A drop outside the accepted area is no drop; one the rules refuse beeps and keeps the ship held; a
// placed ship is let go at its snapped cell, lying the way it was turned.
TEST(ShipHold, DropsEndMissedRefusedOrPlaced) {
  Rig r;
  GridCell cell;
  r.hold.PickUp(kCarrier, {100, 100});
  EXPECT_EQ(r.hold.Drop({100, 100}, r.placement, cell), Dropped::Missed);
  EXPECT_TRUE(r.hold.Holding());
  EXPECT_EQ(r.hold.Drop({CellLeft({7, 0}), CellTop({7, 0})}, r.placement, cell), Dropped::Refused)
      << "a carrier across from column 7 runs off the grid";
  EXPECT_TRUE(r.hold.Holding());
  EXPECT_GT(r.beep.beeps, 0) << "a refused drop beeps";
  r.hold.Turn({CellLeft({7, 0}), CellTop({7, 0})});
  ASSERT_EQ(r.hold.Drop({CellLeft({7, 0}), CellTop({7, 0})}, r.placement, cell), Dropped::Placed);
  EXPECT_FALSE(r.hold.Holding());
  EXPECT_EQ(cell, (GridCell{7, 0}));
  EXPECT_TRUE(r.state.Ships[kCarrier].Placed);
  EXPECT_EQ(r.state.Ships[kCarrier].Direction, kVertical);
  EXPECT_EQ(r.state.PlayerGrid.at(4, 7).Ship, 'C');
  r.hold.PickUp(kDestroyer, {0, 0});
  EXPECT_EQ(r.hold.Direction(), kHorizontal) << "every ship is taken up lying across";
  EXPECT_EQ(r.hold.Drop({CellLeft({7, 2}), CellTop({7, 2})}, r.placement, cell), Dropped::Refused)
      << "the carrier lies there";
}

// A ship held by its grip keeps that point under the pointer as it moves, turns about the cell it is held
// by, and drops with its corner snapped from where the grip puts it; the keys step the corner from cell
// to cell with the grip kept.
TEST(ShipHold, TheGripStaysUnderThePointer) {
  Rig r;
  const Spot grip{90, 12};  // the third cell of a Carrier across, 10 pixels in
  r.hold.PickUp(kCarrier, {400, 200}, grip);
  EXPECT_EQ(r.hold.Corner(), (Spot{310, 188}));
  r.hold.MoveTo({420, 232});
  EXPECT_EQ(r.hold.Held(), (Spot{420, 232}));
  r.hold.Turn({420, 232});
  EXPECT_EQ(r.hold.Corner(), (Spot{410, 150})) << "down, held 10 pixels into its third cell";
  r.hold.Turn({420, 232});
  EXPECT_EQ(r.hold.Corner(), (Spot{330, 220})) << "and across again as it was";
  EXPECT_EQ(r.hold.Step(1, 0), (Spot{CellLeft({4, 4}) + 90, CellTop({4, 4}) + 12}));
  GridCell cell;
  EXPECT_EQ(r.hold.Drop({215, 232}, r.placement, cell), Dropped::Refused)
      << "held by its third cell over column 0, the Carrier hangs off the left edge";
  EXPECT_EQ(r.beep.beeps, 2);
  ASSERT_EQ(r.hold.Drop({420, 232}, r.placement, cell), Dropped::Placed);
  EXPECT_EQ(cell, (GridCell{3, 4}));
}

// Random lays the ships not on the grid and those it laid itself, never one laid by hand; with all five
// laid by hand it lays nothing.
TEST(RandomLaying, LaysWhatIsNotThePlayers) {
  Rig r;
  StdRandom random(7);
  RandomLaying laying;
  GridCell cell;
  r.hold.PickUp(kCarrier, {});
  ASSERT_EQ(r.hold.Drop({CellLeft({0, 0}), CellTop({0, 0})}, r.placement, cell), Dropped::Placed);
  EXPECT_EQ(laying.Lay(r.placement, r.state.Ships, random), (std::vector<ShipKind>{1, 2, 3, 4}));
  EXPECT_EQ(r.state.GameState, kShipKinds);
  EXPECT_EQ(laying.Lay(r.placement, r.state.Ships, random), (std::vector<ShipKind>{1, 2, 3, 4}));
  EXPECT_EQ(r.state.Ships[kCarrier].Column, 0) << "the player's carrier stays";
  for (ShipKind kind = 1; kind < kShipKinds; ++kind) laying.TakenByHand(kind);
  EXPECT_TRUE(laying.Lay(r.placement, r.state.Ships, random).empty());
  laying.Reset();
  r.placement.PickUp(kCruiser);
  EXPECT_EQ(laying.Lay(r.placement, r.state.Ships, random), (std::vector<ShipKind>{kCruiser}));
}

}  // namespace
}  // namespace brinefall
