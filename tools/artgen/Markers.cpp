/*
 * Draws the shot markers, the sunk patch and the explosion debris. Each picture function paints
 * shapes from back to front on a transparent layer, using Burst, Flame and Puff for the recurring
 * ones, then ends its painter and passes the layer to Keyed with a dark edge colour suited to the
 * subject. The irregular shapes draw from a random stream seeded in the function itself, so
 * changing one picture does not disturb another.
 */
#include "Markers.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "Canvas.h"

namespace brinefall::artgen {
namespace {

const QColor kOutline(40, 20, 16);

// Builds a star by alternating tips and notches around an ellipse. Nine spikes give 18 points 20
// degrees apart; tips reach 0.85 to 1.0 of the outer radii, and notches sit at the fraction
// `inner`. Each tip takes one value from the caller's stream, so the spike count affects
// everything drawn from it afterwards.
QPainterPath Burst(QPointF centre, double outerX, double outerY, double inner, int spikes, double phase,
                   Rng& rng) {
  QPainterPath path;
  for (int i = 0; i < spikes * 2; ++i) {
    const double a = phase + std::numbers::pi * i / spikes;
    const double r = (i % 2 == 0) ? rng.Range(0.85, 1.0) : inner;
    const QPointF p(centre.x() + std::cos(a) * outerX * r, centre.y() + std::sin(a) * outerY * r);
    if (i == 0) {
      path.moveTo(p);
    } else {
      path.lineTo(p);
    }
  }
  path.closeSubpath();
  return path;
}

// Base is the middle of the bottom edge, and the tip leans right by a tenth of the width. At (23,
// 45) with width 30 and height 34 the flame spans x 8 to 38 and peaks at (26, 11). The outline is
// whatever pen the caller has set.
void Flame(QPainter& painter, QPointF base, double width, double height, QColor colour) {
  QPainterPath flame;
  flame.moveTo(base.x() - width / 2, base.y());
  flame.cubicTo(base.x() - width * 0.6, base.y() - height * 0.45, base.x() - width * 0.05,
                base.y() - height * 0.6, base.x() + width * 0.1, base.y() - height);
  flame.cubicTo(base.x() + width * 0.25, base.y() - height * 0.55, base.x() + width * 0.65,
                base.y() - height * 0.4, base.x() + width / 2, base.y());
  flame.closeSubpath();
  painter.setBrush(colour);
  painter.drawPath(flame);
}

void Puff(QPainter& painter, QPointF centre, double radius, QColor colour) {
  // Putting the light centre up and to the left makes the puff look round: with radius 8 it sits
  // 2.4 pixels off in both directions.
  QRadialGradient gradient(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
  gradient.setColorAt(0, Shade(colour, 1.35));
  gradient.setColorAt(1, colour);
  painter.setBrush(gradient);
  painter.drawEllipse(centre, radius, radius * 0.9);
}

}  // namespace

QImage TargetHit(int scale) {
  QImage layer = NewLayer(24, 21, scale);
  QPainter painter(&layer);
  painter.setRenderHint(QPainter::Antialiasing);
  Rng rng(11);
  const QPointF centre(12, 10.5);
  painter.setPen(QPen(QColor(150, 24, 10), 1.0));
  painter.setBrush(QColor(232, 64, 24));
  // The red burst must stay first, both to lie beneath the orange one and because the two share
  // the stream.
  painter.drawPath(Burst(centre, 11.6, 10.2, 0.55, 9, 0.2, rng));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 156, 40));
  painter.drawPath(Burst(centre, 8.2, 7.2, 0.6, 8, 0.5, rng));
  painter.setBrush(QColor(255, 226, 96));
  painter.drawEllipse(centre, 4.6, 4.0);
  painter.setBrush(QColor(52, 22, 16));
  painter.drawEllipse(centre, 2.6, 2.3);
  painter.end();
  // The edge colour replaces the uncovered part of a rim pixel: an outline pixel of (150, 24, 10)
  // at alpha 128 becomes about (150, 32, 15), with no magenta in it.
  return Keyed(layer, QColor(150, 40, 20));
}

