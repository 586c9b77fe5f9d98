#pragma once
// Turning the placed fleet into the home board at a game's start: the drawing order, the anchors of the
// vertical ships moved to their last cell, and each ship's home-board picture loaded transparent.

#include <QImage>
#include <array>

#include "core/Board.h"
#include "core/GameState.h"
#include "platform/Pictures.h"

namespace brinefall {

// Numbers the ships (DrawOrder), moves each vertical ship's Row to its last cell and loads
// shipPictures[kind] from "support/" + letter + column + "v.bmp" (vertical) or letter + "h.bmp"
// (horizontal), made transparent. Called once per game, when the game begins.
void LoadGameShipPictures(BattleState& state, std::array<QImage, kShipKinds>& shipPictures,
                          PictureLoader& pictures);

}  // namespace brinefall
