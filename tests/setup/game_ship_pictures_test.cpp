// At a game's start the placed fleet becomes the home board: drawing order, vertical anchors moved to
// their last cell, and each ship's picture loaded from its file and made transparent.
#include "setup/GameShipPictures.h"

#include <gtest/gtest.h>

#include "setup/PlacementRules.h"
#include "setup/TestPictures.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

TEST(LoadGameShipPictures, LoadsEachShipsHomeBoardPictureTransparent) {
  BattleState state;
  SetShipLengths(state.Ships);
  testing::CountingBeep beep;
  FleetPlacement placement(state, beep);
  placement.Reset();
  ASSERT_TRUE(placement.PlaceShip(1, kVertical, 3, 2));
  ASSERT_TRUE(placement.PlaceShip(0, kHorizontal, 5, 0));
  ASSERT_TRUE(placement.PlaceShip(2, kHorizontal, 0, 6));
  ASSERT_TRUE(placement.PlaceShip(3, kVertical, 9, 5));
  ASSERT_TRUE(placement.PlaceShip(4, kHorizontal, 6, 9));

  testing::TestPictures files;
  testing::FakeMessageBoxes boxes;
  PictureLoader pictures(files.Folder(), boxes);
  std::array<QImage, kShipKinds> shipPictures;
  LoadGameShipPictures(state, shipPictures, pictures);

  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(state.Ships[1].Row, 5);
  EXPECT_EQ(state.Ships[3].Row, 7);
  EXPECT_EQ(state.Ships[0].Row, 0);
  // The BattleShip in column 3 wears support/B3v.bmp, the Submarine in column 9 support/S9v.bmp.
  EXPECT_EQ(shipPictures[1].size(), QSize(64, 64));
  EXPECT_EQ(shipPictures[1].pixel(5, 5), qRgb(10, 60, 200));
  EXPECT_EQ(shipPictures[3].pixel(5, 5), qRgb(30, 180, 200));
  EXPECT_EQ(shipPictures[0].size(), QSize(300, 280));
  EXPECT_EQ(shipPictures[4].pixel(5, 5), qRgb(200, 40, 0));
  for (const QImage& picture : shipPictures) {
    EXPECT_TRUE(picture.hasAlphaChannel());
    EXPECT_EQ(qAlpha(picture.pixel(0, picture.height() - 1)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 255);
  }
  int orders = 0;
  for (const ShipRecord& ship : state.Ships) orders |= 1 << ship.DrawOrder;
  EXPECT_EQ(orders, 0b111110);
}

}  // namespace
}  // namespace brinefall
