#pragma once
// The game's fonts are given by face and pixel height, as its windows were laid out; main maps the faces
// of the game's era to free ones.

#include <QFont>
#include <QString>

namespace brinefall {

QFont PixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);

}  // namespace brinefall
