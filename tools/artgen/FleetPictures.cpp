/*
 * Builds each picture in natural pixels on a layer that carries the scale. The hull is drawn on a
 * layer of its own, so a wreck can be darkened and tilted before it is placed; the sea goes on
 * last and hides what lies below the waterline. The card is drawn separately, with no ship on it.
 */
#include "FleetPictures.h"

#include <QPainter>
#include <QPainterPath>

#include "Canvas.h"
#include "ShipModel.h"
#include "ShipPictures.h"

namespace brinefall::artgen {
namespace {

constexpr double kWaterline = 18;
const QColor kSea(44, 92, 150);
const QColor kFoam(170, 210, 235);

// The ship side on, its waterline on y = kWaterline, two pixels of margin at either end.
QImage ShipLayer(int kind, int scale) {
  // The five-cell Carrier gives 5 * 14 + 4 = 74. FleetShip repeats this sum, and the two must
  // agree for hull and sea to line up.
  const int width = kShipLengths[kind] * kFleetCell + 4;
  QImage layer = NewLayer(width, kFleetShipHeight, scale);
  QPainter painter(&layer);
  const ShipModel ship = BuildShip(kind);
  BroadsideProjection projection(kShipLengths[kind], 2, width - 2, kWaterline, 1.2, width / 2.0,
                                 HalfBeam(ship));
  DrawShip(painter, ship, projection, 0.6);
  return layer;
}

void DrawSea(QPainter& painter, int width, bool troubled) {
  QPainterPath sea;
  sea.moveTo(0, kFleetShipHeight);
  sea.lineTo(0, kWaterline);
  // A curve rises half as far as its control point, so waves stand 0.8 or 0.4 high. At width 74
  // the last one runs from 72 to 78, past the edge, leaving no gap.
  for (int x = 0; x < width; x += 6)
    sea.quadTo(x + 3, kWaterline - (troubled ? 1.6 : 0.8), x + 6, kWaterline);
  sea.lineTo(width, kFleetShipHeight);
  sea.closeSubpath();
  painter.fillPath(sea, kSea);
  painter.setPen(QPen(kFoam, 0.8));
  painter.drawLine(QPointF(1, kWaterline + 0.4), QPointF(width - 1, kWaterline + 0.4));
}

}  // namespace

QImage FleetShip(int kind, bool sunk, int scale) {
  const int width = kShipLengths[kind] * kFleetCell + 4;
  QImage picture = NewLayer(width, kFleetShipHeight, scale);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QImage ship = ShipLayer(kind, scale);
  if (sunk) {
    // Charred, bow up, the stern already under: the ship's colours darkened, its outline kept.
    QPainter char_(&ship);
    // Tints only where the ship is already painted; plain filling would darken the whole
    // rectangle.
    char_.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    char_.fillRect(QRectF(0, 0, width, kFleetShipHeight), QColor(34, 24, 20, 200));
    char_.end();
    painter.save();
    // Set before the rotation, so the cut stays level with the sea.
    painter.setClipRect(QRectF(0, 0, width, kWaterline + 0.5));
    // Turns about the middle of the waterline, sunk by 2.5: the Carrier's bow rises to about 15.6
    // and its stern drops to about 25.4.
    painter.translate(width * 0.5, kWaterline + 2.5);
    painter.rotate(-8);
    painter.translate(-width / 2.0, -kWaterline);
    painter.drawImage(QPointF(0, 0), ship);
    painter.restore();
    // A little smoke drifting off the wreck, and a glow where it burns.
    Rng rng(91u + static_cast<unsigned>(kind));
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
      const double x = width * 0.55 + i * 3 + rng.Range(-1, 1), y = kWaterline - 5 - i * 2.6;
      painter.setBrush(QColor(60, 56, 60, 170 - i * 25));
      painter.drawEllipse(QPointF(x, y), 2.6 + i * 0.6, 1.9 + i * 0.45);
    }
    painter.setBrush(QColor(240, 90, 20, 230));
    painter.drawEllipse(QPointF(width * 0.55, kWaterline - 2), 2.4, 2.0);
    painter.setBrush(QColor(255, 214, 90, 240));
    painter.drawEllipse(QPointF(width * 0.55, kWaterline - 1.6), 1.1, 0.9);
  } else {
    painter.drawImage(QPointF(0, 0), ship);
  }
  DrawSea(painter, width, sunk);
  return picture;
}

QImage FleetCard(int scale) {
  QImage card = NewLayer(kFleetCardWidth, kFleetCardHeight, scale);
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient light(0, 0, 0, kFleetCardHeight);
  light.setColorAt(0, QColor(255, 246, 226, 150));
  light.setColorAt(1, QColor(250, 226, 196, 150));
  painter.setBrush(light);
  painter.setPen(QPen(QColor(120, 80, 90, 170), 1));
  painter.drawRoundedRect(QRectF(0.5, 0.5, kFleetCardWidth - 1, kFleetCardHeight - 1), 6, 6);
  return card;
}

}  // namespace brinefall::artgen
