/*
 * Provides the canvases, colour arithmetic, conversions and saving that the picture code builds
 * on. A drawing starts on a canvas whose device pixel ratio holds its scale; a transparent layer
 * then goes through Keyed or Flatten to become opaque, and both hand the ratio on to the result.
 * Saving creates the target folder first and reports failure by throwing.
 */
#include "Canvas.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace brinefall::artgen {

QImage NewLayer(int width, int height, int scale) {
  QImage layer(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(scale);
  layer.fill(Qt::transparent);
  return layer;
}

// The pixels are left uninitialised, so the caller must fill or paint the whole canvas.
QImage NewOpaque(int width, int height, int scale) {
  QImage image(width * scale, height * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  return image;
}

QSize NaturalSize(const QImage& image) {
  return image.deviceIndependentSize().toSize();
}

QString ScaledName(const QString& name, int scale) {
  return scale == 1 ? name : QString("%1@%2x").arg(name).arg(scale);
}

QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Rounds and clamps each channel, so 74 at factor 1.35 becomes 100 and a bright channel stops at
// 255. Alpha is dropped.
QColor Shade(QColor c, double factor) {
  auto channel = [factor](int v) { return std::clamp(static_cast<int>(v * factor + 0.5), 0, 255); };
  return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

QImage Keyed(const QImage& layer, QColor edge) {
  // Straight alpha is needed here: premultiplied channels are already darkened by coverage, and
  // Mix would darken them again.
  const QImage source = layer.convertToFormat(QImage::Format_ARGB32);
  QImage out(source.size(), QImage::Format_RGB32);
  const QRgb key = kKey.rgb();
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const int a = qAlpha(in[x]);
      if (a < 128) {
        line[x] = key;
        continue;
      }
      const double t = a / 255.0;
      const QColor mixed = Mix(edge, QColor(in[x]), t);
      QRgb value = mixed.rgb() | 0xff000000u;
      // A drawn pixel that lands exactly on the key would vanish when masked, so it moves one step
      // away.
      if ((value & 0xffffffu) == (key & 0xffffffu)) value = qRgb(254, 0, 254);
      line[x] = value;
    }
  }
  // Done after the loop, so it wins even when the drawing covers that corner.
  out.setPixel(0, out.height() - 1, key);
  out.setDevicePixelRatio(layer.devicePixelRatio());
  return out;
}

QImage Flatten(const QImage& layer, QColor background) {
  // Composed pixel for pixel, whatever the scale.
  QImage pixels = layer;
  // With its ratio left at 2, the layer would be drawn at half size on out, whose ratio is still
  // 1.
  pixels.setDevicePixelRatio(1);
  QImage out(layer.size(), QImage::Format_RGB32);
  out.fill(background);
  QPainter painter(&out);
  painter.drawImage(0, 0, pixels);
  painter.end();
  out.setDevicePixelRatio(layer.devicePixelRatio());
  return out;
}

namespace {
void EnsureFolder(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create folder " + folder.toStdString());
}
}  // namespace

void SaveBmp(const QImage& image, const QString& path) {
  EnsureFolder(path);
  if (!image.convertToFormat(QImage::Format_RGB32).save(path, "BMP")) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

void SavePng(const QImage& image, const QString& path, int quality) {
  EnsureFolder(path);
  if (!image.save(path, "PNG", quality)) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace brinefall::artgen
