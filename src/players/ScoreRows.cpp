/*
 * Builds a list that holds whole rows of text as items but paints none of it. Its delegate
 * replaces the usual item drawing with a focus frame, and both the list and its viewport leave
 * their background unfilled so that what lies beneath stays visible.
 */
#include "players/ScoreRows.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/ListFocus.h"

namespace brinefall {
namespace {

// The columns draw the rows' texts; the list shows only where the keys stand.
class FocusFrameOnly : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // The base paint is not called, which is what keeps the item's own text off the screen.
    if (!(option.state & QStyle::State_HasFocus)) return;
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(option);
    const QWidget* view = option.widget;
    (view ? view->style() : QApplication::style())
        ->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, view);
  }
};

}  // namespace

ScoreRows::ScoreRows(QWidget* parent, const QRect& place, int rowHeight)
    : QListWidget(parent), rowHeight_(rowHeight) {
  setGeometry(place);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUniformItemSizes(true);
  // A list does not own the delegate set on it; the parent given here deletes it.
  setItemDelegate(new FocusFrameOnly(this));
  // The dialog's background shows through, under the columns.
  viewport()->setAutoFillBackground(false);
  setAutoFillBackground(false);
  TellCurrentItemOnFocus(*this);
}

void ScoreRows::SetRows(const QStringList& spoken) {
  // This deletes the old items, so no pointer to one may outlive it.
  clear();
  for (const QString& row : spoken) {
    auto* item = new QListWidgetItem(row, this);
    item->setSizeHint({0, rowHeight_});
  }
}

}  // namespace brinefall
