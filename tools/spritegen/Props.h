#pragma once
// The things the characters meet in their strips: sea water and bubbles, the fish, the anvil, dizzy
// stars, steam, sweat, sparkles, the explosion and its smoke, and cracks. All in frame coordinates
// unless the painter carries a head transform.

#include <QPainter>
#include <QPointF>
#include <QTransform>

namespace brinefall::spritegen {

// Sea from the surface at y = level down to the frame's bottom; the bottom corners are rounded so the
// frame's corner pixels stay background.
// A translucent pass over something drawn on an opaque pass shows it under the surface.
void DrawWater(QPainter& p, double level, double phase, int alpha = 255);
void DrawBubble(QPainter& p, QPointF c, double r);
// A comic fish; facing -1 swims left, +1 right. wag moves the tail, mouth opens it, eye 0 winks.
void DrawFish(QPainter& p, QPointF c, double facing, double wag, double mouth, double eye,
              double scale = 1.0);
void DrawStars(QPainter& p, QPointF c, double rx, double ry, double phase, int count);
void DrawStar(QPainter& p, QPointF c, double r, double turn);
void DrawSteam(QPainter& p, QPointF c, double size, double drift);
void DrawSweat(QPainter& p, QPointF c, double size);
void DrawAnvil(QPainter& p, QPointF bottomCentre);
void DrawFireball(QPainter& p, QPointF c, double radius, double heat);
void DrawSmoke(QPainter& p, QPointF c, double radius, double shade = 0.0);
void DrawSparkle(QPainter& p, QPointF c, double size);
// Cracks across a face in head coordinates; grow 0..1.
void DrawCracks(QPainter& p, double grow, double width = 1.0);
// A hand shading the eyes, raised from below the frame (0) to the brow (1).
void DrawLookoutHand(QPainter& p, const QTransform& head, double raise);
// A brass spyglass held to BG's eye, raised from below (0) to the eye (1), swung by sweep degrees.
void DrawSpyglass(QPainter& p, const QTransform& head, double raise, double sweep);
void DrawSplash(QPainter& p, QPointF c, double width, double height);

}  // namespace brinefall::spritegen
