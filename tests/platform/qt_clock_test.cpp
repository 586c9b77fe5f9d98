// The real clock's waits: a blocking wait runs no timer but answers calls, a pumping wait handles every
// event and ends on time, both end at once when the program is closing, and the loop's sleep lasts until an
// event.
#include "platform/QtClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <thread>

namespace brinefall {
namespace {

// Real milliseconds since the stopwatch was made.
struct Stopwatch {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  long Ms() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
  }
};

// The margins below allow for a busy machine; they are far below what a wait that went on would take.
constexpr long kLate = 400;

// A blocking wait holds the game where it is (no timer of an animation ticks, the player's input waits)
// but answers calls at once: a screen reader's questions come as calls posted from the bus's thread, and
// news told before the wait is told during it, not after.
TEST(QtClockTest, BlockingWaitAnswersCallsButRunsNoTimer) {
  QtClock clock;
  int ticks = 0;
  QTimer animation;
  QObject::connect(&animation, &QTimer::timeout, [&] { ++ticks; });
  animation.start(5);
  const Stopwatch watch;
  long toldAt = -1;
  long askedAt = -1;
  QTimer::singleShot(0, [&] { toldAt = watch.Ms(); });
  std::thread bus([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    QMetaObject::invokeMethod(
        qApp, [&] { askedAt = watch.Ms(); }, Qt::QueuedConnection);
  });
  clock.WaitBlocking(300);
  bus.join();
  EXPECT_GE(watch.Ms(), 300);
  EXPECT_LT(watch.Ms(), 300 + kLate);
  EXPECT_EQ(ticks, 0);
  EXPECT_GE(toldAt, 0);
  EXPECT_LT(toldAt, 40);
  EXPECT_GE(askedAt, 40);
  EXPECT_LT(askedAt, 300);
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, 1);
}

TEST(QtClockTest, PumpingWaitHandlesEventsAndEndsOnTime) {
  QtClock clock;
  int handled = 0;
  QTimer::singleShot(0, [&] { ++handled; });
  QTimer::singleShot(30, [&] { ++handled; });
  const Stopwatch watch;
  const std::uint32_t ticks = clock.TickCount();
  clock.WaitPumping(120);
  EXPECT_EQ(handled, 2);
  EXPECT_GT(clock.TickCount() - ticks, 120u);
  EXPECT_LT(watch.Ms(), 120 + kLate);
}

// Closing arrives as an event during a pumping wait, or from elsewhere during a blocking one; later
// waits do not wait at all.
TEST(QtClockTest, ClosingEndsEitherWaitAtOnce) {
  {
    QtClock clock;
    QTimer::singleShot(20, [&] { clock.Terminate(); });
    const Stopwatch watch;
    clock.WaitPumping(5000);
    EXPECT_LT(watch.Ms(), kLate);
    clock.WaitPumping(5000);
    clock.WaitBlocking(5000);
    EXPECT_LT(watch.Ms(), kLate);
  }
  {
    QtClock clock;
    std::thread closer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      clock.Terminate();
    });
    const Stopwatch watch;
    clock.WaitBlocking(5000);
    closer.join();
    EXPECT_LT(watch.Ms(), kLate);
    EXPECT_TRUE(clock.Terminating());
  }
}

// The main loop's sleep: until the next event however long that takes, or at most the given time, or
// not at all.
TEST(QtClockTest, SleepLastsUntilTheNextEvent) {
  QtClock clock;
  bool handled = false;
  QTimer::singleShot(250, [&] { handled = true; });
  Stopwatch watch;
  clock.HandleEventsOrSleep(-1);
  EXPECT_TRUE(handled);
  EXPECT_GE(watch.Ms(), 240);
  EXPECT_LT(watch.Ms(), 250 + kLate);

  watch = {};
  clock.HandleEventsOrSleep(80);
  EXPECT_GE(watch.Ms(), 75);
  EXPECT_LT(watch.Ms(), 80 + kLate);

  watch = {};
  clock.HandleEventsOrSleep(0);
  EXPECT_LT(watch.Ms(), kLate);
}

}  // namespace
}  // namespace brinefall
