#pragma once
// Pictures that only decorate (the characters, the backdrop, the flags beside the country names) are left
// out of what assistive technology sees: a DecoratedArea lists only its children not marked decorative.

#include <QAccessibleWidget>
#include <QWidget>

namespace brinefall {

// A plain container of controls and pictures.
class DecoratedArea : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

void MarkDecorative(QWidget& picture);

// A DecoratedArea as it is, less its decorative children.
class DecoratedAreaAccessible : public QAccessibleWidget {
 public:
  explicit DecoratedAreaAccessible(DecoratedArea* area) : QAccessibleWidget(area, QAccessible::Pane) {}

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  QList<QWidget*> Shown() const;
};

}  // namespace brinefall
