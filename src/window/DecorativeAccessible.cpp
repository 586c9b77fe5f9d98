#include "window/DecorativeAccessible.h"

#include <QAccessible>

namespace brinefall {
namespace {

constexpr const char* kDecorative = "brinefallDecorative";

}  // namespace

void MarkDecorative(QWidget& picture) {
  picture.setProperty(kDecorative, true);
}

int DecoratedAreaAccessible::childCount() const {
  return static_cast<int>(Shown().size());
}

QAccessibleInterface* DecoratedAreaAccessible::child(int index) const {
  const QList<QWidget*> shown = Shown();
  return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
}

int DecoratedAreaAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child ? static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}

QAccessibleInterface* DecoratedAreaAccessible::childAt(int x, int y) const {
  for (QWidget* widget : Shown()) {
    QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(widget);
    if (candidate && !candidate->state().invisible && candidate->rect().contains(x, y)) return candidate;
  }
  return nullptr;
}

QList<QWidget*> DecoratedAreaAccessible::Shown() const {
  QList<QWidget*> shown;
  for (QObject* object : widget()->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child && !child->isWindow() && !child->property(kDecorative).toBool()) shown.append(child);
  }
  return shown;
}

}  // namespace brinefall
