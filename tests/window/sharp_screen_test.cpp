// Everything in this program runs on a screen of device pixel ratio 2.
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/Pictures.h"
#include "support/Fakes.h"
#include "support/ScriptedRandom.h"
#include "platform/Animated.h"
#include "window/Characters.h"
#include "window/FleetDisplay.h"
#include "window/SoundDialog.h"

namespace brinefall {
namespace {

// Set before the test program's application object is made, which reads it once.
const bool kScreenAtRatio2 = qputenv("QT_SCALE_FACTOR", "2");

const QRgb kKey = qRgb(255, 0, 255);

// What a control shows, in the screen's pixels.
QImage Shown(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A frame of a strip as the control shows it: its key colour (the bottom-left pixel's) turned into the
// background.
QImage FrameOf(const QImage& strip, int frame, int width, int height, QRgb background) {
  const QRgb key = strip.pixel(0, strip.height() - 1);
  QImage expected = strip.copy(frame * width, 0, width, height).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if ((expected.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF)) expected.setPixel(x, y, background);
    }
  }
  expected.setDevicePixelRatio(1);
  return expected;
}

TEST(SharpScreenTest, RunsAtRatio2) {
  ASSERT_TRUE(kScreenAtRatio2);
  EXPECT_EQ(QWidget().devicePixelRatioF(), 2);
}

// A strip drawn at twice the resolution shows each frame pixel for pixel in a control of the usual size:
// frame 1 of a 130 x 110 strip is its second 130 x 110 block, with the key turned into the background.
TEST(SharpScreenTest, ControlShowsTheTwinStripsFrame) {
  QImage strip(3 * 130, 110, QImage::Format_RGB32);
  for (int y = 0; y < strip.height(); ++y) {
    for (int x = 0; x < strip.width(); ++x) strip.setPixel(x, y, qRgb(x % 256, y, x / 130 * 100));
  }
  strip.setPixel(130 + 7, 9, kKey);
  strip.setPixel(0, 109, kKey);
  strip.setDevicePixelRatio(2);
  QWidget parent;
  TAnimated control(&parent);
  control.setGeometry(0, 0, 65, 55);
  control.SetBitMap(strip);
  control.SetFrameCount(3);
  control.SetTransparentColor(static_cast<std::int32_t>(kKey & 0xFFFFFF));
  control.SetFrame(1);
  EXPECT_EQ(control.size(), QSize(65, 55));
  const QRgb background = parent.palette().color(parent.backgroundRole()).rgb();
  EXPECT_EQ(Shown(control), FrameOf(strip, 1, 130, 110, background));
}

// The characters show the frames of the strips drawn at twice the resolution.
TEST(SharpScreenTest, CharactersShowTheTwinStrips) {
  testing::FakeSound sound;
  testing::FakeClock clock;
  testing::ScriptedRandom random;
  BattleState state;
  QWidget window;
  window.resize(640, 440);
  Characters characters(window, sound.sound, clock, random, state);
  const QImage twin(":/sprites/GGBlink@2x.png");
  ASSERT_EQ(twin.size(), QSize(3 * 130, 110));
  TAnimated& blink = *characters.Sprites().GGBlink;
  const QRgb background = window.palette().color(window.backgroundRole()).rgb();
  blink.SetFrame(1);
  // A strip is decoded when its control is first painted.
  EXPECT_EQ(Shown(blink), FrameOf(twin, 1, 130, 110, background));
  EXPECT_EQ(blink.BitMap().devicePixelRatio(), 2);
}

// A dialog's picture is the one drawn at twice the resolution, shown at the usual size.
TEST(SharpScreenTest, SoundDialogShowsTheTwinPicture) {
  testing::FakeSound sound;
  TSoundDlg dialog(sound.sound);
  auto* picture = dialog.findChild<QLabel*>("Image1");
  ASSERT_NE(picture, nullptr);
  const QImage twin(":/art/SoundDlgImage@2x.png");
  ASSERT_FALSE(twin.isNull());
  const QImage shown = picture->pixmap().toImage();
  EXPECT_EQ(shown.devicePixelRatio(), 2);
  EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), twin.convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(LogicalSize(shown), QImage(":/art/SoundDlgImage.png").size());
}

}  // namespace
}  // namespace brinefall

namespace brinefall {
namespace {

// The enemy's fleet is drawn from the pictures made at twice the resolution, pixel for pixel.
TEST(SharpScreenTest, FleetShowsTheTwinPictures) {
  BattleState state;
  QWidget window;
  window.resize(640, 440);
  FleetDisplay fleet(&window, state);
  fleet.Refresh();
  const QPixmap shown = fleet.pixmap();
  EXPECT_EQ(shown.devicePixelRatio(), 2);
  EXPECT_EQ(shown.size(), QSize(320, 140));
  const QImage carrier(":/art/fleet/C@2x.png");
  ASSERT_EQ(carrier.size(), QSize(148, 46));
  // The Carrier's keel line, where the picture is opaque, shows as it is in the twin.
  const QImage image = shown.toImage();
  const QPoint inPicture(74, 30), onCard(2 * (43 - 37) + 74, 2 * 1 + 30);
  ASSERT_EQ(qAlpha(carrier.pixel(inPicture)), 255);
  EXPECT_EQ(image.pixel(onCard), carrier.pixel(inPicture));
}

}  // namespace
}  // namespace brinefall
