#include "window/ShotWords.h"

#include <QCoreApplication>

#include "core/BidiText.h"
#include "core/OpponentNames.h"

namespace brinefall {

QString SpokenShipName(ShipKind kind) {
  const Text name = NameOfKind(kind);
  return QCoreApplication::translate(name.Context, name.Source);
}

QString ShotWords(const ShotNews& shot, const QString& opponentName) {
  if (shot.Shooter == 1) {
    if (shot.Result == 'M') return QCoreApplication::translate("ShotWords", "Miss.");
    if (shot.Result == 'H' || !shot.Ship) return QCoreApplication::translate("ShotWords", "Hit.");
    //: The player's own shot sank the enemy's ship %1, told as briefly as "Hit.": the opponent's shots
    //: are told with their name and "your", so this needs neither.
    return QCoreApplication::translate("ShotWords", "%1 sunk!").arg(SpokenShipName(*shot.Ship));
  }
  // Isolated, so that a name from the file never turns the sentence around it.
  const QString officer = QString::fromStdString(Isolated(OpponentInPassing(opponentName.toStdString())));
  const QString place = QString::fromStdString(CellPlace(shot.Row, shot.Column));
  if (shot.Result == 'M' || !shot.Ship)
    return QCoreApplication::translate("ShotWords", "%1 misses at %2.").arg(officer, place);
  const QString ship = SpokenShipName(*shot.Ship);
  if (shot.Result == 'H')
    return QCoreApplication::translate("ShotWords", "%1 hits your %2 at %3.").arg(officer, ship, place);
  return QCoreApplication::translate("ShotWords", "%1 sinks your %2 at %3.").arg(officer, ship, place);
}

}  // namespace brinefall
