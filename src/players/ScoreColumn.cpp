#include "players/ScoreColumn.h"

#include <QPainter>

namespace brinefall {

ScoreColumn::ScoreColumn(QWidget* parent, const QRect& place, const QFont& font, QColor colour)
    : QWidget(parent), colour_(colour) {
  setGeometry(place);
  setFont(font);
  setFocusPolicy(Qt::StrongFocus);
}

void ScoreColumn::SetLines(const QStringList& lines) {
  lines_ = lines;
  update();
}

void ScoreColumn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(colour_);
  for (int row = 0; row < lines_.size(); ++row)
    painter.drawText(QRect(0, row * kRowHeight, width(), kRowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines_[row]);
}

void ScoreColumn::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (OnEnter) OnEnter();
}

}  // namespace brinefall
