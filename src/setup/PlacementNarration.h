#pragma once
// What a screen reader hears of the placement: each move of the held ship ("Carrier, down, at I3"), a
// refusal ("Refused: ..."), a drop ("Placed: ...") and a ship put back ("... back on the palette"), told
// as news through the game's Announcer (platform/Announcer.h) the moment it happens. The placement grid
// takes the keyboard with the first ship held and keeps it: a focus going back and forth would have the
// screen reader say the dialog and its instructions again after every drop.

#include <QString>
#include <QWidget>

#include "core/Board.h"
#include "setup/ShipHold.h"

namespace brinefall {

class Announcer;

class PlacementNarration {
 public:
  // `grid` is the clear layer that shows the held ship: to a screen reader it is the placement grid.
  PlacementNarration(QWidget& grid, Announcer& news);

  // The ship's name as the placement says it.
  static QString ShipName(ShipKind kind);
  // Which ship is held, which way it lies and the cell of its top-left end, or that it is off the grid.
  static QString HeldNews(const ShipHold& hold);

  void Held(const ShipHold& hold);
  void Refused(const ShipHold& hold);
  void Placed(const ShipHold& hold);
  void PutBack(ShipKind kind);

 private:
  void Tell(const QString& news);

  QWidget& grid_;
  Announcer& news_;
};

}  // namespace brinefall
