// The damage gauge on a screen of device pixel ratio 2: an empty gauge and a full one are each one piece
// of colour, with no line along the radius where the slice would begin and end.
#include "reference/PieGauge.h"

#include <QImage>

#include <gtest/gtest.h>

namespace brinefall {
namespace {

// Set before the test program's application object is made, which reads it once.
const bool kScreenAtRatio2 = qputenv("QT_SCALE_FACTOR", "2");

TEST(PieGaugeTest, EmptyAndFullGaugesHaveNoSeamAtRatio2) {
  ASSERT_TRUE(kScreenAtRatio2);
  struct Case {
    int percent;
    QColor fill;
  };
  for (const Case& c : {Case{0, Qt::white}, Case{100, Qt::red}}) {
    SCOPED_TRACE(c.percent);
    PieGauge gauge;
    gauge.resize(90, 90);
    gauge.SetRange(0, 100);
    gauge.SetForeColor(Qt::red);
    gauge.SetProgress(c.percent);
    const QImage shown = gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.width(), 180);
    // The radius up to twelve o'clock, in the screen's pixels, from inside the outline down to above
    // the percentage in the middle, and the pixel columns either side of it.
    int seamPixels = 0;
    for (int y = 6; y < 60; ++y) {
      for (int x = 86; x <= 93; ++x) seamPixels += shown.pixel(x, y) != c.fill.rgb();
    }
    EXPECT_EQ(seamPixels, 0);
  }
}

}  // namespace
}  // namespace brinefall
