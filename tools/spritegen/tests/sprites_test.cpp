// Checks the character pictures compiled into the program: each one is there, at 1x and at 2x
// (<name>@2x.png, every size doubled), its frames are laid out as the animation controls read them, and
// its colour-key transparency cannot misfire.
#include <QImage>
#include <QString>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Expected {
  const char* name;
  int frames;
};

// The animation controls of the main window and the dialogs, with their frame counts; stills are 1.
const Expected kPictures[] = {
    {"GGFear", 10},      {"GGLook", 10},    {"GGUp", 9},       {"GGDrown", 15},      {"Fish4", 26},
    {"GGExpl", 9},       {"GGTalk1", 6},    {"GGTalk2", 11},   {"GGRed", 6},         {"GGSmash", 24},
    {"GGBlink", 3},      {"GGLook2", 10},   {"GGFall1", 9},    {"BGUp", 9},          {"BGDrown", 15},
    {"BGExpl", 8},       {"BGCrack", 17},   {"BGVanish", 15},  {"BGLook", 10},       {"BGLook2", 10},
    {"BGBlink", 3},      {"BGFall1", 8},    {"BGFear", 10},    {"BGRed", 6},         {"Player1Image", 1},
    {"Player2Image", 1}, {"GGSmileImg", 1}, {"BGSmileImg", 1}, {"SmileAndWink", 16}, {"ProfileWink", 5},
};

constexpr int kFrameW = 65;
constexpr int kFrameH = 55;
constexpr QRgb kKey = 0xffff00ff;
constexpr int kScales[] = {1, 2};

QImage Load(const char* name, int scale) {
  return QImage(scale == 1 ? QString(":/sprites/%1.png").arg(name)
                           : QString(":/sprites/%1@%2x.png").arg(name).arg(scale));
}

int KeyDistance(QRgb c) {
  return std::abs(qRed(c) - qRed(kKey)) + std::abs(qGreen(c) - qGreen(kKey)) +
         std::abs(qBlue(c) - qBlue(kKey));
}

// Every picture is compiled in, one 65 x 55 frame (130 x 110 at 2x) per animation frame, side by side.
TEST(SpritesTest, EveryPictureHasItsFramesAtFullSize) {
  for (const int scale : kScales) {
    for (const Expected& e : kPictures) {
      SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(scale) + "x");
      const QImage img = Load(e.name, scale);
      ASSERT_FALSE(img.isNull());
      EXPECT_EQ(img.width(), e.frames * kFrameW * scale);
      EXPECT_EQ(img.height(), kFrameH * scale);
    }
  }
}

// The transparent colour comes from the bottom-left pixel, so it must be the key in every frame, and
// no visible pixel may be the key or near it (a soft edge blended into magenta would show as a fringe).
TEST(SpritesTest, KeyColourIsBottomLeftAndUnusedByVisiblePixels) {
  for (const int scale : kScales) {
    const int frameW = kFrameW * scale, frameH = kFrameH * scale;
    for (const Expected& e : kPictures) {
      SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(scale) + "x");
      const QImage img = Load(e.name, scale).convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(img.isNull());
      for (int f = 0; f < e.frames; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(img.pixel(f * frameW, frameH - 1), kKey);
        int visible = 0;
        for (int y = 0; y < frameH; ++y) {
          for (int x = f * frameW; x < (f + 1) * frameW; ++x) {
            const QRgb c = img.pixel(x, y);
            if (c == kKey) continue;
            ++visible;
            ASSERT_GE(KeyDistance(c), 96) << "pixel " << x << "," << y << " is close to the key";
          }
        }
        EXPECT_GT(visible, 20 * scale * scale) << "frame shows (almost) nothing";
      }
    }
  }
}

