#include "reference/PieGauge.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace brinefall {

PieGauge::PieGauge(QWidget* parent) : QWidget(parent) {}

void PieGauge::SetRange(int minValue, int maxValue) {
  minValue_ = minValue;
  maxValue_ = std::max(minValue + 1, maxValue);
  SetProgress(progress_);
}

void PieGauge::SetProgress(int value) {
  progress_ = std::clamp(value, minValue_, maxValue_);
  if (isVisible()) repaint();
}

int PieGauge::PercentDone() const {
  return (progress_ - minValue_) * 100 / (maxValue_ - minValue_);
}

void PieGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const int percent = PercentDone();

  painter.setPen(Qt::black);
  painter.setBrush(backColor_);
  painter.drawEllipse(circle);
  QPainterPath slice;
  if (percent >= 100) {
    // The whole disc, with no radius drawn where a slice would begin and end.
    slice.addEllipse(circle);
  } else if (percent > 0) {
    slice.moveTo(circle.center());
    slice.arcTo(circle, 90.0, -360.0 * percent / 100.0);
    slice.closeSubpath();
  }
  if (percent > 0) {
    painter.setBrush(foreColor_);
    painter.drawPath(slice);
  }

  // The text takes the other colour over each part, so it stays readable over the slice and beside it.
  const QString text = QString::number(percent) + QLatin1Char('%');
  painter.setFont(font());
  QPainterPath rest;
  rest.addRect(rect());
  painter.save();
  painter.setClipPath(rest.subtracted(slice));
  painter.setPen(foreColor_);
  painter.drawText(rect(), Qt::AlignCenter, text);
  painter.restore();
  if (percent > 0) {
    painter.setClipPath(slice);
    painter.setPen(backColor_);
    painter.drawText(rect(), Qt::AlignCenter, text);
  }
}

}  // namespace brinefall
