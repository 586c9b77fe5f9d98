/*
 * Paints the props as small vector shapes straight onto the painter it is given, placing them by
 * the coordinates passed in or, for the hand and the spyglass, by a head transform. Motion comes
 * from the caller, which passes a new phase, level, raise or grow for each frame, as nothing is
 * remembered between calls. Functions that move or clip the painter put that back before
 * returning, but pen and brush can stay changed, so each function sets what it needs before it
 * draws.
 */
#include "Props.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Character.h"
#include "Palette.h"

namespace brinefall::spritegen {
namespace {
QPen Ink(double w = 1.0) {
  return QPen(kInk, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
constexpr double kPi = std::numbers::pi;
}  // namespace

void DrawWater(QPainter& p, double level, double phase, int alpha) {
  if (level >= kFrameH) return;
  QPainterPath frame;
  // The rectangle starts 20 above the frame, so its upper rounded corners fall outside and just
  // the bottom ones cut into the sea.
  frame.addRoundedRect(QRectF(0, -20, kFrameW, kFrameH + 20), 4, 4);
  QPainterPath sea;
  sea.moveTo(0, kFrameH + 1);
  for (int i = 0; i <= kFrameW; ++i) {
    // Two sine waves running in opposite directions keep the surface from looking like one sliding
    // curve; together they stray at most 1.9 from level.
    const double y = level + 1.3 * std::sin(i * 0.42 + phase) + 0.6 * std::sin(i * 0.9 - phase * 1.7);
    sea.lineTo(i, y);
  }
  sea.lineTo(kFrameW, kFrameH + 1);
  sea.closeSubpath();
  sea = sea.intersected(frame);
  QLinearGradient g(0, level, 0, kFrameH);
  QColor top = kWaterTop, deep = kWaterDeep;
  // Alpha affects the fill alone. The foam outline and the ripples stay opaque even in a
  // translucent pass.
  top.setAlpha(alpha);
  deep.setAlpha(alpha);
  g.setColorAt(0, top);
  g.setColorAt(1, deep);
  p.setPen(QPen(kFoam, 1.2));
  p.setBrush(g);
  p.drawPath(sea);
  // Light ripples below the surface.
  p.setPen(QPen(QColor(170, 224, 250), 0.8));
  for (int i = 0; i < 4; ++i) {
    const double y = level + 6 + i * 7;
    if (y > kFrameH - 3) break;
    // Ripples move 6 pixels per unit of phase and wrap from 5 past the right edge to 5 before the
    // left, so they enter and leave out of sight.
    const double x = std::fmod(i * 23 + phase * 6, kFrameW + 10) - 5;
    p.drawLine(QPointF(x, y), QPointF(x + 7, y));
  }
}

void DrawBubble(QPainter& p, QPointF c, double r) {
  p.setPen(QPen(kFoam, 0.8));
  p.setBrush(QColor(150, 210, 245));
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(kFoam);
  p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3);
}

void DrawFish(QPainter& p, QPointF c, double facing, double wag, double mouth, double eye, double scale) {
  p.save();
  p.translate(c);
  // The fish is built with its nose at x = 11, so a negative facing mirrors it to swim left.
  p.scale(facing * scale, scale);
  p.setPen(Ink());
  // Tail
  QPainterPath tail;
  tail.moveTo(-9, 0);
  // Both tail tips shift by wag * 2 while the root at (-9, 0) stays fixed, which makes the tail
  // swing from the body.
  tail.lineTo(-16, -6 + wag * 2);
  tail.quadTo(-14, wag, -16, 6 + wag * 2);
  tail.closeSubpath();
  p.setBrush(kFishFin);
  p.drawPath(tail);
  // Dorsal fin
  QPainterPath fin;
  fin.moveTo(-5, -6);
  fin.quadTo(-1, -12, 4, -6.5);
  fin.closeSubpath();
  p.drawPath(fin);
  // Body
  QPainterPath body;
  body.moveTo(11, 0);
  body.cubicTo(10, -8, -6, -9, -10, 0);
  body.cubicTo(-6, 9, 10, 8, 11, 0);
  p.setBrush(kFish);
  p.drawPath(body);
  // The inner save confines the clip to the belly and scales; without the matching restore the
  // side fin and the lips would be cut off at the body's edge.
  p.save();
  p.setClipPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(kFishBelly);
  p.drawEllipse(QPointF(1, 5.5), 9, 3.5);
  p.setPen(QPen(kFishFin, 1.0));
  // Qt counts arc angles in sixteenths of a degree, so each scale line runs from -60 to +60
  // degrees and bulges towards the nose.
  for (double x : {-3.0, 0.5}) p.drawArc(QRectF(x - 3, -6, 6, 12), -60 * 16, 120 * 16);
  p.restore();
  // Side fin
  p.setPen(Ink(0.8));
  p.setBrush(kFishFin);
  p.drawEllipse(QPointF(-1 - wag * 0.5, 2.5), 2.6, 1.5);
  // Eye
  if (eye > 0.2) {
    p.setBrush(kEyeWhite);
    p.drawEllipse(QPointF(5, -2.2), 2.8, 2.8 * eye);
    p.setPen(Qt::NoPen);
    p.setBrush(kPupil);
    p.drawEllipse(QPointF(5.8, -2.0), 1.3, 1.3 * eye);
  } else {
    p.setPen(Ink(1.0));
    p.drawArc(QRectF(2.4, -4.4, 5.2, 4), 200 * 16, 140 * 16);
  }
  // Lips
  p.setPen(Ink(0.8));
  p.setBrush(QColor(240, 80, 70));
  p.drawEllipse(QPointF(10.6, 1.6), 1.4 + mouth * 0.6, 0.9 + mouth * 1.4);
  p.restore();
}

void DrawStar(QPainter& p, QPointF c, double r, double turn) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart alternate between the outer and inner radius. Subtracting a
    // quarter turn puts the first point straight up when turn is 0.
    const double a = turn + i * kPi / 5 - kPi / 2;
    const double rr = (i % 2 == 0) ? r : r * 0.45;
    star << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
  }
  p.setPen(QPen(kGoldDark, 0.8));
  p.setBrush(kStar);
  p.drawPolygon(star);
}

