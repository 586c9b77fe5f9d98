#pragma once
// SIGTERM as an event of the program's own thread, so that being told to end (by the session, a service
// manager, `kill`) closes the main window as the player would, and the game in progress is kept. The
// signal is blocked in every thread and read from a signal descriptor: no handler runs at an arbitrary
// moment, and no state is shared with one.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace brinefall {

class TerminationSignal : public QObject {
 public:
  // Blocks SIGTERM in the calling thread and every thread it starts later: call first in main.
  static void BlockInEveryThread();

  // `onSignal` runs on the event loop each time SIGTERM arrives.
  explicit TerminationSignal(std::function<void()> onSignal);
  ~TerminationSignal() override;

 private:
  int descriptor_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  std::function<void()> onSignal_;
};

}  // namespace brinefall