QImage TargetMiss(int scale) {
  QImage layer = NewLayer(24, 21, scale);
  QPainter painter(&layer);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(12, 10.5);
  // A disc of stirred water, so the splash reads on the pale sky as well as on the sea.
  painter.setPen(QPen(QColor(60, 116, 180), 1.0));
  painter.setBrush(QColor(156, 200, 238));
  painter.drawEllipse(centre, 10.6, 9.0);
  painter.setPen(QPen(QColor(240, 248, 255), 2.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, 7.2, 5.8);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(240, 248, 255));
  painter.drawEllipse(centre, 2.8, 2.3);
  for (const QPointF& drop : {QPointF(5, 4), QPointF(19, 4), QPointF(19.5, 17), QPointF(4.5, 17)}) {
    painter.drawEllipse(drop, 1.2, 1.2);
  }
  painter.end();
  return Keyed(layer, QColor(60, 110, 170));
}

QImage RevealMarker(int scale) {
  QImage layer = NewLayer(24, 21, scale);
  QPainter painter(&layer);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, 21);
  fill.setColorAt(0, QColor(120, 236, 110));
  fill.setColorAt(1, QColor(30, 160, 50));
  painter.setPen(QPen(QColor(12, 80, 24), 1.4));
  painter.setBrush(fill);
  // The inset leaves room for the 1.4 pen: the outline reaches from 0.8 to 23.2 across the
  // 24-pixel layer.
  painter.drawRoundedRect(QRectF(1.5, 1.5, 21, 18), 4, 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(220, 255, 210));
  painter.drawRoundedRect(QRectF(4, 3.5, 12, 3), 1.5, 1.5);
  painter.end();
  return Keyed(layer, QColor(30, 110, 40));
}

QImage HomeHit(int scale) {
  QImage layer = NewLayer(46, 46, scale);
  QPainter painter(&layer);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Smoke goes down first so that the flames rise in front of it.
  Puff(painter, QPointF(20, 12), 8, QColor(70, 66, 68));
  Puff(painter, QPointF(28, 8), 6.5, QColor(84, 80, 82));
  Puff(painter, QPointF(16, 6), 5, QColor(96, 92, 94));
  painter.setPen(QPen(QColor(140, 20, 8), 1.2));
  // Only this outer flame is outlined. The smaller, brighter ones follow on the same base line, so
  // the fire glows from within.
  Flame(painter, QPointF(23, 45), 30, 34, QColor(226, 52, 20));
  painter.setPen(Qt::NoPen);
  Flame(painter, QPointF(16, 45), 13, 24, QColor(244, 96, 24));
  Flame(painter, QPointF(29, 45), 14, 28, QColor(250, 128, 30));
  Flame(painter, QPointF(23, 45), 14, 20, QColor(255, 196, 60));
  Flame(painter, QPointF(23, 45), 7, 11, QColor(255, 244, 170));
  painter.end();
  return Keyed(layer, QColor(120, 40, 20));
}

QImage HomeMiss(int scale) {
  QImage layer = NewLayer(26, 14, scale);
  QPainter painter(&layer);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(13, 8.5);
  painter.setPen(QPen(QColor(36, 90, 150), 2.6));
  painter.setBrush(QColor(170, 214, 244));
  painter.drawEllipse(centre, 10.5, 4.4);
  painter.setPen(QPen(QColor(246, 252, 255), 1.5));
  painter.setBrush(Qt::NoBrush);
  // Retraces the ellipse with a thinner pen, which leaves (2.6 - 1.5) / 2 = 0.55 pixels of the
  // dark ring showing on either side of the light one.
  painter.drawEllipse(centre, 10.5, 4.4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(246, 252, 255));
  painter.drawEllipse(QPointF(13, 5.5), 3.2, 4.3);
  painter.drawEllipse(QPointF(7.5, 4.5), 1.4, 1.6);
  painter.drawEllipse(QPointF(18.5, 4.0), 1.5, 1.7);
  painter.end();
  return Keyed(layer, QColor(60, 110, 170));
}

