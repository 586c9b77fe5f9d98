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

// A transparent ARGB canvas to draw on with antialiasing.
QImage NewLayer(int width, int height);

// Turns a drawn layer into an opaque picture for the key-colour transparency: pixels less than half
// covered become the key, the others keep their colour with the uncovered part mixed with `edge`, so no
// anti-aliased edge is ever blended with the key. The bottom-left pixel is forced to the key.
QImage Keyed(const QImage& layer, QColor edge);

// Flattens a layer onto a solid colour.
QImage Flatten(const QImage& layer, QColor background);

// Writes a picture as a 24-bit BMP; throws std::runtime_error naming the file when that fails.
void SaveBmp(const QImage& image, const QString& path);
void SavePng(const QImage& image, const QString& path);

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
