#pragma once
// Lays a strip out frame by frame, enlarged and numbered, over a plain background standing in for
// the window behind the transparent key, so every action can be checked by eye.

#include <QImage>
#include <QString>
#include <vector>

namespace brinefall::spritegen {

QImage ContactSheet(const QString& title, const QImage& strip, int frames);

// Every strip at its real size, one per row under its name: how the cast looks in the game.
struct NamedStrip {
  QString name;
  QImage strip;
};
QImage Overview(const std::vector<NamedStrip>& strips);

}  // namespace brinefall::spritegen
