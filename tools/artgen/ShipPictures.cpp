/*
 * Renders the ship pictures in two ways, both from the models of BuildShip. The home-board
 * pictures are drawn on an empty layer through a broadside or receding projection, placed by the
 * tables below, and then keyed. The drag and palette pictures are drawn in plan over water tiles
 * with grid lines and then flattened against the water colour. Kind and column index the tables
 * unchecked, and kShipLengths has to match the lengths the models are built to, because the
 * projections divide by it or scale with it.
 */
#include "ShipPictures.h"

#include <QPainter>
#include <QPainterPath>

#include "Canvas.h"
#include "ShipModel.h"

namespace brinefall::artgen {
namespace {

// In natural pixels, before scale. The hull's span sets the size of a cell: kind 0 covers 281 - 1
// = 280 pixels over 5 cells, which makes 56 per cell.
struct BroadsideSize {
  int width, height;
  double waterline, hullLeft, hullRight;
};

// Sizes at which one picture per kind, stretched by each row's shrink, keeps the hull on its cells.
constexpr BroadsideSize kBroadside[5] = {
    {287, 269, 69, 1, 281}, {222, 213, 81, 0, 222}, {168, 163, 67, 0, 168},
    {174, 174, 55, 0, 169}, {117, 111, 45, 0, 116},
};

// Per kind and column: stern point, bow point (picture pixels) and the column's width per cell at the
// stern and at the bow, fitted over every anchor of the column.
struct RecedingFit {
  // V grows downwards, so the bow's is the smaller one. In columns 0 to 4 the ship leans right
  // towards the bow, in columns 5 to 9 it leans left.
  double sternU, sternV, bowU, bowV, nearWidth, farWidth;
};

constexpr RecedingFit kReceding[5][10] = {
    {{18.7, 100.1, 100.4, 15.2, 54.7, 36.6},
     {19.7, 106.3, 85.2, 18.9, 56.6, 37.8},
     {21.2, 108.3, 67.3, 22.1, 55.7, 37.2},
     {25.1, 104.8, 52.7, 18.6, 55.7, 37.2},
     {23.2, 102.4, 32.4, 16.2, 55.7, 37.2},
     {85.8, 102.4, 76.5, 15.3, 56.2, 37.6},
     {85.5, 104.8, 57.8, 18.6, 55.7, 37.2},
     {88.3, 108.3, 42.2, 22.1, 55.7, 37.2},
     {87.8, 106.3, 22.3, 18.9, 56.6, 37.8},
     {88.9, 100.1, 7.3, 15.2, 54.7, 36.6}},
    {{7.3, 92.7, 72.8, 24.7, 52.7, 38.3},
     {8.6, 94.4, 61.0, 24.4, 54.4, 39.4},
     {12.3, 91.8, 48.7, 23.8, 52.7, 38.3},
     {14.3, 95.9, 36.6, 26.4, 53.9, 39.1},
     {17.4, 94.5, 24.9, 23.6, 55.3, 40.1},
     {91.2, 92.7, 83.5, 21.4, 55.4, 40.2},
     {92.8, 95.6, 70.3, 25.6, 54.4, 39.4},
     {96.9, 91.8, 60.4, 23.6, 52.9, 38.4},
     {100.5, 94.4, 48.1, 24.4, 54.4, 39.4},
     {99.3, 92.2, 32.0, 22.2, 54.4, 39.4}},
    {{5.0, 77.6, 55.1, 25.5, 51.8, 40.8},
     {8.8, 77.6, 47.7, 25.5, 51.8, 40.8},
     {10.4, 77.6, 38.2, 25.5, 51.8, 40.8},
     {13.2, 79.6, 30.4, 26.2, 53.3, 41.9},
     {15.0, 80.1, 20.8, 26.7, 53.3, 41.9},
     {94.7, 80.2, 88.8, 26.0, 54.2, 42.6},
     {92.1, 77.6, 75.0, 24.2, 53.3, 41.9},
     {96.3, 77.6, 68.4, 25.5, 51.8, 40.8},
     {99.0, 77.6, 60.0, 25.5, 51.8, 40.8},
     {105.1, 77.6, 55.0, 25.5, 51.8, 40.8}},
    {{1.4, 63.8, 51.5, 11.7, 51.8, 40.8},
     {1.7, 65.0, 40.6, 12.9, 51.8, 40.8},
     {5.7, 62.9, 33.9, 10.2, 52.4, 41.2},
     {4.8, 65.0, 21.7, 12.4, 52.4, 41.2},
     {13.2, 67.4, 18.8, 14.8, 52.4, 41.2},
     {96.9, 67.0, 91.1, 12.7, 54.2, 42.6},
     {101.6, 65.0, 84.7, 12.4, 52.4, 41.2},
     {102.4, 62.9, 74.2, 10.2, 52.4, 41.2},
     {104.9, 65.0, 66.0, 12.9, 51.8, 40.8},
     {108.7, 67.4, 57.3, 14.0, 53.3, 41.9}},
    {{2.0, 55.0, 36.1, 19.5, 51.0, 43.5},
     {4.3, 54.3, 30.9, 18.8, 51.0, 43.5},
     {6.4, 54.3, 25.3, 18.8, 51.0, 43.5},
     {10.3, 53.5, 21.7, 18.0, 51.0, 43.5},
     {13.4, 55.1, 17.3, 18.6, 52.7, 44.9},
     {96.1, 51.6, 92.1, 14.2, 54.0, 46.0},
     {98.2, 53.9, 86.4, 17.3, 52.7, 44.9},
     {98.9, 54.3, 80.0, 18.8, 51.0, 43.5},
     {102.5, 54.3, 76.0, 18.8, 51.0, 43.5},
     {103.3, 52.9, 67.7, 15.9, 53.6, 45.6}},
};

const QColor kEdge(74, 96, 116);
const QColor kGridLine(128, 0, 0);
const QColor kWater(58, 128, 178);

// Water with a few calm ripples, the grid's lines on every cell boundary the picture owns.
QImage WaterTiles(int width, int height, int cellWidth, int cellHeight, bool closed, unsigned seed,
                  int scale) {
  QImage image = NewLayer(width, height, scale);
  QPainter painter(&image);
  painter.fillRect(QRect(0, 0, width, height), kWater);
  // The seed fixes the ripples, so a picture comes out the same on each run. Changing the order or
  // number of the draws below changes every ripple after them.
  Rng rng(seed);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(120, 178, 214), 1.2, Qt::SolidLine, Qt::RoundCap));
  // One ripple per 260 square pixels: a 200 x 35 picture gets 26. The start stays 8 pixels off the
  // right edge and a ripple is at most 7 long, so none is cut there.
  for (int i = 0; i < width * height / 260; ++i) {
    const double x = rng.Range(2, width - 8), y = rng.Range(3, height - 3), w = rng.Range(3, 7);
    QPainterPath ripple;
    ripple.moveTo(x, y);
    ripple.quadTo(x + w / 2, y - 1.5, x + w, y);
    painter.drawPath(ripple);
  }
  // Lines one natural pixel wide, on whole pixels at every scale.
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Each cell brings only its left and top line. The right and bottom edges of the picture stay
  // open unless closed is set, which adds them on the last pixel column and row.
  for (int x = 0; x < width; x += cellWidth) painter.fillRect(QRect(x, 0, 1, height), kGridLine);
  for (int y = 0; y < height; y += cellHeight) painter.fillRect(QRect(0, y, width, 1), kGridLine);
  if (closed) {
    painter.fillRect(QRect(width - 1, 0, 1, height), kGridLine);
    painter.fillRect(QRect(0, height - 1, width, 1), kGridLine);
  }
  return image;
}

