// While another copy of the game holds the lock of the records' folder, the game says that it waits: a
// notice over its window, and news for a screen reader, from half a second on until the lock is had.
// A lock that is free at once is taken without a word and without a wait.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Announcer.h"
#include "platform/QtDesktop.h"
#include "players/RecordFile.h"
#include "players/RecordFiles.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using testing::TempFolder;

// The notice's words, or nothing while no notice is shown.
QString NoticeShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("WaitNotice") && window->isVisible())
      return window->findChild<QLabel*>()->text();
  }
  return {};
}

// The other copy: holds the folder's lock through a descriptor of its own, as another process would.
class OtherCopy {
 public:
  explicit OtherCopy(const std::filesystem::path& folder)
      : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(descriptor_, LOCK_EX | LOCK_NB), 0);
  }
  ~OtherCopy() { LetGo(); }
  void LetGo() {
    if (const int d = descriptor_.exchange(-1); d >= 0) ::close(d);
  }
  bool Holding() const { return descriptor_ >= 0; }

 private:
  std::atomic<int> descriptor_;
};

// The test clock that, at each of the waits between tries, notes whether the notice shows and lets the
// other copy go once `holdMs` have passed.
class WaitingClock : public testing::FakeClock {
 public:
  WaitingClock(OtherCopy& other, std::uint32_t holdMs) : other_(other), letGoAt_(now + holdMs) {}
  void WaitBlocking(std::uint32_t ms) override {
    seen.push_back({now - start_, NoticeShown()});
    FakeClock::WaitBlocking(ms);
    if (now >= letGoAt_) other_.LetGo();
  }
  struct Seen {
    std::uint32_t elapsed;
    QString notice;
  };
  std::vector<Seen> seen;

 private:
  OtherCopy& other_;
  std::uint32_t start_ = now;
  std::uint32_t letGoAt_;
};

TEST(RecordsWaitTest, SaysThatItWaitsFromHalfASecondUntilTheLockIsHad) {
  TempFolder folder;
  OtherCopy other(folder.path);
  // Before the game could say anything, the lock would be waited for in silence: a net lets the other
  // copy go after a while, so that such a wait ends in a failure here and not in a hang.
  std::thread net([&other] {
    for (int step = 0; step < 300 && other.Holding(); ++step)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    other.LetGo();
  });
  QWidget window;
  window.resize(640, 440);
  window.show();
  WaitingClock clock(other, 2000);
  QtMessageBoxes boxes([&window] { return &window; }, &clock);
  const EnglishWording words;
  RecordFile file(folder.path, "Players.txt", boxes, words);
  {
    const RecordFile::Hold hold(file);
    EXPECT_EQ(NoticeShown(), QString()) << "the notice is gone once the lock is had";
  }
  net.join();

  const QString waiting = "Waiting for another copy of Brinefall Sea to finish saving...";
  // The lock was had a moment after it was let go, and the first half second said nothing.
  ASSERT_FALSE(clock.seen.empty());
  EXPECT_GE(clock.seen.back().elapsed, 1900u);
  EXPECT_LE(clock.seen.back().elapsed, 2100u);
  for (const auto& [elapsed, notice] : clock.seen) {
    SCOPED_TRACE(elapsed);
    EXPECT_EQ(notice, elapsed < 500 ? QString() : waiting);
  }
  const auto* bar = window.findChild<NewsBar*>();
  ASSERT_NE(bar, nullptr) << "nothing was told to a screen reader";
  ASSERT_FALSE(bar->Items().isEmpty());
  EXPECT_EQ(QAccessible::accessibleInterface(bar->Items().back())->text(QAccessible::Name),
            "Waiting for another copy of Brinefall Sea to finish saving");

  // Free at once: taken without a wait.
  clock.seen.clear();
  { const RecordFile::Hold hold(file); }
  EXPECT_TRUE(clock.seen.empty());
}

}  // namespace
}  // namespace brinefall
