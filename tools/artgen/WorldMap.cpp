#include "WorldMap.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Canvas.h"
#include "Flags.h"

namespace brinefall::artgen {
namespace {

constexpr double kWest = -168;  // the map is cut in the Bering Strait, Americas left, Asia right
constexpr double kNorth = 80, kSouth = -58;

double Miller(double latitude) {
  const double phi = latitude * std::numbers::pi / 180;
  return 1.25 * std::log(std::tan(std::numbers::pi / 4 + 0.4 * phi));
}

QPointF Project(double longitude, double latitude) {
  while (longitude < kWest) longitude += 360;
  while (longitude >= kWest + 360) longitude -= 360;
  const double x = (longitude - kWest) / 360 * 640;
  const double y = (Miller(kNorth) - Miller(latitude)) / (Miller(kNorth) - Miller(kSouth)) * 480;
  return {x, y};
}

// Each segment becomes one closed path. Segments that cross the map's cut are split there.
QPainterPath ReadShapes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    throw std::runtime_error("cannot read map data " + path.toStdString());
  }
  QTextStream in(&file);
  QPainterPath shapes;
  shapes.setFillRule(Qt::WindingFill);
  QPolygonF current;
  double lastX = 0;
  auto flush = [&] {
    if (current.size() > 2) {
      QPainterPath piece;
      piece.addPolygon(current);
      piece.closeSubpath();
      shapes.addPath(piece);
    }
    current.clear();
  };
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty()) continue;
    if (line.startsWith('>')) {
      flush();
      continue;
    }
    const QStringList fields = line.split(QRegularExpression("\\s+"));
    if (fields.size() < 2) continue;
    const QPointF p = Project(fields[0].toDouble(), fields[1].toDouble());
    if (!current.isEmpty() && std::abs(p.x() - lastX) > 320) flush();
    current << p;
    lastX = p.x();
  }
  flush();
  if (shapes.isEmpty()) throw std::runtime_error("no shapes in map data " + path.toStdString());
  return shapes;
}

}  // namespace

QImage WorldMap(const QString& mapFolder, int scale) {
  QImage map = NewOpaque(640, 480, scale);
  QPainter painter(&map);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ocean(0, 0, 0, 480);
  ocean.setColorAt(0, QColor(170, 204, 228));
  ocean.setColorAt(0.5, QColor(150, 192, 222));
  ocean.setColorAt(1, QColor(168, 202, 226));
  painter.fillRect(QRect(0, 0, 640, 480), ocean);
  painter.setPen(QPen(QColor(186, 214, 234), 1));
  for (int longitude = -150; longitude <= 180; longitude += 30) {
    const double x = Project(longitude, 0).x();
    painter.drawLine(QPointF(x, 0), QPointF(x, 480));
  }
  for (int latitude = -45; latitude <= 75; latitude += 15) {
    const double y = Project(0, latitude).y();
    painter.drawLine(QPointF(0, y), QPointF(640, y));
  }
  painter.setPen(QPen(QColor(132, 146, 110), 0.8));
  painter.setBrush(QColor(222, 224, 190));
  painter.drawPath(ReadShapes(mapFolder + "/land.txt"));
  painter.setPen(QPen(QColor(196, 132, 76), 0.8));
  painter.setBrush(QColor(242, 206, 150));
  for (const char* code : kCountryCodes) painter.drawPath(ReadShapes(mapFolder + "/" + code + ".txt"));
  return map;
}

}  // namespace brinefall::artgen
