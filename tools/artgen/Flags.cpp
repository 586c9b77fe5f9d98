#include "Flags.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <stdexcept>

#include "Canvas.h"

namespace brinefall::artgen {
namespace {

// The artwork is 4:3 and the game's flags 2:1. Stripes stretch well; a round or detailed emblem would
// turn oval, so those flags keep more of their proportions and lose a strip at the top and bottom instead.
double KeepProportion(int index) {
  switch (index) {
    case 10:  // Japan: the disc must stay round
      return 1.0;
    case 2:  // Canada's leaf
    case 5:  // El Salvador's emblem
    case 8:  // Guatemala's emblem
      return 0.6;
    case 3:  // China's stars
      return 0.5;
    default:
      return 0.0;
  }
}

}  // namespace

QImage Flag(int index, const QString& flagFolder, int scale) {
  const QString path = flagFolder + "/" + kCountryCodes[index] + ".svg";
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) throw std::runtime_error("cannot read flag artwork " + path.toStdString());
  const QRectF box = renderer.viewBoxF();
  // Show a band of the artwork whose width:height lies between its own 4:3 and the target's 2:1.
  const double aspect =
      std::pow(2.0, KeepProportion(index)) * std::pow(box.width() / box.height(), 1 - KeepProportion(index));
  const double bandHeight = std::min(box.height(), box.width() / aspect);
  renderer.setViewBox(QRectF(box.x(), box.y() + (box.height() - bandHeight) / 2, box.width(), bandHeight));
  renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
  QImage flag = NewOpaque(130, 65, scale);
  flag.fill(Qt::white);
  QPainter painter(&flag);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, 130, 65));
  painter.setPen(QColor(60, 60, 60));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, 129, 64);
  return flag;
}

}  // namespace brinefall::artgen
