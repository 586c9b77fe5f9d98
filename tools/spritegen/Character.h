#pragma once
// Draws the two characters in a 65 x 55 frame from a Pose: GG, the player's young officer (white cap,
// gold badge), and BG, the computer's admiral (dark braided cap, eye patch, stubble, moustache).

#include <QPainter>
#include <QTransform>

#include "Pose.h"

namespace brinefall::spritegen {

enum class Who { GG, BG };

inline constexpr int kFrameW = 65;
inline constexpr int kFrameH = 55;

void DrawCharacter(QPainter& p, Who who, const Pose& pose);

// Maps head coordinates (origin at the centre of the face, y down) to frame coordinates, so props
// that belong to the head (sweat, steam, stars, cracks) move with it.
QTransform HeadTransform(const Pose& pose);

// The cap alone, as if on a head whose face centre is at `face`: for a cap that floats away.
void DrawCap(QPainter& p, Who who, QPointF face, double tiltDegrees);

}  // namespace brinefall::spritegen
