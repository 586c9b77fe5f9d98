#include "window/PlayAreaRenderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <set>

#include "support/Fakes.h"
#include "support/ScriptedRandom.h"

namespace brinefall {
namespace {

using testing::FakeClock;
using testing::FakeMessageBoxes;
using testing::FakeSound;
using testing::ScriptedRandom;

const QRgb kKey = qRgb(255, 0, 255);
// Each debris picture its own colour, so a piece shows which picture was stamped.
const QRgb kDebris[5] = {qRgb(250, 250, 0), qRgb(250, 150, 0), qRgb(0, 250, 250), qRgb(150, 0, 250),
                         qRgb(0, 150, 0)};

// A solid picture whose bottom-left pixel carries the key colour, so exactly that pixel is transparent.
void WritePicture(const QString& path, int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  image.setPixel(0, height - 1, kKey);
  ASSERT_TRUE(image.save(path, "BMP"));
}

struct PlayAreaFixture : ::testing::Test {
  QTemporaryDir folder;
  BattleState state;
  FakeSound sound;
  FakeClock clock;
  ScriptedRandom random;
  FakeMessageBoxes boxes;
  std::unique_ptr<PictureLoader> loader;
  std::unique_ptr<PlayAreaRenderer> area;
  int presented = 0;
  std::vector<std::string> revealed;

  void SetUp() override {
    const QString support = folder.filePath("support");
    QDir().mkpath(support);
    QImage backdrop(640, 370, QImage::Format_RGB32);
    backdrop.fill(qRgb(10, 20, 30));
    backdrop.save(support + "/sunset4.bmp", "BMP");
    WritePicture(support + "/hit.bmp", 24, 21, qRgb(255, 0, 0));
    WritePicture(support + "/miss.bmp", 24, 21, qRgb(255, 255, 255));
    WritePicture(support + "/sunk.bmp", 34, 15, qRgb(0, 0, 0));
    WritePicture(support + "/hit2.bmp", 46, 46, qRgb(200, 100, 0));
    WritePicture(support + "/miss2.bmp", 26, 14, qRgb(0, 0, 255));
    WritePicture(support + "/show.bmp", 24, 21, qRgb(0, 255, 0));
    for (int k = 1; k <= 5; ++k) WritePicture(support + QString("/ex%1.bmp").arg(k), 4, 4, kDebris[k - 1]);
    WritePicture(support + "/Dh.bmp", 117, 111, qRgb(128, 128, 128));
    loader = std::make_unique<PictureLoader>(folder.path().toStdString(), boxes);
    area = std::make_unique<PlayAreaRenderer>(PlayAreaServices{
        state, sound.sound, clock, random, *loader, [this] { ++presented; }, [] { return QImage(); },
        [this](const std::string& text) { revealed.push_back(text); }});
    SetShipLengths(state.Ships);
    area->LoadPictures();
    area->ShowBackdrop();
  }

  QRgb Pixel(int x, int y) const { return area->BackBuffer().pixel(x, y); }