QImage PlanPicture(int kind, bool vertical, int cellAlong, int cellAcross, bool closed, int scale) {
  const int length = kShipLengths[kind];
  const int width = vertical ? cellAcross : cellAlong * length;
  const int height = vertical ? cellAlong * length : cellAcross;
  QImage image =
      WaterTiles(width, height, vertical ? cellAcross : cellAlong, vertical ? cellAlong : cellAcross, closed,
                 17u + static_cast<unsigned>(kind) * 7u + (vertical ? 100u : 0u), scale);
  QPainter painter(&image);
  // Keeps bow and stern off the end lines. At 40 pixels a cell and a length of 5 the margin is
  // 2.4, and the ship is drawn at (200 - 4.8) / 5 = 39.04 pixels a cell.
  const double margin = cellAlong * 0.06;
  const double along = (cellAlong * length - 2 * margin) / length;
  const double across = cellAcross * 1.05;
  // PlanProjection shifts height up the picture by 0.3 of a cell per unit. The horizontal ship is
  // therefore set 0.06 lower, which cancels the shift at z = 0.2; in the vertical picture the
  // shift runs along the ship.
  const QPointF stern = vertical ? QPointF(width / 2.0, height - margin + 0.02 * along)
                                 : QPointF(margin, height / 2.0 + across * 0.06);
  PlanProjection projection(stern, vertical, along, across);
  DrawShip(painter, BuildShip(kind), projection, 0.9);
  return image;
}

}  // namespace

QImage HomeBroadside(int kind, int scale) {
  const BroadsideSize& size = kBroadside[kind];
  QImage layer = NewLayer(size.width, size.height, scale);
  QPainter painter(&layer);
  const ShipModel ship = BuildShip(kind);
  // HalfBeam makes the hull's starboard edge, not its centre line, land on the waterline. It has
  // to come from the same model that is drawn.
  BroadsideProjection projection(kShipLengths[kind], size.hullLeft, size.hullRight, size.waterline - 0.5, 20,
                                 size.width / 2.0, HalfBeam(ship));
  DrawShip(painter, ship, projection, 1.1);
  // The painter has to let go of the layer before Keyed reads the finished pixels.
  painter.end();
  return Keyed(layer, kEdge);
}

QImage HomeReceding(int kind, int column, int scale) {
  const RecedingFit& fit = kReceding[kind][column];
  QImage layer = NewLayer(128, 128, scale);
  QPainter painter(&layer);
  RecedingProjection projection(kShipLengths[kind], {fit.sternU, fit.sternV}, {fit.bowU, fit.bowV},
                                fit.nearWidth, fit.farWidth);
  DrawShip(painter, BuildShip(kind), projection, 1.1);
  painter.end();
  return Keyed(layer, kEdge);
}

QImage DragPicture(int kind, bool vertical, int scale) {
  // A cell is 40 wide and 35 high in both directions, so along and across swap when the ship
  // turns. A length of 5 gives 200 x 35 lying and 40 x 175 upright.
  return Flatten(PlanPicture(kind, vertical, vertical ? 35 : 40, vertical ? 40 : 35, false, scale), kWater);
}

QImage PalettePicture(int kind, int scale) {
  return Flatten(PlanPicture(kind, false, 30, 30, true, scale), kWater);
}

}  // namespace brinefall::artgen
