#pragma once
// One read-only column of the high score window: a line of text per place, 18 pixels apart so that
// the rows line up with the place numbers, in one colour on the dialog's background. Texts come from
// the file and are drawn as plain text. A column never keeps the focus: entering it hands the focus on.

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace brinefall {

class ScoreColumn : public QWidget {
 public:
  static constexpr int kRowHeight = 18;

  ScoreColumn(QWidget* parent, const QRect& place, const QFont& font, QColor colour);

  void SetLines(const QStringList& lines);
  // The column's font, or for a line wider than the column (a long country name in some languages) the
  // font drawn narrower to fit it, down to kNarrowest percent.
  QFont FontFor(const QString& line) const;
  static constexpr int kNarrowest = 80;
  const QStringList& Lines() const { return lines_; }
  // Called when the column receives the focus.
  std::function<void()> OnEnter;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  QColor colour_;
  QStringList lines_;
};

}  // namespace brinefall
