#pragma once
// The rows of the high score window as the keyboard and a screen reader meet them. The drawn columns
// (place numbers, scores, names, countries) stand inside this list, which keeps them out of what
// assistive technology sees; to it the table is a list of whole rows, each said at once as the keys move
// onto it: "1, Robin, Britain, 35 shots". The list draws nothing but the focus frame of its current row.

#include <QListWidget>

namespace brinefall {

class ScoreRows : public QListWidget {
 public:
  // The list covers `place`; its rows are `rowHeight` apart, as the columns' lines are.
  ScoreRows(QWidget* parent, const QRect& place, int rowHeight);

  // One spoken line a place, in the table's order.
  void SetRows(const QStringList& spoken);

 private:
  int rowHeight_;
};

}  // namespace brinefall
