/*
 * Composes preview images from finished strips, in which the frames stand side by side, each
 * kFrameW by kFrameH times the scale. Both functions first swap the key colour for a window-like
 * blue through OnWindowColour. ContactSheet cuts a strip into enlarged cells, eight to a row,
 * while Overview stacks whole strips unscaled.
 */
#include "ContactSheet.h"

#include <QPainter>
#include <algorithm>

#include "Character.h"
#include "Palette.h"

namespace brinefall::spritegen {
namespace {
constexpr int kZoom = 3;
constexpr int kPerRow = 8;
constexpr int kGap = 14;
constexpr int kTitle = 22;
const QColor kBehind{96, 140, 200};  // stands in for the window colour behind the characters

QImage OnWindowColour(QImage frame) {
  // The loop below reads each pixel as a 32-bit QRgb, so other formats must be converted first.
  // Alpha is masked out of the comparison, and only exact matches of the key are replaced.
  frame = frame.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < frame.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
    for (int x = 0; x < frame.width(); ++x)
      if ((line[x] & 0xffffff) == (kKey.rgb() & 0xffffff)) line[x] = kBehind.rgb();
  }
  return frame;
}

}  // namespace

QImage ContactSheet(const QString& title, const QImage& strip, int frames, int scale) {
  const int frameW = kFrameW * scale, frameH = kFrameH * scale;
  const int cols = std::min(frames, kPerRow);
  // Rounds up, so a part-filled last row still gets space: 17 frames need (17 + 7) / 8 = 3 rows.
  const int rows = (frames + kPerRow - 1) / kPerRow;
  const int cellW = frameW * kZoom + kGap;
  // The extra 12 holds the frame number above each picture; the drawing offset y + 12 below must
  // agree with it.
  const int cellH = frameH * kZoom + kGap + 12;
  QImage sheet(cols * cellW + kGap, rows * cellH + kTitle + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(236, 236, 232));
  QPainter p(&sheet);
  p.setPen(Qt::black);
  p.drawText(QRect(kGap, 2, sheet.width(), kTitle), Qt::AlignVCenter, title);
  for (int f = 0; f < frames; ++f) {
    const QImage frame = OnWindowColour(strip.copy(f * frameW, 0, frameW, frameH));
    const int x = kGap + (f % kPerRow) * cellW;
    const int y = kTitle + (f / kPerRow) * cellH;
    p.drawText(QRect(x, y, 60, 12), Qt::AlignLeft, QString::number(f));
    p.drawImage(QRect(x, y + 12, frameW * kZoom, frameH * kZoom), frame);
  }
  return sheet;
}

QImage Overview(const std::vector<NamedStrip>& strips, int scale) {
  constexpr int kLabel = 90;
  const int frameH = kFrameH * scale;
  const int rowH = frameH + 6;
  // The widest strip sets the sheet's width; with no strips it stays 0 and the sheet is just label
  // column and margin.
  int width = 0;
  for (const NamedStrip& s : strips) width = std::max(width, s.strip.width());
  QImage sheet(kLabel + width + kGap, int(strips.size()) * rowH + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(236, 236, 232));
  QPainter p(&sheet);
  p.setPen(Qt::black);
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const int y = kGap / 2 + int(i) * rowH;
    p.drawText(QRect(6, y, kLabel - 8, frameH), Qt::AlignVCenter, strips[i].name);
    p.drawImage(kLabel, y, OnWindowColour(strips[i].strip));
  }
  return sheet;
}

}  // namespace brinefall::spritegen
