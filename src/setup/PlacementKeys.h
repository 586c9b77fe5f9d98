#pragma once
// The keyboard's way through the placement dialog: a ship's number or letter takes it up onto the grid;
// while it is held the arrows move it a cell at a time, R (which takes up the Cruiser only while no ship
// is held) or the menu key turns it, Enter drops it as a click at its corner would, and Escape puts it
// back on the palette. Keys that do nothing here keep their usual work: Enter for OK, Escape for Cancel,
// the arrows and Tab between the buttons.

#include <QKeyEvent>
#include <optional>

#include "core/Board.h"

namespace brinefall {

struct PlacementKey {
  enum class Act { PickUp, Step, Turn, Drop, PutBack, Nothing };
  Act What = Act::Nothing;
  ShipKind Ship = 0;  // PickUp
  int Columns = 0;    // Step
  int Rows = 0;
};

// What `key` does with or without a ship held; nothing when the key is not the placement's. Another
// ship's key while one is held is the placement's and does nothing, as a click on the palette does.
std::optional<PlacementKey> PlacementKeyOf(const QKeyEvent& key, bool holding);

}  // namespace brinefall
