#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const QRgb kKey = qRgb(255, 0, 255);

QString Support(const std::string& name) {
  const char* dir = std::getenv("BRINEFALL_DATA_DIR");
  return QString::fromUtf8(dir ? dir : BRINEFALL_BUILD_DATA_DIR) + "/support/" + QString::fromStdString(name);
}

struct Picture {
  std::string name;
  int width, height;
  bool transparent;
};

std::vector<Picture> SupportPictures() {
  std::vector<Picture> pictures = {
      {"sunset4.bmp", 640, 370, false}, {"world1.bmp", 640, 480, false}, {"hit.bmp", 24, 21, true},
      {"miss.bmp", 24, 21, true},       {"show.bmp", 24, 21, true},      {"hit2.bmp", 46, 46, true},
      {"miss2.bmp", 26, 14, true},      {"sunk.bmp", 34, 15, true},
  };
  for (int n = 1; n <= 5; ++n) pictures.push_back({"ex" + std::to_string(n) + ".bmp", 88, 64, true});
  const std::string letters = "CBRSD";
  const int lengths[] = {5, 4, 3, 3, 2};
  const int broadside[][2] = {{287, 269}, {222, 213}, {168, 163}, {174, 174}, {117, 111}};
  for (int kind = 0; kind < 5; ++kind) {
    const std::string letter(1, letters[kind]);
    pictures.push_back({letter + "pl.bmp", 40 * lengths[kind], 35, false});
    pictures.push_back({letter + "plv.bmp", 40, 35 * lengths[kind], false});
    pictures.push_back({letter + "h.bmp", broadside[kind][0], broadside[kind][1], true});
    for (int column = 0; column < 10; ++column) {
      pictures.push_back({letter + std::to_string(column) + "v.bmp", 128, 128, true});
    }
  }
  return pictures;
}

double DistanceToKey(QRgb c) {
  const int dr = qRed(c) - 255, dg = qGreen(c), db = qBlue(c) - 255;
  return std::sqrt(static_cast<double>(dr * dr + dg * dg + db * db));
}

// Every picture beside the program exists, is a BMP of its chosen size, and a transparent one has the key
// in its bottom-left pixel, some visible pixels, and no visible pixel anywhere near the key (an edge
// blended into the key would show as a magenta fringe).
TEST(SupportPicturesTest, ExistWithTheirSizesAndCleanKeyColour) {
  for (const Picture& p : SupportPictures()) {
    SCOPED_TRACE(p.name);
    QImage image(Support(p.name), "BMP");
    ASSERT_FALSE(image.isNull()) << "missing or unreadable";
    EXPECT_EQ(image.width(), p.width);
    EXPECT_EQ(image.height(), p.height);
    image = image.convertToFormat(QImage::Format_RGB32);
    int keyed = 0, visible = 0, fringe = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y) | 0xff000000u;
        if (c == kKey) {
          ++keyed;
        } else {
          ++visible;
          if (DistanceToKey(c) < 90) ++fringe;
        }
      }
    }
    if (p.transparent) {
      EXPECT_EQ(image.pixel(0, image.height() - 1) | 0xff000000u, kKey);
      EXPECT_GT(keyed, 0);
      EXPECT_GT(visible, image.width() * image.height() / 50);
    } else {
      EXPECT_EQ(keyed, 0);
    }
    EXPECT_EQ(fringe, 0);
  }
}

bool RowIsKey(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x) {
    if ((image.pixel(x, y) | 0xff000000u) != kKey) return false;
  }
  return true;
}

bool ColumnIsKey(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y) {
    if ((image.pixel(x, y) | 0xff000000u) != kKey) return false;
  }
  return true;
}

