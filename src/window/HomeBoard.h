#pragma once
// The home board as a control: nothing to see of its own and transparent for the mouse, it lies over the
// lower board of the play area so that assistive technology can read it, a read-only table of the
// hundred cells, each saying whether one of the human's ships lies there, which one, and whether the
// computer has fired at it.

#include <QWidget>
#include <array>

#include "core/GameState.h"
#include "window/GridAccessible.h"

namespace brinefall {

class HomeBoard : public QWidget, public BoardCells {
  Q_OBJECT

 public:
  HomeBoard(QWidget* parent, const BattleState& state);

  void SetDrawn(bool drawn) { drawn_ = drawn; }
  // Tells assistive technology of the cells whose name the last shot changed.
  void CellsChanged();

  // BoardCells
  QString CellName(int row, int column) const override;
  QRect CellRect(int row, int column) const override;
  int FocusedCell() const override { return -1; }
  bool BoardShown() const override { return drawn_; }

 private:
  const BattleState& state_;
  bool drawn_ = false;
  CellNameWatch names_;
};

}  // namespace brinefall
