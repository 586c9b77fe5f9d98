#pragma once
// A round gauge that shows a value of its range as a pie slice growing clockwise from twelve o'clock,
// with the percentage written in its middle. Setting a value paints it at once, so a loop that counts
// the value up is seen step by step.

#include <QColor>
#include <QWidget>

namespace brinefall {

class PieGauge : public QWidget {
 public:
  explicit PieGauge(QWidget* parent = nullptr);

  void SetRange(int minValue, int maxValue);
  void SetProgress(int value);
  int Progress() const { return progress_; }
  int PercentDone() const;
  void SetForeColor(QColor colour) { foreColor_ = colour; }
  void SetBackColor(QColor colour) { backColor_ = colour; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int minValue_ = 0;
  int maxValue_ = 100;
  int progress_ = 0;
  QColor foreColor_ = Qt::black;
  QColor backColor_ = Qt::white;
};

}  // namespace brinefall
