#pragma once
// The two boards as assistive technology sees them: a table of 10 x 10 cells, each named by its place and
// what it holds, the keyboard's aim its focused cell. A board control describes its cells through
// BoardCells; the table and its cells are Qt accessible interfaces made for that control.
//
// The table offers its cells as its children, row by row, and each cell knows its row and column, but
// the table does not offer the interface of a table of records: a screen reader would then read the
// whole row at every move up or down, ten cells where the player asked for one.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <array>

class QWidget;

namespace brinefall {

class BoardCells {
 public:
  virtual ~BoardCells() = default;
  virtual QString CellName(int row, int column) const = 0;
  // The cell's bounding rectangle in the control's coordinates.
  virtual QRect CellRect(int row, int column) const = 0;
  // The cell the player is on (row * 10 + column), or -1.
  virtual int FocusedCell() const = 0;
  // Whether a game's board is on the screen; before that the table is there, but not showing.
  virtual bool BoardShown() const = 0;
};

// A board control as a table: its hundred cells are its children, made once and kept for the control's
// life so that a screen reader's references to them stay good.
class BoardTableAccessible : public QAccessibleWidget {
 public:
  BoardTableAccessible(QWidget* widget, const BoardCells& cells);
  ~BoardTableAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessible::State state() const override;

 private:
  const BoardCells& cells_;
  mutable std::array<QAccessible::Id, 100> ids_{};
};

// Tells assistive technology that a cell took the focus.
void NotifyCellFocused(QWidget& board, int row, int column);

// Remembers the cells' names last told, and tells assistive technology of every cell whose name has
// changed since (a shot changes one, a sinking several).
class CellNameWatch {
 public:
  void Update(QWidget& board, const BoardCells& cells);

 private:
  std::array<QString, 100> names_;
};

}  // namespace brinefall
