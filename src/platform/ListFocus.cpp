#include "platform/ListFocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace brinefall {
namespace {

class CurrentItemTeller : public QObject {
 public:
  explicit CurrentItemTeller(QAbstractItemView& list) : QObject(&list), list_(list) {}

  bool eventFilter(QObject*, QEvent* event) override {
    // After the list's own focus event, which the window system sends once the focus has moved.
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, this, [this] { Tell(); });
    return false;
  }

 private:
  void Tell() {
    const QModelIndex current = list_.currentIndex();
    if (!list_.hasFocus() || !current.isValid()) return;
    QAccessibleEvent focus(&list_, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
  }

  QAbstractItemView& list_;
};

}  // namespace

void TellCurrentItemOnFocus(QAbstractItemView& list) {
  list.installEventFilter(new CurrentItemTeller(list));
}

}  // namespace brinefall
