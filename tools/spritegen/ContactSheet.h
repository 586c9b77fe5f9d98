#pragma once
// Lays a strip out frame by frame, enlarged and numbered, over a plain background standing in for
// the window behind the transparent key, so every action can be checked by eye.

#include <QImage>
#include <QString>

namespace brinefall::spritegen {

QImage ContactSheet(const QString& title, const QImage& strip, int frames);

}  // namespace brinefall::spritegen
