#include "window/ShotWords.h"

#include <QCoreApplication>
#include <QStringList>

namespace brinefall {

QString SpokenShipName(ShipKind kind) {
  const Text name = NameOfKind(kind);
  return QCoreApplication::translate(name.Context, name.Source);
}

QString OfficerInPassing(const QString& fullName) {
  const QStringList words = fullName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return words.size() < 3 ? words.join(QLatin1Char(' ')) : words.front() + QLatin1Char(' ') + words.back();
}

QString ShotWords(const ShotNews& shot, const QString& opponentName) {
  if (shot.Shooter == 1) {
    if (shot.Result == 'M') return QCoreApplication::translate("ShotWords", "Miss.");
    if (shot.Result == 'H' || !shot.Ship) return QCoreApplication::translate("ShotWords", "Hit.");
    return QCoreApplication::translate("ShotWords", "You sank the %1!").arg(SpokenShipName(*shot.Ship));
  }
  const QString officer = OfficerInPassing(opponentName);
  const QString place = QString::fromStdString(CellPlace(shot.Row, shot.Column));
  if (shot.Result == 'M' || !shot.Ship)
    return QCoreApplication::translate("ShotWords", "%1 misses at %2.").arg(officer, place);
  const QString ship = SpokenShipName(*shot.Ship);
  if (shot.Result == 'H')
    return QCoreApplication::translate("ShotWords", "%1 hits your %2 at %3.").arg(officer, ship, place);
  return QCoreApplication::translate("ShotWords", "%1 sinks your %2 at %3.").arg(officer, ship, place);
}

}  // namespace brinefall
