#pragma once
// The enemy's fleet at a glance: the five kinds of the computer's ships on a light card in the sky under
// the opponent's country, each afloat or sunk as the human's sinking shots have told. A picture to the eye,
// and to assistive technology a graphic whose name lists each ship and its fate.

#include <QLabel>

#include "core/GameState.h"

namespace brinefall {

class FleetDisplay : public QLabel {
 public:
  FleetDisplay(QWidget* parent, const BattleState& state);

  // Draws the fleet as the game has told it so far, and names it so.
  void Refresh();
  // "Enemy fleet: Carrier afloat, BattleShip sunk, ..." in the player's language.
  QString FleetName() const;

 private:
  const BattleState& state_;
};

}  // namespace brinefall
