#include "platform/QtClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <thread>

namespace brinefall {

QtClock::QtClock() { wake_.setSingleShot(true); }

std::uint32_t QtClock::TickCount() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void QtClock::HandlePendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtClock::HandleEventsOrSleep(int maxMs) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (terminating_ || maxMs <= 0) return;
  // The wake timer guarantees that the blocking wait for more events ends within maxMs.
  wake_.start(maxMs);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  wake_.stop();
}

void QtClock::WaitPumping(std::uint32_t ms) {
  const std::uint32_t start = TickCount();
  while (!terminating_) {
    const std::uint32_t elapsed = TickCount() - start;
    if (elapsed > ms) break;
    HandleEventsOrSleep(static_cast<int>(std::min<std::uint32_t>(ms - elapsed + 1, 10)));
  }
}

void QtClock::WaitBlocking(std::uint32_t ms) {
  const std::uint32_t start = TickCount();
  while (!terminating_) {
    const std::uint32_t elapsed = TickCount() - start;
    if (elapsed > ms) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min<std::uint32_t>(ms - elapsed + 1, 10)));
  }
}

}  // namespace brinefall
