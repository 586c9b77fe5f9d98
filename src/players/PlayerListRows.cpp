/*
 * Paints a list row in two passes: the style draws the row without its text, then each field is
 * drawn separately at its column. Column width and margin follow the same sums as the headings in
 * TPlayerDialog, which keeps the two in line.
 */
#include "players/PlayerListRows.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/Fonts.h"
#include "players/PlayerRow.h"

namespace brinefall {

void PlayerListRows::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  QStringList fields = index.data(kFieldsRole).toStringList();
  if (fields.isEmpty()) fields << item.text;
  item.text.clear();
  QStyle* style = item.widget ? item.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

  // Where the list's own drawing would put a row's text, which the headings are placed by.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
  const QRect text =
      style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).adjusted(margin, 0, -margin, 0);
  const QFontMetricsF metrics(item.font);
  const qreal columnWidth = metrics.horizontalAdvance(QString(kPlayerRowColumn, QLatin1Char(' ')));
  // Centres the font's ascent and descent in the row: height 14, ascent 10 and descent 3 put the
  // baseline 10.5 below the top.
  const qreal baseline = text.top() + (text.height() + metrics.ascent() - metrics.descent()) / 2.0;
  painter->save();
  painter->setPen(
      item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  qreal end = text.left();
  for (int column = 0; column < fields.size(); ++column) {
    const QFont font = ItalicWhereTheScriptHasIt(item.font, fields[column]);
    painter->setFont(font);
    // Measured from text.left(), with columns 147 wide and a blank of 7, a name ending at 160
    // moves the rank from 147 to 167, which keeps one blank between them.
    const qreal left = std::max(text.left() + column * columnWidth,
                                column == 0 ? end : end + metrics.horizontalAdvance(QLatin1Char(' ')));
    painter->drawText(QPointF(left, baseline), fields[column]);
    end = left + QFontMetricsF(font).horizontalAdvance(fields[column]);
  }
  painter->restore();
}

}  // namespace brinefall
