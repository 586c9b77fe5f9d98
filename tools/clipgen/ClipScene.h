#pragma once
// One technical-notes clip as a scene: the ship's broadside picture under way on a rolling evening sea,
// with a bow wave, a wake and spray, seen by a camera that trails the ship, sways and slowly closes in.
// Frame n is a pure function of n and the picture, so every build renders the same clip.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace brinefall::clipgen {

inline constexpr int kClipWidth = 320;
inline constexpr int kClipHeight = 240;
inline constexpr int kFramesPerSecond = 15;

class ClipScene {
 public:
  // `broadside`: the ship seen from the side, bow to the right, keyed by its bottom-left pixel, its
  // lowest drawn row the waterline. `shipWidth`: how wide the hull is drawn in the clip, in pixels.
  ClipScene(const QImage& broadside, double shipWidth);

  // The frame `index` frames in, kClipWidth x kClipHeight.
  QImage Frame(int index) const;

 private:
  struct Spray {
    double phase, spread, lift, size;
  };

  double ShipX(double t) const;
  void PaintSky(class QPainter& p, double cameraX) const;
  void PaintWaves(QPainter& p, double t, double cameraX, int first, int last) const;
  void PaintWake(QPainter& p, double t) const;
  void PaintShip(QPainter& p, double t) const;
  void PaintSpray(QPainter& p, double t) const;

  QImage ship_;       // cut to the drawn pixels, keyed colour made transparent
  double scale_ = 1;  // picture pixels to world pixels
  std::vector<Spray> spray_;
};

// The picture with its key colour (the bottom-left pixel) made transparent and cut to what is drawn.
QImage CutOut(const QImage& keyed);

}  // namespace brinefall::clipgen
