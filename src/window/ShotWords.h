#pragma once
// What a screen reader hears of a shot: the human's own shot by its result alone (the player knows the
// cell just fired at), the computer's with its cell and, on a hit, the player's ship it struck. The words
// are short, for the pace of a game heard rather than seen.

#include <QString>

#include "core/Presentation.h"

namespace brinefall {

// The ship's name as the game says it to the player: "Cruiser".
QString SpokenShipName(ShipKind kind);

QString ShotWords(const ShotNews& shot, const QString& opponentName);

}  // namespace brinefall
