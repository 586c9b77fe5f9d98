#pragma once
// The target grid as a control: the invisible square over the upper grid that takes the human's shots by
// mouse, and the keyboard's aim on it (the arrows move it, Enter or Space fire at it). The aim is shown
// only while a shot can be fired, so it never stands on the bare sky of the start or over a grid still
// being drawn. To assistive technology the control is a table of the hundred cells, the aim its focused
// cell (see GridAccessible.h).

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "core/GameState.h"
#include "window/GridAccessible.h"

class QKeyEvent;

namespace brinefall {

struct TargetGridServices {
  const BattleState& State;
  // Every shot of the human's, by mouse or by key: a press on the control at this point.
  std::function<void(QPoint)> FireAt;
  // The cell the human last fired at in this game, if any: (row, column).
  std::function<std::optional<std::pair<int, int>>()> LastShot;
  // The aim changed: the play area draws it again.
  std::function<void()> AimChanged;
  // News for a screen reader.
  std::function<void(const QString&)> Tell;
};

class TargetGrid : public QWidget, public BoardCells {
  Q_OBJECT

 public:
  TargetGrid(QWidget* parent, TargetGridServices services);

  // The arrows aim and Enter or Space fire, only while a game is on; other keys, and these outside a
  // game, keep their usual work (the menus' access keys, a focused button). True when the key was used.
  bool HandleKey(const QKeyEvent& key);
  // Whether the aim shows on the screen: the player has aimed, and a shot can be fired now.
  bool AimShown() const;
  int AimRow() const { return row_; }
  int AimColumn() const { return column_; }
  // The aim is dropped: the mouse is aiming now, or the game is over.
  void HideAim();
  // The keyboard comes back from elsewhere in the window: the aimed cell, if any, is told again.
  void TakeKeyboard();
  // The human may fire: on the game's first turn the grid takes the keyboard with the aim shown where an
  // arrow would bring it, so a player goes on to fire from there and a screen reader says where it is.
  void OfferAim();
  // While the screen is captured for the backdrop the aim stays out of it.
  void SetCapturing(bool capturing) { capturing_ = capturing; }
  // Whether a game's grid is on the screen (from the players' names of a game to the next game's start).
  void SetDrawn(bool drawn);
  // Once the human has lost, the opponent's ships never hit are shown, and named so.
  void SetRevealed(bool revealed) { revealed_ = revealed; }
  // Tells assistive technology of the cells whose name the last shot changed.
  void CellsChanged();

  // BoardCells: what the screen shows of a cell, as a screen reader says it: "C4, hit".
  QString CellName(int row, int column) const override;
  QRect CellRect(int row, int column) const override;
  int FocusedCell() const override;
  bool BoardShown() const override { return drawn_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool GameInProgress() const;
  bool CanFire() const;
  void FireAtAim();
  void AimMoved();
  // The aim appears where the human last fired in this game, or at the first cell.
  void HoldAim();

  TargetGridServices s_;
  bool held_ = false;     // the player has aimed with the keys in this game
  bool offered_ = false;  // the aim came with this game's first turn
  int row_ = 0;
  int column_ = 0;
  bool capturing_ = false;
  bool drawn_ = false;
  bool revealed_ = false;
  CellNameWatch names_;
};

}  // namespace brinefall