void DrawStars(QPainter& p, QPointF c, double rx, double ry, double phase, int count) {
  for (int i = 0; i < count; ++i) {
    const double a = phase + i * 2 * kPi / count;
    // The size follows the height on the ellipse, from 2.0 at the top to 3.2 at the bottom, so the
    // lower stars seem nearer. A count of 0 draws nothing.
    DrawStar(p, c + QPointF(std::cos(a) * rx, std::sin(a) * ry), 2.6 + 0.6 * std::sin(a), a);
  }
}

void DrawSteam(QPainter& p, QPointF c, double size, double drift) {
  p.setPen(QPen(QColor(190, 196, 206), 0.8));
  p.setBrush(kSteam);
  for (int i = 0; i < 3; ++i) {
    const double k = i / 2.0;
    // The three puffs grow from 0.6 to 1.0 of size while they rise and drift sideways, with the
    // largest farthest from the source.
    p.drawEllipse(c + QPointF(drift * k * 4, -k * size * 2.2), size * (0.6 + 0.4 * k),
                  size * (0.6 + 0.4 * k));
  }
}

void DrawSweat(QPainter& p, QPointF c, double size) {
  QPainterPath drop;
  drop.moveTo(c + QPointF(0, -size * 1.6));
  drop.cubicTo(c + QPointF(size * 0.3, -size * 0.6), c + QPointF(size, 0), c + QPointF(0, size));
  drop.cubicTo(c + QPointF(-size, 0), c + QPointF(-size * 0.3, -size * 0.6), c + QPointF(0, -size * 1.6));
  p.setPen(QPen(QColor(30, 80, 160), 0.9));
  p.setBrush(kSweat);
  p.drawPath(drop);
  p.setPen(Qt::NoPen);
  p.setBrush(kFoam);
  p.drawEllipse(c + QPointF(-size * 0.3, -size * 0.1), size * 0.25, size * 0.35);
}

void DrawAnvil(QPainter& p, QPointF bottom) {
  p.save();
  p.translate(bottom);
  // Scaling about the bottom centre leaves the base on the given point, so callers can place it by
  // where it lands. Pen widths scale too: 0.8 becomes 1.08.
  p.scale(1.35, 1.35);
  const QPointF b(0, 0);
  p.setPen(Ink(0.8));
  QPainterPath a;
  a.moveTo(b + QPointF(-9, 0));
  a.lineTo(b + QPointF(9, 0));
  a.lineTo(b + QPointF(7, -3));
  a.lineTo(b + QPointF(4, -4));
  a.lineTo(b + QPointF(4, -8));
  a.lineTo(b + QPointF(13, -9));
  a.lineTo(b + QPointF(16, -13));
  a.lineTo(b + QPointF(-9, -13));
  a.quadTo(b + QPointF(-17, -12), b + QPointF(-20, -9.5));
  a.quadTo(b + QPointF(-12, -9), b + QPointF(-5, -8));
  a.lineTo(b + QPointF(-5, -4));
  a.lineTo(b + QPointF(-8, -3));
  a.closeSubpath();
  p.setBrush(kAnvil);
  p.drawPath(a);
  p.setPen(QPen(kAnvilLight, 1.0));
  p.drawLine(b + QPointF(-8, -11.8), b + QPointF(14, -11.8));
  p.restore();
}

