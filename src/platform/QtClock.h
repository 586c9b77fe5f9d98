#pragma once
// The game's clock and waits on Qt. A pumping wait handles window events while it waits, sleeping
// between them instead of spinning; a blocking wait handles nothing, so the window freezes. Both end
// at once when the program is closing.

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
  std::mutex blockingMutex_;
  std::condition_variable blockingEnd_;
};

}  // namespace brinefall
