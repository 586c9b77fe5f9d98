#pragma once
// The twelve flags, one per country in the order of the country list, carried in the program as
// resources of 130 x 65 (each with its twin at twice the resolution). The players' windows and the
// technical notes both show the player's flag.

#include <QPixmap>

namespace brinefall {

inline constexpr int kFlagCount = 12;
inline constexpr int kFlagWidth = 130;
inline constexpr int kFlagHeight = 65;

// Flag `index` 0..11 for a screen of `ratio`, clear while its resource is missing; nothing (a null
// picture) for any other index, kNoFlag included.
QPixmap FlagPicture(int index, double ratio = 1);

}  // namespace brinefall