// The frames of an animation differ from one another, so a strip really moves; only the
// dialog faces and blinks may repeat a frame to hold a pose.
TEST(SpritesTest, AnimationsChangeFromFrameToFrame) {
  for (const int scale : kScales) {
    const int frameW = kFrameW * scale, frameH = kFrameH * scale;
    for (const Expected& e : kPictures) {
      if (e.frames < 2) continue;
      SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(scale) + "x");
      const QImage img = Load(e.name, scale);
      int distinct = 1;
      for (int f = 1; f < e.frames; ++f)
        if (img.copy(f * frameW, 0, frameW, frameH) != img.copy((f - 1) * frameW, 0, frameW, frameH))
          ++distinct;
      EXPECT_GE(distinct, e.frames - 2);
    }
  }
}

QImage Frame(const char* name, int frame, int scale) {
  return Load(name, scale).copy(frame * kFrameW * scale, 0, kFrameW * scale, kFrameH * scale);
}

// The 2x frames show the same picture as the 1x frames, only finer: halved, each frame stays close to
// its 1x twin (a frame from another strip or pose would not).
TEST(SpritesTest, TwinsShowTheSameFrames) {
  for (const Expected& e : kPictures) {
    SCOPED_TRACE(e.name);
    for (int f = 0; f < e.frames; ++f) {
      SCOPED_TRACE(f);
      const QImage small = Frame(e.name, f, 1).convertToFormat(QImage::Format_RGB32);
      const QImage halved = Frame(e.name, f, 2)
                                .scaled(kFrameW, kFrameH, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(QImage::Format_RGB32);
      int same = 0;
      for (int y = 0; y < kFrameH; ++y) {
        for (int x = 0; x < kFrameW; ++x) same += (small.pixel(x, y) == kKey) == (halved.pixel(x, y) == kKey);
      }
      EXPECT_GT(same, kFrameW * kFrameH * 95 / 100) << "the figures' outlines differ";
    }
  }
}

// Where the game switches from one picture to another, both show the same image, so the switch is
// seamless: idle and reaction strips start and end on the portrait, a fall ends where getting up
// begins, and an explosion starts from the scream pose (frame 3 of the fear strip).
TEST(SpritesTest, StripsJoinWhereTheGameSwitchesPictures) {
  struct Seam {
    const char* from;
    int fromFrame;
    const char* to;
    int toFrame;
  };
  const Seam seams[] = {
      {"Player1Image", 0, "GGLook", 0},  {"GGLook", 9, "Player1Image", 0},
      {"Player1Image", 0, "GGLook2", 0}, {"GGLook2", 9, "Player1Image", 0},
      {"Player1Image", 0, "GGBlink", 0}, {"Player1Image", 0, "GGFear", 0},
      {"GGFear", 9, "Player1Image", 0},  {"Player1Image", 0, "GGFall1", 0},
      {"GGFall1", 8, "GGUp", 0},         {"GGUp", 8, "Player1Image", 0},
      {"Player1Image", 0, "GGRed", 0},   {"Player1Image", 0, "GGDrown", 0},
      {"Player1Image", 0, "GGSmash", 0}, {"GGSmash", 23, "Player1Image", 0},
      {"GGTalk1", 5, "Player1Image", 0}, {"GGTalk2", 10, "Player1Image", 0},
      {"Player2Image", 0, "BGLook", 0},  {"BGLook", 9, "Player2Image", 0},
      {"Player2Image", 0, "BGLook2", 0}, {"BGLook2", 9, "Player2Image", 0},
      {"Player2Image", 0, "BGBlink", 0}, {"Player2Image", 0, "BGFear", 0},
      {"BGFear", 9, "Player2Image", 0},  {"Player2Image", 0, "BGFall1", 0},
      {"BGFall1", 7, "BGUp", 0},         {"BGUp", 8, "Player2Image", 0},
      {"Player2Image", 0, "BGRed", 0},   {"Player2Image", 0, "BGDrown", 0},
      {"Player2Image", 0, "BGCrack", 0}, {"Player2Image", 0, "BGVanish", 0},
  };
  for (const int scale : kScales) {
    for (const Seam& s : seams) {
      SCOPED_TRACE(std::string(s.from) + " " + std::to_string(s.fromFrame) + " -> " + s.to + " at " +
                   std::to_string(scale) + "x");
      EXPECT_EQ(Frame(s.from, s.fromFrame, scale), Frame(s.to, s.toFrame, scale));
    }
  }
}

}  // namespace