  // A Destroyer lying across row `row` from column `column`, as the game keeps it.
  void PlaceDestroyer(int row, int column, int direction) {
    ShipRecord& ship = state.Ships[4];
    ship.Row = row;
    ship.Column = column;
    ship.Direction = direction;
    ship.DrawOrder = 1;
    for (int i = 0; i < 2; ++i) {
      const int r = direction == kVertical ? row - i : row;
      const int c = direction == kVertical ? column : column + i;
      state.PlayerGrid.at(r, c).Ship = 'D';
    }
    for (ShipKind k = 0; k < 4; ++k) state.Ships[k].DrawOrder = k + 2;
  }
};

// Target-grid markers land on their cell's inner corner; the key colour leaves the backdrop showing.
TEST_F(PlayAreaFixture, TargetMarkersLandOnTheirCells) {
  state.ComputerGrid.at(9, 9).Mark = 'H';
  state.ComputerGrid.at(0, 0).Mark = 'M';
  area->DrawHitsMisses();
  EXPECT_EQ(Pixel(421 + 5, 200 + 5), qRgb(255, 0, 0));
  EXPECT_EQ(Pixel(196 + 5, 2 + 5), qRgb(255, 255, 255));
  EXPECT_EQ(Pixel(196, 2 + 20), qRgb(10, 20, 30));  // the transparent bottom-left pixel
  EXPECT_EQ(Pixel(195, 1), qRgb(10, 20, 30));
}

// A ship whose anchor holds 'S' is drawn as sunk markers on every cell and without its picture.
TEST_F(PlayAreaFixture, SunkShipShowsOnlyItsSunkMarkers) {
  PlaceDestroyer(9, 8, kHorizontal);
  area->ShipPictures()[4] = loader->LoadTransparent("support/Dh.bmp");
  area->RenderShips();
  const ShipPlace& place = area->Places().At(4, 9, 8, kHorizontal);
  EXPECT_EQ(Pixel(place.X + 50, place.Y + 20), qRgb(128, 128, 128));
  area->ShowBackdrop();
  state.PlayerGrid.at(9, 8).Mark = 'S';
  state.PlayerGrid.at(9, 9).Mark = 'H';
  area->RenderShips();
  for (int column : {8, 9}) {
    const MarkPlace& sunk = area->Marks().Sunk[9][column];
    EXPECT_EQ(Pixel(sunk.X + 10, sunk.Y + 5), qRgb(0, 0, 0)) << column;
  }
  EXPECT_NE(Pixel(place.X + 50, place.Y + 20), qRgb(128, 128, 128));
}

// A vertical Destroyer bursts into ten pieces drifting 4 pixels right each, from 25 left of the place,
// each piece the debris picture drawn for it.
TEST_F(PlayAreaFixture, VerticalExplosionDriftsRight) {
  PlaceDestroyer(5, 3, kVertical);
  for (int piece = 0; piece < 10; ++piece) {
    random.Expect({{5, piece % 5}});
    if (piece >= 2) random.Expect({{2, 1}});
  }
  area->ShipExplode(4);
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(sound.MediaPlayer1.calls, (std::vector<std::string>{"open sounds/explosn3.wav", "stop", "play"}));
  // The first pass visits the far cell (row 4) then the anchor (row 5); later passes always row 5.
  int shift = 25;
  for (int piece = 0; piece < 10; ++piece, shift -= 4) {
    const int row = piece == 0 ? 4 : 5;
    const MarkPlace& place = area->Marks().Sunk[row][3];
    EXPECT_EQ(Pixel(place.X - shift + 2, place.Y - 20 + 1), kDebris[piece % 5]) << piece;
  }
}

// A horizontal ship's pieces scatter within the 10 x 10 square 35 left of and 45 above a cell's place,
// the first drawn offset across and the second down; with sound off the file is still opened but
// nothing plays.
TEST_F(PlayAreaFixture, HorizontalExplosionScattersNearTheCells) {
  sound.sound.SoundOn = false;
  PlaceDestroyer(6, 2, kHorizontal);
  random = ScriptedRandom::AnyBound({1, 9, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  area->ShipExplode(4);
  EXPECT_EQ(sound.MediaPlayer1.calls, (std::vector<std::string>{"open sounds/explosn3.wav"}));
  const MarkPlace& first = area->Marks().Sunk[6][2];
  EXPECT_EQ(Pixel(first.X - 35 + 9 + 2, first.Y - 45 + 2 + 1), kDebris[1]);
  EXPECT_EQ(Pixel(first.X - 35 + 2, first.Y - 45 + 1), kDebris[0]);
}

// The rebuilt home board shows the misses and, over a ship still afloat, its hits.
TEST_F(PlayAreaFixture, RebuiltHomeBoardShowsHitsAndMisses) {
  PlaceDestroyer(9, 8, kHorizontal);
  area->ShipPictures()[4] = loader->LoadTransparent("support/Dh.bmp");
  state.PlayerGrid.at(9, 8).Mark = 'H';
  state.PlayerGrid.at(2, 5).Mark = 'M';
  area->RebuildScreen();
  const MarkPlace& hit = area->Marks().Hit[9][8];
  const MarkPlace& miss = area->Marks().Miss[2][5];
  const ShipPlace& ship = area->Places().At(4, 9, 8, kHorizontal);
  EXPECT_EQ(Pixel(hit.X + 20, hit.Y + 20), qRgb(200, 100, 0));
  EXPECT_EQ(Pixel(miss.X + 5, miss.Y + 2), qRgb(0, 0, 255));
  EXPECT_EQ(Pixel(ship.X + 90, ship.Y + 20), qRgb(128, 128, 128));
}

// The grid is drawn in eleven steps per pass, each with its sound and a blocking wait; without a delay
// there is no sound and no event handling, but the waits stay.
TEST_F(PlayAreaFixture, MakeGridDrawsStepByStep) {
  area->MakeGrid(0, 100);
  EXPECT_EQ(sound.System.calls.size(), 22u);
  EXPECT_EQ(sound.System.calls[1], "play sounds/grid.wav");
  EXPECT_EQ(std::count(clock.waits.begin(), clock.waits.end(), "block 100"), 11);
  EXPECT_EQ(Pixel(300, 1), qRgb(0, 0, 0));
  area->MakeGrid(1, 0);
  EXPECT_EQ(sound.System.calls.size(), 22u);
  EXPECT_EQ(std::count(clock.waits.begin(), clock.waits.end(), "block 0"), 11);
  EXPECT_EQ(Pixel(300, 1), qRgb(128, 0, 0));
  EXPECT_EQ(Pixel(600, 366), qRgb(10, 20, 30));  // a line leaves out its last point
  EXPECT_EQ(Pixel(320, 366), qRgb(128, 0, 0));
}

// The reveal marks every computer ship cell never hit and leaves the hits as they are.
TEST_F(PlayAreaFixture, RevealMarksUnhitShips) {
  state.ComputerGrid.at(2, 2).Ship = 'D';
  state.ComputerGrid.at(2, 3).Ship = 'D';
  state.ComputerGrid.at(2, 3).Mark = 'H';
  area->DrawHitsMisses();
  area->ShowPlayerShips();
  const ScreenPoint open = FindXYCoord(2, 2);
  const ScreenPoint hit = FindXYCoord(3, 2);
  EXPECT_EQ(Pixel(open.X + 5, open.Y + 5), qRgb(0, 255, 0));
  EXPECT_EQ(Pixel(hit.X + 5, hit.Y + 5), qRgb(255, 0, 0));
  EXPECT_EQ(revealed, (std::vector<std::string>{"Your opponent's ships are in green."}));
}

// After the pictures are released nothing draws or presents, and stamps shrunk to nothing are skipped.
TEST_F(PlayAreaFixture, ReleasedPicturesDrawNothing) {
  area->StampPicture({10, 10, 0, 5}, Picture::HitMarker);
  EXPECT_EQ(Pixel(10, 10), qRgb(10, 20, 30));
  area->ReleasePictures();
  presented = 0;
  area->RebuildScreen();
  area->MakeGrid(0, 0);
  area->UpdateScreen();
  EXPECT_EQ(presented, 0);
  EXPECT_TRUE(area->BackBuffer().isNull());
}

}  // namespace
}  // namespace brinefall
