#include "players/ScoreColumn.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/Fonts.h"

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

QFont ScoreColumn::FontFor(const QString& line) const {
  return NarrowedToFit(font(), line, width(), kNarrowest);
}

void ScoreColumn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(colour_);
  for (int row = 0; row < lines_.size(); ++row) {
    painter.setFont(FontFor(lines_[row]));
    painter.drawText(QRect(0, row * kRowHeight, width(), kRowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines_[row]);
  }
}

void ScoreColumn::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (OnEnter) OnEnter();
}

}  // namespace brinefall
