#pragma once
// Draws the rows of the Players list. A row's text is its fields padded with blanks to their columns by
// the cells they take (players/PlayerRow.h), which is what a screen reader reads; drawn, each field
// stands at the left edge of its column, whole, so a name in any script keeps its shaping and direction,
// and a Chinese or Japanese name, whose characters are seldom exactly two of the list's cells wide,
// leaves the next field under its heading. A field longer than its column pushes the next one on. The
// baseline leaves room for the tallest of the scripts in the row's height.

#include <QStyledItemDelegate>

namespace brinefall {

class PlayerListRows : public QStyledItemDelegate {
 public:
  // The item data that holds a row's fields (a QStringList); a row without it is drawn as its text.
  static constexpr int kFieldsRole = Qt::UserRole + 1;

  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace brinefall
