#pragma once
// Every picture of a ship: the home board's broadside (Ch .. Dh) and receding (C0v .. D9v) pictures in
// the sizes the placement tables were measured for, the placement dialog's drag pictures and palette.

#include <QImage>

namespace brinefall::artgen {

inline constexpr char kShipLetters[5] = {'C', 'B', 'R', 'S', 'D'};
inline constexpr int kShipLengths[5] = {5, 4, 3, 3, 2};

QImage HomeBroadside(int kind, int scale);  // keyed; waterline and size as measured for the row stretch
QImage HomeReceding(int kind, int column, int scale);    // keyed, 128 x 128
QImage DragPicture(int kind, bool vertical, int scale);  // opaque, 40 x 35 cells with the grid's maroon lines
QImage PalettePicture(int kind, int scale);              // opaque, 30 x 30 cells

}  // namespace brinefall::artgen