// The table stretches a broadside picture so that its waterline lands on the row's near edge: nothing may
// be drawn below the waterline.
TEST(SupportPicturesTest, BroadsideShipsStandOnTheirWaterline) {
  const std::pair<const char*, int> waterlines[] = {
      {"Ch.bmp", 69}, {"Bh.bmp", 81}, {"Rh.bmp", 67}, {"Sh.bmp", 55}, {"Dh.bmp", 45}};
  for (const auto& [name, waterline] : waterlines) {
    SCOPED_TRACE(name);
    const QImage image = QImage(Support(name), "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_FALSE(RowIsKey(image, waterline - 2));
    for (int y = waterline + 3; y < image.height(); ++y) ASSERT_TRUE(RowIsKey(image, y)) << "row " << y;
  }
}

// A receding ship is never cut by its picture's edges: the outermost rows and columns stay transparent.
TEST(SupportPicturesTest, RecedingShipsAreNotCut) {
  for (const char letter : std::string("CBRSD")) {
    for (int column = 0; column < 10; ++column) {
      const std::string name = std::string(1, letter) + std::to_string(column) + "v.bmp";
      SCOPED_TRACE(name);
      const QImage image = QImage(Support(name), "BMP").convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(image.isNull());
      EXPECT_TRUE(RowIsKey(image, 0));
      EXPECT_TRUE(RowIsKey(image, image.height() - 1));
      EXPECT_TRUE(ColumnIsKey(image, 0));
      EXPECT_TRUE(ColumnIsKey(image, image.width() - 1));
    }
  }
}

// The drag pictures are drawn opaque over the placement grid, so they carry its maroon lines on their left
// column, top row and every inner cell boundary.
TEST(SupportPicturesTest, DragPicturesCarryTheGridLines) {
  const QRgb maroon = qRgb(128, 0, 0);
  for (const char letter : std::string("CBRSD")) {
    for (const bool vertical : {false, true}) {
      const std::string name = std::string(1, letter) + (vertical ? "plv.bmp" : "pl.bmp");
      SCOPED_TRACE(name);
      const QImage image = QImage(Support(name), "BMP").convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(image.isNull());
      auto maroonAt = [&](int x, int y) { return (image.pixel(x, y) | 0xff000000u) == maroon; };
      for (int y = 0; y < image.height(); ++y) ASSERT_TRUE(maroonAt(0, y)) << "left column, y " << y;
      for (int x = 0; x < image.width(); ++x) ASSERT_TRUE(maroonAt(x, 0)) << "top row, x " << x;
      // Inner boundaries show where the ship leaves them free: at their two ends.
      if (vertical) {
        for (int y = 35; y < image.height(); y += 35) {
          EXPECT_TRUE(maroonAt(1, y) && maroonAt(image.width() - 1, y)) << "boundary y " << y;
        }
      } else {
        for (int x = 40; x < image.width(); x += 40) {
          EXPECT_TRUE(maroonAt(x, 1) && maroonAt(x, image.height() - 1)) << "boundary x " << x;
        }
      }
    }
  }
}

// The pictures compiled into the program are all there, each at the size its window expects.
TEST(ResourcePicturesTest, ExistWithTheirSizes) {
  struct Resource {
    QString path;
    int width, height;
  };
  std::vector<Resource> resources = {
      {":/art/palette/C.png", 150, 30},    {":/art/palette/B.png", 120, 30},
      {":/art/palette/R.png", 90, 30},     {":/art/palette/S.png", 90, 30},
      {":/art/palette/D.png", 60, 30},     {":/art/NewBtn.png", 24, 24},
      {":/art/ProfileBtn.png", 24, 24},    {":/art/HelpBtn.png", 24, 24},
      {":/art/ExitBtn.png", 24, 24},       {":/art/buttons/remove.png", 16, 16},
      {":/art/buttons/erase.png", 16, 16}, {":/art/highscores.png", 393, 72},
      {":/art/SoundDlgImage.png", 41, 41}, {":/art/fire.png", 31, 31},
      {":/art/icon.png", 256, 256},
  };
  for (int i = 0; i < 12; ++i) resources.push_back({QString(":/art/flag%1.png").arg(i), 130, 65});
  for (int size : {16, 32, 48, 64, 128, 256})
    resources.push_back({QString(":/art/icon_%1.png").arg(size), size, size});
  for (const Resource& r : resources) {
    SCOPED_TRACE(r.path.toStdString());
    const QImage image(r.path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), r.width);
    EXPECT_EQ(image.height(), r.height);
  }
  QFile svg(":/art/icon.svg");
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
}

// The FIRE cursor's hot spot is its centre pixel: the crosshair's middle is drawn there, its corners clear.
TEST(ResourcePicturesTest, FireCursorIsCentred) {
  const QImage cursor = QImage(":/art/fire.png").convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(cursor.isNull());
  EXPECT_GT(qAlpha(cursor.pixel(cursor.width() / 2, cursor.height() / 2)), 128);
  EXPECT_EQ(qAlpha(cursor.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(cursor.pixel(cursor.width() - 1, cursor.height() - 1)), 0);
}

}  // namespace
