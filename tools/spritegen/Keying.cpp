/*
 * Rebuilds a painted frame pixel by pixel as an opaque image: faint pixels take the key colour,
 * and the others are laid over ink and then shifted until FarFromKey accepts them.
 */
#include "Keying.h"

#include <cstdlib>

#include "Palette.h"

namespace brinefall::spritegen {
namespace {
constexpr int kClearBelow = 100;  // alpha under which a pixel counts as background
constexpr int kMinKeyDistance = 96;

int KeyDistance(QRgb c) {
  return std::abs(qRed(c) - kKey.red()) + std::abs(qGreen(c) - kKey.green()) +
         std::abs(qBlue(c) - kKey.blue());
}
}  // namespace

// KeyFrame loops until this holds. Pure key magenta becomes (191, 40, 191) after one push, which
// is 168 away and passes.
bool FarFromKey(QRgb c) {
  return KeyDistance(c) >= kMinKeyDistance;
}

QImage KeyFrame(const QImage& painted) {
  const QImage src = painted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage out(src.size(), QImage::Format_RGB32);
  const QRgb ink = kInk.rgb();
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(in[x]);
      if (a < kClearBelow) {
        o[x] = kKey.rgb();
        continue;
      }
      const int rest = 255 - a;
      // Premultiplied channels already carry their alpha, so just the ink needs weighting: at
      // alpha 155, ink red 28 adds 28 * 100 / 255 = 10.
      QRgb c = qRgb(qRed(in[x]) + qRed(ink) * rest / 255, qGreen(in[x]) + qGreen(ink) * rest / 255,
                    qBlue(in[x]) + qBlue(ink) * rest / 255);
      // Push anything magenta-like towards green, which no key test can mistake.
      while (!FarFromKey(c)) c = qRgb(qRed(c) * 3 / 4, std::min(255, qGreen(c) + 40), qBlue(c) * 3 / 4);
      o[x] = c;
    }
  }
  return out;
}

}  // namespace brinefall::spritegen
