#pragma once
// The game's clock and waits on Qt. A pumping wait handles window events while it waits, sleeping
// between them instead of spinning; a blocking wait handles nothing, so the window freezes.

#include <QTimer>

#include "core/Desktop.h"

namespace brinefall {

class QtClock : public Clock {
 public:
  QtClock();
  std::uint32_t TickCount() override;
  void WaitPumping(std::uint32_t ms) override;
  void WaitBlocking(std::uint32_t ms) override;
  void HandlePendingEvents() override;

  // Handles pending events, then sleeps until the next event arrives or `maxMs` has passed.
  void HandleEventsOrSleep(int maxMs);
  // Makes every running and later wait return at once: the program is closing.
  void Terminate() { terminating_ = true; }
  bool Terminating() const { return terminating_; }

 private:
  QTimer wake_;
  bool terminating_ = false;
};

}  // namespace brinefall
