#pragma once
// The enemy's fleet as the main window lists it on the sky: each ship kind side on at fourteen pixels a cell,
// afloat on a strip of sea or sunk (charred, listing and going down in smoke), and the light card they
// stand on. Carried in the program as resources with real transparency.

#include <QImage>

namespace brinefall::artgen {

inline constexpr int kFleetCell = 14;        // pixels per cell along a ship
inline constexpr int kFleetShipHeight = 23;  // every ship picture's height; the waterline at 18
inline constexpr int kFleetCardWidth = 160;
inline constexpr int kFleetCardHeight = 70;

QImage FleetShip(int kind, bool sunk, int scale);  // (length * 14 + 4) x 23
QImage FleetCard(int scale);                       // 160 x 70

}  // namespace brinefall::artgen
