#include "platform/Pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/Fakes.h"

namespace brinefall {
namespace {

const QRgb kKey = qRgb(255, 0, 255);

// A solid picture with the key colour in its bottom-left pixel.
QImage Solid(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  image.setPixel(0, height - 1, kKey);
  return image;
}

struct PicturesFixture : ::testing::Test {
  QTemporaryDir folder;
  testing::FakeMessageBoxes boxes;

  void SetUp() override { QDir().mkpath(folder.filePath("support")); }
  void Write(const QString& name, const QImage& image) {
    ASSERT_TRUE(image.save(folder.filePath(name), "BMP"));
  }
  PictureLoader Loader(double ratio) { return PictureLoader(folder.path().toStdString(), boxes, ratio); }
};

// The twin sits beside its picture, "@2x" before the extension.
TEST(TwinNameTest, GoesBeforeTheExtension) {
  EXPECT_EQ(TwinName("support/hit.bmp"), "support/hit@2x.bmp");
  EXPECT_EQ(TwinName(":/art/flag11.png"), ":/art/flag11@2x.png");
  EXPECT_EQ(TwinName("/data/a.b/sunset4.bmp"), "/data/a.b/sunset4@2x.bmp");
}

// Above ratio 1 the twin is used when it is exactly twice the size; otherwise, and at ratio 1, the plain
// picture, and a missing or misfit twin is never reported.
TEST_F(PicturesFixture, TwinOnlyAboveOneAndOnlyWhenItFits) {
  Write("support/hit.bmp", Solid(24, 21, qRgb(255, 0, 0)));
  Write("support/hit@2x.bmp", Solid(48, 42, qRgb(0, 255, 0)));
  Write("support/miss.bmp", Solid(24, 21, qRgb(255, 0, 0)));
  Write("support/miss@2x.bmp", Solid(48, 41, qRgb(0, 255, 0)));
  Write("support/sunk.bmp", Solid(34, 15, qRgb(255, 0, 0)));
  struct Case {
    const char* file;
    double ratio;
    int pixelWidth;
    QRgb colour;
  };
  for (const Case& c :
       {Case{"support/hit.bmp", 1, 24, qRgb(255, 0, 0)}, Case{"support/hit.bmp", 2, 48, qRgb(0, 255, 0)},
        Case{"support/miss.bmp", 2, 24, qRgb(255, 0, 0)}, Case{"support/sunk.bmp", 2, 34, qRgb(255, 0, 0)},
        Case{"support/hit.bmp", 3, 72, qRgb(0, 255, 0)}}) {
    const QImage picture = Loader(c.ratio).Load(c.file);
    EXPECT_EQ(picture.width(), c.pixelWidth) << c.file << " at " << c.ratio;
    EXPECT_EQ(picture.pixel(picture.width() / 2, 1), c.colour) << c.file << " at " << c.ratio;
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// A missing plain picture is reported as before, even with its twin present, and comes back empty.
TEST_F(PicturesFixture, MissingPlainPictureIsReportedWhateverTheTwin) {
  Write("support/show@2x.bmp", Solid(48, 42, qRgb(0, 255, 0)));
  PictureLoader loader = Loader(2);
  EXPECT_TRUE(loader.LoadTransparent("support/show.bmp").isNull());
  EXPECT_TRUE(loader.Load("support/show.bmp").isNull());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0], "error: Cannot load the picture " +
                                folder.filePath("support/show.bmp").toStdString() +
                                ": the file does not exist.");
}

// Whatever the ratio, a picture keeps the plain picture's size in the window's units; at a fractional
// ratio the twin is scaled down to the screen's pixels, and the key is taken out before scaling.
TEST_F(PicturesFixture, EveryRatioKeepsTheSizeInUnits) {
  Write("support/hit2.bmp", Solid(46, 45, qRgb(200, 100, 0)));
  Write("support/hit2@2x.bmp", Solid(92, 90, qRgb(200, 100, 0)));
  for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    const QImage picture = Loader(ratio).LoadTransparent("support/hit2.bmp");
    EXPECT_EQ(LogicalSize(picture), QSize(46, 45)) << ratio;
    EXPECT_EQ(picture.devicePixelRatio(), ratio) << ratio;
    EXPECT_EQ(picture.width(), qRound(46 * ratio)) << ratio;
    // The corner fades out rather than taking on the key's colour.
    const QRgb corner = picture.pixel(0, picture.height() - 1);
    EXPECT_LT(qAlpha(corner), 255) << ratio;
    if (qAlpha(corner) > 0) {
      EXPECT_LT(picture.pixelColor(0, picture.height() - 1).blue(), 30) << ratio;
    }
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), qRgb(200, 100, 0)) << ratio;
  }
}

// A picture without a twin is left at its own pixels, to be stretched where it is drawn.
TEST(AtRatioTest, PlainPictureStaysAsItIs) {
  const QImage plain = Solid(10, 10, qRgb(1, 2, 3));
  EXPECT_EQ(AtRatio(plain, 1.5).size(), QSize(10, 10));
  EXPECT_EQ(AtRatio(plain, 1.5).devicePixelRatio(), 1);
}

}  // namespace
}  // namespace brinefall
