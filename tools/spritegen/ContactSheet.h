#pragma once
// Lays a strip out frame by frame, enlarged and numbered, over a plain background standing in for
// the window behind the transparent key, so every action can be checked by eye.

#include <QImage>
#include <QString>
#include <vector>

namespace brinefall::spritegen {

// `scale` is the strip's: 1, or 2 for frames of twice the resolution.
QImage ContactSheet(const QString& title, const QImage& strip, int frames, int scale);

// Every strip at its real size, one per row under its name: how the cast looks in the game.
struct NamedStrip {
  QString name;
  QImage strip;
};
QImage Overview(const std::vector<NamedStrip>& strips, int scale);

}  // namespace brinefall::spritegen
