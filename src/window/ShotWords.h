#pragma once
// What a screen reader hears of a shot: the human's own shot by its result alone (the player knows the
// cell just fired at), the computer's with its cell and, on a hit, the player's ship it struck, its
// officer by surname (the full name and rank were heard when the game began). The words are few and
// none is said twice, for the pace of a game heard rather than seen: a shot and the reply to it in at
// most three seconds of speech.

#include <QString>

#include "core/Presentation.h"

namespace brinefall {

// The ship's name as the game says it to the player: "Cruiser".
QString SpokenShipName(ShipKind kind);

// The shot's news; the opponent, named by `opponentName` as stored, is told by surname alone.
QString ShotWords(const ShotNews& shot, const QString& opponentName);

}  // namespace brinefall
