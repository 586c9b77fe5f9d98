#pragma once
// The game's clock and waits on Qt. A pumping wait handles window events while it waits, sleeping
// between them instead of spinning. A blocking wait holds the game where it is: the player's keys and
// clicks wait until it ends and no timer runs, so no animation moves and nothing is fired; but calls
// posted to the window are answered at once, because a screen reader's questions arrive that way from
// the accessibility bus, and a screen reader kept waiting says the news late. Both end at once when the
// program is closing.

#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "core/Desktop.h"

namespace brinefall {

class QtClock : public Clock {
 public:
  QtClock();
  std::uint32_t TickCount() override;
  void WaitPumping(std::uint32_t ms) override;
  void WaitBlocking(std::uint32_t ms) override;
  void HandlePendingEvents() override;

  // Handles pending events, then sleeps until the next event arrives or `maxMs` has passed: 0 does not
  // sleep, a negative value sleeps until the next event however long that takes.
  void HandleEventsOrSleep(int maxMs);
  // Makes every running and later wait return at once: the program is closing. Safe from any thread.
  void Terminate();
  bool Terminating() const { return terminating_; }

 private:
  QTimer wake_;
  std::atomic<bool> terminating_{false};
  // A blocking wait runs no timer of its own: a helper thread wakes the event loop at its end.
  std::mutex blockingMutex_;
  std::condition_variable blockingEnd_;
};

}  // namespace brinefall
