#pragma once
// Tells assistive technology news that no focus change would: a shot's result, the computer's reply, what
// the held ship does during placement. It is the program's one way to speak without moving the focus.
//
// Qt 6.4 has no announcement event, so news is told the way screen readers of that time hear it best: as
// a notification coming into view inside a status bar. A notification of a status bar is said as it is,
// without the word "notification" before it. Each window that tells news has one hidden NewsBar; each
// piece of news is an accessible object of its own (not a widget) whose name never changes, so a screen
// reader that asks for it late, while the game is busy with the next turn, still hears what was told.

#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace brinefall {

class Announcer : public QObject {
 public:
  explicit Announcer(QObject* parent = nullptr) : QObject(parent) {}

  // Tells the line as news of `where`'s window (of the window a dialog belongs to). The lines of one moment
  // of the game (a shot's result, the end of a game) are gathered and told at once, as one notification, so
  // that a screen reader says the whole news and not only its last line.
  void Say(QWidget& where, const QString& line);
  // Makes the place of `where`'s news now, for a window that tells news while a mouse button is held: a
  // widget made in a window while a drag holds the pointer has cost the drag its moves and its release on
  // X11.
  void Prepare(QWidget& where);
  // What was told last, and how many times news was told.
  QString LastNews() const { return last_; }
  int NewsCount() const { return told_; }

 private:
  void Tell();

  QPointer<QWidget> window_;
  QStringList pending_;
  QString last_;
  int told_ = 0;
};

// The hidden status bar of a window that holds its latest news.
class NewsBar : public QWidget {
  Q_OBJECT

 public:
  explicit NewsBar(QWidget* window);
  ~NewsBar() override;

  void Add(const QString& news);
  const QList<QAccessible::Id>& Items() const { return items_; }

 private:
  QList<QAccessible::Id> items_;
};

// A NewsBar as assistive technology sees it: a status bar whose children are its news.
class NewsBarAccessible : public QAccessibleWidget {
 public:
  explicit NewsBarAccessible(NewsBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  const NewsBar& Bar() const { return *static_cast<const NewsBar*>(object()); }
};

}  // namespace brinefall
