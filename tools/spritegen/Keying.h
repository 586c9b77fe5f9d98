#pragma once
// Turns a frame painted with soft edges on transparency into a picture for the game's colour-key
// transparency: nearly clear pixels become the key colour, the rest become opaque with their soft
// edge faded into the outline ink instead of into the key, and nothing visible lands near the key.

#include <QImage>

namespace brinefall::spritegen {

QImage KeyFrame(const QImage& painted);

// True when a visible colour is far enough from the key that no tolerance or scaling confuses them.
bool FarFromKey(QRgb c);

}  // namespace brinefall::spritegen
