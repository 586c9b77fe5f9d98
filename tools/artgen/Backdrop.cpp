/*
 * Paints the 640 x 370 evening scene from back to front with one painter. Sunset makes the canvas
 * and runs Sky, Clouds, Sun, Islands and Sea in that order, so a later layer can cover an earlier
 * one. They share the horizon height, and the sun's position also centres the glow in the sky and
 * the glitter on the water. Clouds and Sea take their scatter from random streams with fixed
 * seeds, so the picture can be made again unchanged.
 */
#include "Backdrop.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "Canvas.h"

namespace brinefall::artgen {
namespace {

constexpr double kHorizon = 214;  // a little above the home board's far edge, so the board lies on the sea
const QPointF kSun(566, kHorizon);

void Sky(QPainter& painter) {
  QLinearGradient sky(0, 0, 0, kHorizon);
  sky.setColorAt(0.0, QColor(196, 178, 226));
  sky.setColorAt(0.35, QColor(238, 190, 200));
  sky.setColorAt(0.7, QColor(250, 206, 160));
  sky.setColorAt(1.0, QColor(253, 226, 142));
  // Reaches one pixel below the horizon, so no gap can open where Sea begins.
  painter.fillRect(QRectF(0, 0, 640, kHorizon + 1), sky);
  QRadialGradient glow(kSun, 190);
  glow.setColorAt(0, QColor(255, 246, 196, 210));
  glow.setColorAt(0.35, QColor(255, 226, 150, 90));
  glow.setColorAt(1, QColor(255, 220, 150, 0));
  painter.fillRect(QRectF(0, 0, 640, kHorizon + 1), glow);
}

void Clouds(QPainter& painter) {
  Rng rng(5);
  painter.setPen(Qt::NoPen);
  struct Streak {
    double x, y, length;
  };
  const Streak streaks[] = {{30, 60, 150},   {250, 34, 190}, {470, 76, 150}, {120, 150, 200},
                            {380, 132, 170}, {560, 160, 90}, {20, 190, 110}};
  for (const Streak& s : streaks) {
    // Five slivers make a streak, each pale above and mauve below. The streak at x 30 with length
    // 150 has slivers that start between 30 and 105 and are 52.5 to 90 wide.
    for (int i = 0; i < 5; ++i) {
      const double x = s.x + rng.Range(0, s.length * 0.5);
      const double w = s.length * rng.Range(0.35, 0.6);
      const double h = rng.Range(4, 7);
      const double y = s.y + rng.Range(-4, 4);
      painter.setBrush(QColor(255, 236, 236, 90));
      painter.drawRoundedRect(QRectF(x, y - h, w, h), h / 2, h / 2);
      painter.setBrush(QColor(186, 140, 176, 70));
      painter.drawRoundedRect(QRectF(x + w * 0.1, y, w * 0.8, h * 0.6), h / 3, h / 3);
    }
  }
}

void Sun(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 244, 190));
  painter.drawEllipse(kSun, 24, 24);
  painter.setBrush(QColor(255, 252, 228));
  painter.drawEllipse(kSun, 17, 17);
}

void Islands(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(150, 118, 160));
  QPainterPath far;
  far.moveTo(10, kHorizon);
  far.cubicTo(40, kHorizon - 14, 70, kHorizon - 18, 100, kHorizon - 8);
  far.cubicTo(115, kHorizon - 12, 140, kHorizon - 6, 160, kHorizon);
  far.closeSubpath();
  far.moveTo(470, kHorizon);
  far.cubicTo(490, kHorizon - 9, 510, kHorizon - 10, 530, kHorizon);
  far.closeSubpath();
  painter.drawPath(far);
}

void Sea(QPainter& painter) {
  QLinearGradient sea(0, kHorizon, 0, 370);
  sea.setColorAt(0.0, QColor(122, 136, 186));
  sea.setColorAt(0.12, QColor(78, 112, 168));
  sea.setColorAt(1.0, QColor(30, 70, 118));
  painter.fillRect(QRectF(0, kHorizon, 640, 370 - kHorizon), sea);
  painter.setPen(QPen(QColor(255, 246, 214, 200), 1));
  painter.drawLine(QPointF(0, kHorizon + 0.5), QPointF(640, kHorizon + 0.5));
  // Glitter of the low sun, widening towards the viewer.
  Rng rng(9);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 70; ++i) {
    const double depth = rng.Uniform();
    // Squaring depth crowds the glitter towards the horizon: depth 0.5 gives 217 + 0.25 * 153,
    // about 255, where a linear step would give about 293.
    const double y = kHorizon + 3 + depth * depth * (370 - kHorizon - 3);
    const double spread = 10 + depth * 70;
    const double x = kSun.x() + rng.Range(-spread, spread) * 0.6;
    const double w = 3 + depth * 12;
    painter.setPen(QPen(QColor(255, 222, 140, 150 - static_cast<int>(depth * 60)), 1 + depth));
    painter.drawLine(QPointF(x - w / 2, y), QPointF(x + w / 2, y));
  }
  // Calm ripples everywhere, larger near the viewer.
  for (int i = 0; i < 260; ++i) {
    const double depth = rng.Uniform();
    const double y = kHorizon + 4 + depth * (370 - kHorizon - 6);
    // Starting left of the canvas keeps that edge from looking bare. These draws continue the
    // glitter's stream, so changing the number of glints moves the ripples too.
    const double x = rng.Range(-10, 650);
    const double w = 4 + depth * 16;
    QPainterPath ripple;
    ripple.moveTo(x, y);
    ripple.quadTo(x + w / 2, y - 1 - depth * 2, x + w, y);
    painter.setPen(QPen(QColor(150, 186, 226, 70 + static_cast<int>(depth * 50)), 0.8 + depth * 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ripple);
  }
}

}  // namespace

// The canvas arrives unfilled, so Sky (y 0 to 215) and Sea (214 to 370) must cover it between
// them. Sea has to follow Sun, because it hides the lower half of the disc.
QImage Sunset(int scale) {
  QImage image = NewOpaque(640, 370, scale);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Sky(painter);
  Clouds(painter);
  Sun(painter);
  Islands(painter);
  Sea(painter);
  return image;
}

}  // namespace brinefall::artgen
