#include "window/GridAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <array>

#include "core/Board.h"

namespace brinefall {
namespace {

constexpr int kCells = kBoardSize * kBoardSize;

// One cell of a board: named and placed by the board's control, focused when it is the player's cell
// and the control has the keyboard.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  BoardCellAccessible(QWidget* widget, const BoardCells& cells, int index)
      : widget_(widget), cells_(cells), index_(index) {}

  bool isValid() const override { return !widget_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && widget_ ? cells_.CellName(rowIndex(), columnIndex()) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!widget_) return {};
    const QRect cell = cells_.CellRect(rowIndex(), columnIndex());
    return QRect(widget_->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!widget_) return state;
    state.readOnly = true;
    state.focusable = widget_->focusPolicy() != Qt::NoFocus;
    state.focused = state.focusable && widget_->hasFocus() && cells_.FocusedCell() == index_;
    state.invisible = !widget_->isVisible() || !cells_.BoardShown();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return index_ % kBoardSize; }
  int rowIndex() const override { return index_ / kBoardSize; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<QWidget> widget_;
  const BoardCells& cells_;
  int index_;
};

void Notify(QWidget& board, int row, int column, QAccessible::Event type) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&board, type);
  event.setChild(row * kBoardSize + column);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

BoardTableAccessible::BoardTableAccessible(QWidget* widget, const BoardCells& cells)
    : QAccessibleWidget(widget, QAccessible::Table), cells_(cells) {}

BoardTableAccessible::~BoardTableAccessible() {
  for (QAccessible::Id id : ids_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

int BoardTableAccessible::childCount() const {
  return kCells;
}

QAccessibleInterface* BoardTableAccessible::child(int index) const {
  if (index < 0 || index >= kCells) return nullptr;
  if (!ids_[index])
    ids_[index] = QAccessible::registerAccessibleInterface(new BoardCellAccessible(widget(), cells_, index));
  return QAccessible::accessibleInterface(ids_[index]);
}

int BoardTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int index = 0; index < kCells; ++index)
    if (ids_[index] && QAccessible::accessibleInterface(ids_[index]) == child) return index;
  return -1;
}

QAccessibleInterface* BoardTableAccessible::childAt(int x, int y) const {
  const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
  for (int index = 0; index < kCells; ++index)
    if (cells_.CellRect(index / kBoardSize, index % kBoardSize).contains(point)) return child(index);
  return nullptr;
}

QAccessibleInterface* BoardTableAccessible::focusChild() const {
  const int focused = cells_.FocusedCell();
  return focused >= 0 && widget()->hasFocus() ? child(focused) : nullptr;
}

QAccessible::State BoardTableAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  if (!cells_.BoardShown()) state.invisible = true;
  return state;
}

void CellNameWatch::Update(QWidget& board, const BoardCells& cells) {
  for (int index = 0; index < kCells; ++index) {
    const QString now = cells.CellName(index / kBoardSize, index % kBoardSize);
    if (names_[index] == now) continue;
    names_[index] = now;
    Notify(board, index / kBoardSize, index % kBoardSize, QAccessible::NameChanged);
  }
}

void NotifyCellFocused(QWidget& board, int row, int column) {
  Notify(board, row, column, QAccessible::Focus);
}

}  // namespace brinefall
