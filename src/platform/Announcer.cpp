#include "platform/Announcer.h"

#include <QAccessible>
#include <QDialog>
#include <QTimer>
#include <QWindow>

namespace brinefall {
namespace {

// The news kept in a window: enough for a screen reader still reading the last few.
constexpr int kKept = 4;

// One piece of news: a notification of its window's news bar, named by what it told.
class NewsItem : public QAccessibleInterface {
 public:
  NewsItem(NewsBar* bar, QString text) : bar_(bar), text_(std::move(text)) {}

  bool isValid() const override { return !bar_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }

 private:
  QPointer<NewsBar> bar_;
  QString text_;
};

NewsBar& BarOf(QWidget& window) {
  if (auto* bar = window.findChild<NewsBar*>(QString(), Qt::FindDirectChildrenOnly)) return *bar;
  return *new NewsBar(&window);
}

// The window whose status bar holds the news: a dialog's news goes to the window it belongs to. Screen
// readers say a notification inside a dialog with the dialog's title and every label in it first.
QWidget* NewsWindow(QWidget& where) {
  QWidget* window = where.window();
  while (qobject_cast<QDialog*>(window) && window->parentWidget()) window = window->parentWidget()->window();
  return window;
}

}  // namespace

void Announcer::Say(QWidget& where, const QString& line) {
  const QString news = line.trimmed();
  if (news.isEmpty()) return;
  QWidget* window = NewsWindow(where);
  // News of another window ends the moment of the last one.
  if (!pending_.isEmpty() && window_ != window) Tell();
  if (pending_.isEmpty()) QTimer::singleShot(0, this, [this] { Tell(); });
  window_ = window;
  pending_.append(news);
}

void Announcer::Prepare(QWidget& where) {
  BarOf(*NewsWindow(where));
}

void Announcer::Tell() {
  if (pending_.isEmpty()) return;
  last_ = pending_.join(QLatin1Char(' '));
  pending_.clear();
  ++told_;
  if (window_) BarOf(*window_).Add(last_);
}

NewsBar::NewsBar(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("News"));
  setFocusPolicy(Qt::NoFocus);
  hide();
}

NewsBar::~NewsBar() {
  for (QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
}

void NewsBar::Add(const QString& news) {
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(new NewsItem(this, news));
  items_.append(id);
  if (items_.size() > kKept) QAccessible::deleteAccessibleInterface(items_.takeFirst());
  // A notification coming into view is what screen readers speak, wherever the focus is.
  if (QAccessible::isActive()) {
    QAccessibleEvent event(QAccessible::accessibleInterface(id), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
  }
}

int NewsBarAccessible::childCount() const {
  return static_cast<int>(Bar().Items().size());
}

QAccessibleInterface* NewsBarAccessible::child(int index) const {
  const QList<QAccessible::Id>& items = Bar().Items();
  return index >= 0 && index < items.size() ? QAccessible::accessibleInterface(items[index]) : nullptr;
}

int NewsBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const QList<QAccessible::Id>& items = Bar().Items();
  for (int index = 0; index < items.size(); ++index)
    if (QAccessible::accessibleInterface(items[index]) == child) return index;
  return -1;
}

}  // namespace brinefall
