#include "platform/QtClock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <thread>

namespace brinefall {

QtClock::QtClock() {
  wake_.setSingleShot(true);
  // A coarse timer may end a wait up to 5 % late; the waits pace the game to the millisecond.
  wake_.setTimerType(Qt::PreciseTimer);
}

std::uint32_t QtClock::TickCount() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void QtClock::HandlePendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtClock::HandleEventsOrSleep(int maxMs) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (terminating_ || maxMs == 0) return;
  // The wake timer guarantees that the blocking wait for more events ends within maxMs.
  if (maxMs > 0) wake_.start(maxMs);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  wake_.stop();
}

void QtClock::WaitPumping(std::uint32_t ms) {
  const std::uint32_t start = TickCount();
  while (!terminating_) {
    const std::uint32_t elapsed = TickCount() - start;
    if (elapsed > ms) break;
    HandleEventsOrSleep(static_cast<int>(ms - elapsed + 1));
  }
}

void QtClock::WaitBlocking(std::uint32_t ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms + 1);
  QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
  std::thread waker([this, end, loop] {
    std::unique_lock lock(blockingMutex_);
    blockingEnd_.wait_until(lock, end, [this] { return terminating_.load(); });
    loop->wakeUp();
  });
  constexpr auto kHeld = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
  while (!terminating_ && std::chrono::steady_clock::now() < end)
    QCoreApplication::processEvents(kHeld | QEventLoop::WaitForMoreEvents);
  waker.join();
}

void QtClock::Terminate() {
  {
    std::lock_guard lock(blockingMutex_);
    terminating_ = true;
  }
  blockingEnd_.notify_all();
}

}  // namespace brinefall
