#pragma once
// What a screen reader hears of the placement: while a ship is held the placement grid has the keyboard
// and its name is the held ship's news ("Carrier, down, at I3", "Refused: ..."); once the ship is let go
// the keyboard goes back where it was and the news ("Placed: ...", "... back on the palette") is told
// through the window's Announcer (platform/Announcer.h).

#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/Board.h"
#include "setup/ShipHold.h"

namespace brinefall {

class Announcer;

class PlacementNarration {
 public:
  // `grid` is the clear layer that shows the held ship: to a screen reader it is the placement grid.
  explicit PlacementNarration(QWidget& grid);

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
  void TellReleased(const QString& news);

  QWidget& grid_;
  Announcer* announcer_;
  QPointer<QWidget> focusBeforeHold_;
};

}  // namespace brinefall
