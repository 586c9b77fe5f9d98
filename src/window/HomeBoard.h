#pragma once
// The home board as a control: nothing to see of its own and transparent for the mouse, it lies over the
// lower board of the play area so that assistive technology can read it, a read-only table of the
// hundred cells, each saying whether one of the human's ships lies there, which one, and whether the
// computer has fired at it. During a game H takes the keyboard to it: the arrows then go from cell to
// cell, starting at the computer's last shot, and H or Escape gives the keyboard back to the target
// grid, whose aim has stayed where it was.

#include <QWidget>
#include <array>
#include <functional>

#include "core/GameState.h"
#include "window/GridAccessible.h"

class QKeyEvent;

namespace brinefall {

class HomeBoard : public QWidget, public BoardCells {
  Q_OBJECT

 public:
  // `leave` gives the keyboard back to the target grid.
  HomeBoard(QWidget* parent, const BattleState& state, std::function<void()> leave);

  // H, the arrows and Escape while the board is read from the keyboard; other keys, and these outside
  // a game, keep their usual work. True when the key was used.
  bool HandleKey(const QKeyEvent& key);
  bool Browsing() const { return browsing_; }
  // Where the computer fired last: where reading the board starts.
  void SetLastShot(int row, int column);
  void SetDrawn(bool drawn) { drawn_ = drawn; }
  // Tells assistive technology of the cells whose name the last shot changed.
  void CellsChanged();

  // BoardCells
  QString CellName(int row, int column) const override;
  QRect CellRect(int row, int column) const override;
  int FocusedCell() const override { return browsing_ ? row_ * kBoardSize + column_ : -1; }
  bool BoardShown() const override { return drawn_; }

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Leave();

  const BattleState& state_;
  std::function<void()> leave_;
  bool drawn_ = false;
  bool browsing_ = false;
  int row_ = 0;
  int column_ = 0;
  CellNameWatch names_;
};

}  // namespace brinefall
