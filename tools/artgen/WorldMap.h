#pragma once
// The country window's background: a calm world map from real coastlines, the twelve countries of the
// game picked out in a warmer colour.

#include <QImage>
#include <QString>

namespace brinefall::artgen {

// `mapFolder` holds land.txt (shorelines) and <iso code>.txt for each country, as multi-segment
// longitude/latitude text written by the map tools at build time. Throws std::runtime_error when a file
// is missing or holds no shapes.
QImage WorldMap(const QString& mapFolder, int scale);  // 640 x 480

}  // namespace brinefall::artgen