QImage SunkPatch(int scale) {
  QImage layer = NewLayer(34, 15, scale);
  QPainter painter(&layer);
  painter.setRenderHint(QPainter::Antialiasing);
  Rng rng(23);
  painter.setPen(QPen(QColor(22, 16, 14), 1.0));
  painter.setBrush(QColor(54, 42, 36));
  // Notches at 0.78, close to the tips, give a ragged rim instead of the sharp star of a hit.
  painter.drawPath(Burst(QPointF(17, 7.8), 16, 6.6, 0.78, 11, 0.1, rng));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 24, 22));
  painter.drawEllipse(QPointF(16, 8), 10, 4);
  painter.setBrush(QColor(92, 84, 80));
  painter.drawEllipse(QPointF(11, 6.5), 3, 1.4);
  painter.drawEllipse(QPointF(23, 9.5), 2.5, 1.2);
  painter.setBrush(QColor(255, 120, 30));
  painter.drawEllipse(QPointF(19, 7), 1.3, 0.9);
  painter.drawEllipse(QPointF(8, 9), 1.0, 0.8);
  painter.drawEllipse(QPointF(26, 6.5), 0.9, 0.7);
  painter.end();
  return Keyed(layer, QColor(40, 34, 32));
}

// Makes cloud n of five, 0 to 4, each with its own seed. Even the largest, at size 1.2, keeps its
// shards within about 30 pixels of the layer's middle (2 + 24 + 4), so nothing is cut off at the
// border.
QImage Debris(int n, int scale) {
  QImage layer = NewLayer(88, 64, scale);
  QPainter painter(&layer);
  painter.setRenderHint(QPainter::Antialiasing);
  Rng rng(100u + static_cast<unsigned>(n) * 31u);
  const double size = 0.8 + 0.1 * n;  // the five clouds differ in size: about 29 to 43 pixels across
  const QPointF centre(44 + rng.Range(-2, 2), 32 + rng.Range(-2, 2));
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 7; ++i) {
    // Puffs scatter all round the centre, flattened to 0.8 vertically, and are drawn first so that
    // smoke shows only around the fire.
    const double a = rng.Range(0, 2 * std::numbers::pi);
    const double r = rng.Range(5, 11) * size;
    Puff(painter, centre + QPointF(std::cos(a) * r, std::sin(a) * r * 0.8), rng.Range(6, 9) * size,
         QColor(74, 70, 72));
  }
  painter.setPen(QPen(QColor(150, 30, 10), 1.0));
  painter.setBrush(QColor(236, 70, 22));
  painter.drawPath(Burst(centre, 15 * size, 13 * size, 0.55, 9, rng.Range(0, 1), rng));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 150, 40));
  painter.drawPath(Burst(centre, 10 * size, 9 * size, 0.6, 7, rng.Range(0, 1), rng));
  painter.setBrush(QColor(255, 236, 120));
  painter.drawEllipse(centre, 4.5 * size, 4 * size);
  // Flying pieces of the ship.
  for (int i = 0; i < 6 + n; ++i) {
    const double a = rng.Range(0, 2 * std::numbers::pi);
    const double r = rng.Range(12, 20) * size;
    const QPointF p = centre + QPointF(std::cos(a) * r, std::sin(a) * r * 0.85);
    const double s = rng.Range(1.6, 3.4);
    const double turn = rng.Range(0, std::numbers::pi);
    QPolygonF shard;
    for (int k = 0; k < 4; ++k) {
      const double b = turn + k * std::numbers::pi / 2 + rng.Range(-0.4, 0.4);
      // Even corners lie 1.2 * s out and odd ones 0.5 * s, which makes a splinter: s = 2 gives 2.4
      // along its length and 1 across. The jitter in the angle keeps it from being a regular
      // diamond.
      shard << p + QPointF(std::cos(b) * s * (k % 2 ? 0.5 : 1.2), std::sin(b) * s * (k % 2 ? 0.5 : 1.2));
    }
    painter.setPen(QPen(QColor(20, 22, 26), 0.8));
    painter.setBrush(QColor(84, 92, 102));
    painter.drawPolygon(shard);
  }
  painter.end();
  return Keyed(layer, QColor(90, 60, 50));
}

}  // namespace brinefall::artgen
