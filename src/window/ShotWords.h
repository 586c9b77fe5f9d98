#pragma once
// What a screen reader hears of a shot: the human's own shot by its result alone (the player knows the
// cell just fired at), the computer's with its cell and, on a hit, the player's ship it struck. The words
// are few, for the pace of a game heard rather than seen: a shot and the reply to it in about three
// seconds of speech.

#include <QString>

#include "core/Presentation.h"

namespace brinefall {

// The ship's name as the game says it to the player: "Cruiser".
QString SpokenShipName(ShipKind kind);

// An officer named in passing, by rank and surname: "Admiral Sir Giles Pym" is "Admiral Pym". A name
// of one or two words is said whole.
QString OfficerInPassing(const QString& fullName);

QString ShotWords(const ShotNews& shot, const QString& opponentName);

}  // namespace brinefall
