#pragma once
// Every picture of the two characters: the animation strips, the portraits and smiling faces, and the
// two face animations of the player dialogs. Each is painted frame by frame from code.

#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

namespace brinefall::spritegen {

struct StripSpec {
  QString name;
  int frames;
  // Paints frame f onto a transparent 65 x 55 frame.
  std::function<void(QPainter&, int f)> paint;
};

std::vector<StripSpec> CharacterStrips();  // GG's and BG's animations, stills and the dialog faces

// Frames side by side, 65 apart, keyed for colour-key transparency. At `scale` 2 the same frames are
// painted at twice the resolution for high-density screens: 130 x 110 each, 130 apart.
QImage RenderStrip(const StripSpec& recipe, int scale);

}  // namespace brinefall::spritegen
