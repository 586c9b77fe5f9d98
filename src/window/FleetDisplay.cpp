/*
 * Paints the enemy's ships into one pixmap for the label and puts the same fates into words as its
 * accessible name. Both are read from EnemySunk at the moment of the call, so a change in the game
 * shows only after the next Refresh. The label starts hidden and is shown by its user.
 */
#include "window/FleetDisplay.h"

#include <QCoreApplication>
#include <QPainter>

#include "core/Wording.h"
#include "platform/Pictures.h"

namespace brinefall {
namespace {

constexpr int kLeft = 463;
constexpr int kTop = 151;
constexpr int kWidth = 160;
constexpr int kHeight = 70;
// Where each kind's picture is centred across the card and where its top lies: read left to right and
// down, in the kinds' order, the Destroyer alone in the middle of the last row.
constexpr int kCentreX[kShipKinds] = {43, 117, 43, 117, 80};
constexpr int kTopY[kShipKinds] = {1, 1, 24, 24, 47};

// The kind indexes the tables unchecked, so it must lie between 0 and kShipKinds - 1.
QString ShipFate(ShipKind kind, bool sunk) {
  // Whole phrases, so that each language can agree its words with the ship's name.
  constexpr Text afloat[kShipKinds] = {
      BRINEFALL_TEXT("MainWindow", "Carrier afloat"), BRINEFALL_TEXT("MainWindow", "BattleShip afloat"),
      BRINEFALL_TEXT("MainWindow", "Cruiser afloat"), BRINEFALL_TEXT("MainWindow", "Submarine afloat"),
      BRINEFALL_TEXT("MainWindow", "Destroyer afloat")};
  constexpr Text down[kShipKinds] = {
      BRINEFALL_TEXT("MainWindow", "Carrier sunk"), BRINEFALL_TEXT("MainWindow", "BattleShip sunk"),
      BRINEFALL_TEXT("MainWindow", "Cruiser sunk"), BRINEFALL_TEXT("MainWindow", "Submarine sunk"),
      BRINEFALL_TEXT("MainWindow", "Destroyer sunk")};
  const Text& fate = (sunk ? down : afloat)[kind];
  return QCoreApplication::translate(fate.Context, fate.Source);
}

}  // namespace

FleetDisplay::FleetDisplay(QWidget* parent, const BattleState& state) : QLabel(parent), state_(state) {
  setObjectName(QStringLiteral("EnemyFleet"));
  setGeometry(kLeft, kTop, kWidth, kHeight);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

QString FleetDisplay::FleetName() const {
  QStringList fates;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) fates << ShipFate(kind, state_.EnemySunk[kind]);
  return QCoreApplication::translate("MainWindow", "Enemy fleet: %1")
      .arg(fates.join(QCoreApplication::translate("MainWindow", ", ")));
}

void FleetDisplay::Refresh() {
  const double ratio = devicePixelRatioF();
  // The pixmap is sized in device pixels and then told its ratio, so that painting goes on in
  // logical units: at a ratio of 2 it holds 320 by 140 pixels and still covers 160 by 70.
  QPixmap picture(QSize(kWidth, kHeight) * ratio);
  picture.setDevicePixelRatio(ratio);
  // A new pixmap's contents are undefined, so it is cleared before anything is drawn.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.drawPixmap(0, 0, ResourcePixmap(QStringLiteral(":/art/fleet/card.png"), ratio));
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const QString name = QStringLiteral(":/art/fleet/%1%2.png")
                             .arg(QChar(LetterOfKind(kind)))
                             .arg(state_.EnemySunk[kind] ? QStringLiteral("-sunk") : QString());
    const QPixmap ship = ResourcePixmap(name, ratio);
    // A pixmap's width counts device pixels, while the centres are logical. A picture 80 pixels
    // wide at a ratio of 2 is 40 wide here, and kind 0 then starts at 43 - 20 = 23.
    const int width = static_cast<int>(ship.width() / ship.devicePixelRatio());
    painter.drawPixmap(kCentreX[kind] - width / 2, kTopY[kind], ship);
  }
  painter.end();
  setPixmap(picture);
  const QString fleet = FleetName();
  // An unchanged name is not set again, so a redraw that alters no fate gives assistive technology
  // nothing new to report.
  if (accessibleName() != fleet) setAccessibleName(fleet);
}

}  // namespace brinefall