void DrawFireball(QPainter& p, QPointF c, double radius, double heat) {
  QPolygonF burst;
  for (int i = 0; i < 18; ++i) {
    const double a = i * kPi / 9;
    const double r = (i % 2 == 0) ? radius : radius * 0.68;
    burst << c + QPointF(std::cos(a) * r, std::sin(a) * r);
  }
  QRadialGradient g(c, radius);
  g.setColorAt(0, kFireCore);
  // The middle colour sits at 0.35 of the radius for heat 1 and moves out to 0.65 for heat 0, so
  // the pale core spreads as heat falls.
  g.setColorAt(0.35 + 0.3 * (1 - heat), kFireMid);
  g.setColorAt(1, kFireOuter);
  p.setPen(QPen(QColor(170, 40, 16), 1.0));
  p.setBrush(g);
  p.drawPolygon(burst);
}

void DrawSmoke(QPainter& p, QPointF c, double radius, double shade) {
  // QColor::darker takes a percentage where 100 changes nothing; shade 0.5 gives 130, which
  // divides the brightness by 1.3.
  const QColor fill = kSmoke.darker(100 + int(60 * shade));
  p.setPen(QPen(fill.darker(140), 0.8));
  p.setBrush(fill);
  const QPointF lobes[] = {{0, 0}, {-0.6, 0.25}, {0.6, 0.2}, {-0.3, -0.4}, {0.35, -0.35}};
  for (const QPointF& l : lobes) p.drawEllipse(c + l * radius, radius * 0.55, radius * 0.5);
}

void DrawSparkle(QPainter& p, QPointF c, double size) {
  QPainterPath s;
  s.moveTo(c + QPointF(0, -size));
  // Using the centre as the control point of each curve pulls the sides inwards and leaves four
  // sharp points.
  s.quadTo(c, c + QPointF(size, 0));
  s.quadTo(c, c + QPointF(0, size));
  s.quadTo(c, c + QPointF(-size, 0));
  s.quadTo(c, c + QPointF(0, -size));
  p.setPen(QPen(kGold, 0.7));
  p.setBrush(kSparkle);
  p.drawPath(s);
}

