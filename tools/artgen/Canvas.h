#pragma once
// Helpers every picture of the generator shares: the transparent key colour and how a smooth drawing is
// turned into a keyed picture, a deterministic random stream, and saving with a clear failure.

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <random>

namespace brinefall::artgen {

// The game masks the colour of a transparent picture's bottom-left pixel; pure magenta never occurs in the
// art, and Keyed() keeps every drawn pixel away from it.
inline const QColor kKey(255, 0, 255);

// Every picture is drawn in its natural (1x) pixel units and made at `scale` times that resolution
// (1, or 2 for high-density screens): the image carries the scale as its device pixel ratio, so every
// painter on it draws the same shapes with `scale` times the pixels.
//
// A transparent ARGB canvas to draw on with antialiasing.
QImage NewLayer(int width, int height, int scale);
// An opaque canvas.
QImage NewOpaque(int width, int height, int scale);

// The picture's size in natural pixels.
QSize NaturalSize(const QImage& image);

// "name@2x" for a picture made at twice the resolution, "name" at 1x.
QString ScaledName(const QString& name, int scale);

// Turns a drawn layer into an opaque picture for the key-colour transparency: pixels less than half
// covered become the key, the others keep their colour with the uncovered part mixed with `edge`, so no
// anti-aliased edge is ever blended with the key. The bottom-left pixel is forced to the key. The picture
// keeps the layer's scale.
QImage Keyed(const QImage& layer, QColor edge);

// Flattens a layer onto a solid colour.
QImage Flatten(const QImage& layer, QColor background);

// Writes a picture as a 24-bit BMP; throws std::runtime_error naming the file when that fails.
void SaveBmp(const QImage& image, const QString& path);
// `quality` is Qt's PNG quality: -1 the default compression, higher values compress less and faster.
void SavePng(const QImage& image, const QString& path, int quality = -1);

// A seeded random stream whose values do not depend on the standard library's distributions.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : engine_(seed) {}
  double Uniform() { return static_cast<double>(engine_()) / 4294967296.0; }
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  int Int(int n) { return static_cast<int>(Uniform() * n); }

 private:
  std::mt19937 engine_;
};

QColor Mix(QColor a, QColor b, double t);
QColor Shade(QColor c, double factor);

}  // namespace brinefall::artgen
