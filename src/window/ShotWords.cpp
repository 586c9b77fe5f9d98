#include "window/ShotWords.h"

#include <QCoreApplication>

namespace brinefall {
QString SpokenShipName(ShipKind kind) {
  switch (kind) {
    case 0:
      return QCoreApplication::translate("ShotWords", "Carrier");
    case 1:
      return QCoreApplication::translate("ShotWords", "Battleship");
    case 2:
      return QCoreApplication::translate("ShotWords", "Cruiser");
    case 3:
      return QCoreApplication::translate("ShotWords", "Submarine");
    default:
      return QCoreApplication::translate("ShotWords", "Destroyer");
  }
}

QString ShotWords(const ShotNews& shot, const QString& opponentName) {
  if (shot.Shooter == 1) {
    if (shot.Result == 'M') return QCoreApplication::translate("ShotWords", "Miss.");
    if (shot.Result == 'H' || !shot.Ship) return QCoreApplication::translate("ShotWords", "Hit!");
    return QCoreApplication::translate("ShotWords", "Sunk: the enemy's %1!").arg(SpokenShipName(*shot.Ship));
  }
  const QString place = QString::fromStdString(CellPlace(shot.Row, shot.Column));
  if (shot.Result == 'M' || !shot.Ship)
    return QCoreApplication::translate("ShotWords", "%1 fires at %2: miss.").arg(opponentName, place);
  const QString ship = SpokenShipName(*shot.Ship);
  if (shot.Result == 'H')
    return QCoreApplication::translate("ShotWords", "%1 fires at %2: your %3 is hit.")
        .arg(opponentName, place, ship);
  return QCoreApplication::translate("ShotWords", "%1 fires at %2: your %3 is sunk.")
      .arg(opponentName, place, ship);
}

}  // namespace brinefall