void DrawCracks(QPainter& p, double grow, double width) {
  // Each crack is a zigzag from the top of the face outwards; grow reveals them in turn.
  static const std::vector<std::vector<QPointF>> cracks = {
      {{1, -12}, {-1, -8}, {2, -5}, {0, -1}, {3, 2}, {1, 6}, {4, 10}, {2, 14}},
      {{-1, -8}, {-5, -7}, {-7, -3}, {-11, -1}, {-13, 3}},
      {{2, -5}, {6, -6}, {9, -4}, {12, -5}},
      {{0, -1}, {-4, 3}, {-6, 7}, {-10, 9}},
      {{3, 2}, {7, 4}, {9, 8}, {11, 11}},
      {{1, 6}, {-2, 10}, {-3, 14}},
  };
  for (std::size_t k = 0; k < cracks.size(); ++k) {
    // The later cracks branch from points 1 to 5 of the first one. By the time branch k starts,
    // the first has covered 2.4 * k segments or is complete, so no branch hangs loose. The sixth
    // ends at 0.6 + 0.35 = 0.95, before grow reaches 1.
    const double start = k * 0.12;
    const double t = std::clamp((grow - start) / 0.35, 0.0, 1.0);
    if (t <= 0) continue;
    const auto& pts = cracks[k];
    // Length is counted in segments, whatever their size in pixels. For the first crack, grow
    // 0.175 gives t = 0.5 and len = 3.5: three whole segments and half of the fourth.
    const double len = t * (pts.size() - 1);
    QPainterPath path;
    path.moveTo(pts[0]);
    for (std::size_t i = 1; i < pts.size() && i - 1 < len; ++i) {
      const double seg = std::min(1.0, len - (i - 1));
      path.lineTo(pts[i - 1] + (pts[i] - pts[i - 1]) * seg);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 246, 230), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The light copy goes down first and slightly offset, so it shows as a lit edge beside the
    // dark line.
    p.drawPath(path.translated(0.5 + width * 0.3, 0.6));
    p.setPen(QPen(kCrack, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  }
}

void DrawLookoutHand(QPainter& p, const QTransform& head, double raise) {
  const QPointF elbow(kFrameW + 2, kFrameH + 6);
  const QPointF brow = head.map(QPointF(7, -8));
  // The hand travels in a straight line from the fixed elbow to the brow, so raise 0.5 puts it
  // halfway even if the head is moving.
  const QPointF hand = elbow + (brow - elbow) * raise;
  // A 9 wide ink line under a 7 wide sleeve line leaves an outline of 1 on each side. The hand and
  // cuff come later and cover the end of the arm.
  QPen sleeveInk(kInk, 9, Qt::SolidLine, Qt::RoundCap);
  p.setPen(sleeveInk);
  p.drawLine(elbow, hand + QPointF(4, 4));
  p.setPen(QPen(kJacketGG, 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(elbow, hand + QPointF(4, 4));
  p.save();
  p.translate(hand);
  p.rotate(-12);
  p.setPen(Ink(0.9));
  p.setBrush(kSkinGG);
  p.drawRoundedRect(QRectF(-8, -2.8, 14, 5.6), 2.6, 2.6);
  p.setPen(QPen(kSkinGG.darker(130), 0.7));
  for (double x : {-4.0, -0.5, 3.0}) p.drawLine(QPointF(x - 3, -1.4), QPointF(x - 3, 1.4));
  p.setPen(Ink(0.9));
  p.setBrush(kShirt);
  p.drawRoundedRect(QRectF(5, -3.4, 3.5, 6.8), 1.2, 1.2);
  p.restore();
}

void DrawSpyglass(QPainter& p, const QTransform& head, double raise, double sweep) {
  const QPointF eye = head.map(QPointF(-5, 0.5));
  const QPointF from(-6, kFrameH + 8);
  const QPointF at = from + (eye - from) * raise;
  QTransform glass;
  glass.translate(at.x(), at.y());
  // The tube lies along its own x axis, with the eyepiece at 0 and the lens at 24. A turn of 192
  // degrees aims it left and slightly up, and a positive sweep raises it further.
  glass.rotate(180 + 12 + sweep);  // points out to the viewer's left
  // Taken through the same transform as the tube, so the arm ends where the glove is drawn however
  // the glass swings.
  const QPointF glove = glass.map(QPointF(11, 1.5));
  const QPointF elbow(-4, kFrameH + 6);
  p.setPen(QPen(kInk, 9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(elbow, glove);
  p.setPen(QPen(kJacketBG.lighter(130), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(elbow, glove);
  p.save();
  // Combines with the painter's current transform instead of replacing it.
  p.setTransform(glass, true);
  const QColor brass(214, 160, 52), brassLight(250, 214, 120);
  const double sections[][3] = {{0, 7, 2.6}, {7, 15, 3.2}, {15, 24, 3.8}};
  for (const auto& s : sections) {
    QLinearGradient g(0, -s[2], 0, s[2]);
    g.setColorAt(0, brassLight);
    g.setColorAt(0.5, brass);
    g.setColorAt(1, brass.darker(150));
    p.setPen(Ink(0.8));
    p.setBrush(g);
    p.drawRect(QRectF(s[0], -s[2], s[1] - s[0], 2 * s[2]));
  }
  p.setBrush(QColor(150, 200, 240));
  p.drawEllipse(QPointF(24, 0), 1.4, 3.8);
  p.setBrush(kShirt);  // white glove holding it
  p.drawEllipse(QPointF(11, 1.5), 3.2, 4.2);
  p.restore();
}

void DrawSplash(QPainter& p, QPointF c, double width, double height) {
  p.setPen(QPen(QColor(90, 170, 230), 0.8));
  p.setBrush(kFoam);
  for (int i = -2; i <= 2; ++i) {
    const double x = c.x() + i * width / 4;
    // The drops form an arch: with height 3 they stand 3 high in the middle, then 2.1, then 1.2 at
    // the ends.
    const double h = height * (1.0 - 0.3 * std::abs(i));
    p.drawEllipse(QPointF(x, c.y() - h), 1.3, 1.8);
  }
  p.drawEllipse(QPointF(c.x(), c.y()), width / 2, 1.5);
}

}  // namespace brinefall::spritegen
