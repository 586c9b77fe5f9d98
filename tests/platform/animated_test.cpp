#include "platform/Animated.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <vector>

#include <gtest/gtest.h>

namespace brinefall {
namespace {

// A strip of `frames` frames, `width` x `height` each, frame k filled with the colour (k, 100, 200).
QImage Strip(int frames, int width, int height, int stripWidth = -1) {
  QImage strip(stripWidth < 0 ? frames * width : stripWidth, height, QImage::Format_RGB32);
  for (int k = 0; k < frames; ++k) {
    QPainter(&strip).fillRect(k * width, 0, width, height, QColor(k, 100, 200));
  }
  return strip;
}

QImage Painted(TAnimated& control) {
  QImage shot(control.size(), QImage::Format_RGB32);
  control.render(&shot);
  return shot;
}

struct Recorder {
  std::vector<int> frames;
  void Attach(TAnimated& control) {
    control.OnChangeFrame = [this](TAnimated& sender) { frames.push_back(sender.Frame()); };
  }
};

// Writing a frame: negative gives the last one, anything else wraps modulo the count; rewriting the
// current frame is no change and calls nothing.
TEST(AnimatedTest, WritingFrameNormalisesAndReportsOnlyChanges) {
  struct Case {
    int written, expected;
  };
  const Case cases[] = {{-1, 9}, {12, 2}, {-7, 9}, {10, 0}, {3, 3}, {9, 9}};
  for (const Case& c : cases) {
    TAnimated control;
    control.SetFrameCount(10);
    control.SetFrame(5);
    Recorder recorder;
    recorder.Attach(control);
    control.SetFrame(c.written);
    EXPECT_EQ(control.Frame(), c.expected) << "written " << c.written;
    EXPECT_EQ(recorder.frames.size(), 1u) << "written " << c.written;
  }
  TAnimated control;
  control.SetFrameCount(10);
  control.SetFrame(4);
  Recorder recorder;
  recorder.Attach(control);
  control.SetFrame(4);
  control.SetFrame(14);
  EXPECT_TRUE(recorder.frames.empty());
}

// A new control is 30 x 30, one frame, stopped, looping, without a transparent colour or a timer.
TEST(AnimatedTest, NewControlHasTheDefaults) {
  TAnimated control;
  EXPECT_EQ(control.width(), 30);
  EXPECT_EQ(control.height(), 30);
  EXPECT_EQ(control.FrameCount(), 1);
  EXPECT_EQ(control.Frame(), 0);
  EXPECT_EQ(control.Interval(), 0);
  EXPECT_FALSE(control.Play());
  EXPECT_FALSE(control.Reverse());
  EXPECT_TRUE(control.Loop());
  EXPECT_EQ(control.TransparentColor(), -1);
  EXPECT_FALSE(control.TimerRunning());
  EXPECT_TRUE(control.BitMap().isNull());
}

// A timer exists only while playing with a positive interval, never ticks faster than every 10 ms, and a
// new interval restarts it.
TEST(AnimatedTest, TimerRunsOnlyWhilePlayingWithPositiveInterval) {
  TAnimated control;
  control.SetFrameCount(4);
  control.SetPlay(true);
  EXPECT_TRUE(control.Play());
  EXPECT_FALSE(control.TimerRunning());
  control.SetInterval(100);
  EXPECT_TRUE(control.TimerRunning());
  EXPECT_EQ(control.TimerPeriod(), 100);
  control.SetInterval(1);
  EXPECT_EQ(control.TimerPeriod(), 10);
  control.SetInterval(0);
  EXPECT_FALSE(control.TimerRunning());
  EXPECT_TRUE(control.Play());
  control.SetInterval(50);
  control.SetPlay(false);
  EXPECT_FALSE(control.TimerRunning());
  control.SetInterval(70);
  EXPECT_FALSE(control.TimerRunning());
  control.SetPlay(true);
  EXPECT_EQ(control.TimerPeriod(), 70);
  EXPECT_EQ(control.Frame(), 0);
}

// Playing with interval 0 never steps; giving it an interval of 100 afterwards starts the real timer.
TEST(AnimatedTest, IntervalZeroThenHundredStartsStepping) {
  TAnimated control;
  control.SetFrameCount(3);
  control.SetPlay(true);
  QApplication::processEvents();
  EXPECT_FALSE(control.TimerRunning());
  EXPECT_EQ(control.Frame(), 0);
  control.SetInterval(100);
  QElapsedTimer elapsed;
  elapsed.start();
  while (control.Frame() == 0 && elapsed.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  EXPECT_EQ(control.Frame(), 1);
}

// A non-looping forward run of 10 frames from frame 0 reports nine changes and stops on frame 9; a second
// start from there wraps to 0 and runs a full cycle of ten ticks.
TEST(AnimatedTest, NonLoopingRunStopsOnItsLastFrame) {
  TAnimated control;
  control.SetFrameCount(10);
  control.SetInterval(100);
  control.SetLoop(false);
  Recorder recorder;
  recorder.Attach(control);
  control.SetPlay(true);
  int ticks = 0;
  while (control.Play() && ticks < 100) {
    control.FrameStep();
    ++ticks;
  }
  EXPECT_EQ(ticks, 9);
  EXPECT_EQ(recorder.frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(control.Frame(), 9);
  EXPECT_FALSE(control.TimerRunning());

  recorder.frames.clear();
  control.SetPlay(true);
  ticks = 0;
  while (control.Play() && ticks < 100) {
    control.FrameStep();
    ++ticks;
  }
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(recorder.frames.front(), 0);
  EXPECT_EQ(control.Frame(), 9);
}

// A reverse run without loop from frame 3 shows 2, 1, 0 and stops on 0; a looping one wraps past 0.
TEST(AnimatedTest, ReverseRunStepsBackwards) {
  TAnimated control;
  control.SetFrameCount(6);
  control.SetReverse(true);
  control.SetLoop(false);
  control.SetFrame(3);
  Recorder recorder;
  recorder.Attach(control);
  control.SetPlay(true);
  while (control.Play() && recorder.frames.size() < 100) control.FrameStep();
  EXPECT_EQ(recorder.frames, (std::vector<int>{2, 1, 0}));

  control.SetLoop(true);
  control.SetPlay(true);
  control.FrameStep();
  control.FrameStep();
  EXPECT_EQ(control.Frame(), 4);
  EXPECT_TRUE(control.Play());
}

// A single-frame control that does not loop stops on its first tick.
TEST(AnimatedTest, SingleFrameStopsOnFirstTick) {
  TAnimated control;
  control.SetLoop(false);
  control.SetInterval(10);
  control.SetPlay(true);
  control.FrameStep();
  EXPECT_FALSE(control.Play());
  EXPECT_EQ(control.Frame(), 0);
}

// The real timer steps a hidden control on a shown window, without showing it, and the end rule may
// destroy the timer inside its own tick.
TEST(AnimatedTest, HiddenControlKeepsSteppingOnTheTimer) {
  QWidget parent;
  TAnimated control(&parent);
  parent.show();
  control.hide();
  control.SetFrameCount(4);
  control.SetLoop(false);
  control.SetInterval(1);
  control.SetPlay(true);
  QElapsedTimer elapsed;
  elapsed.start();
  while (control.Play() && elapsed.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  EXPECT_FALSE(control.Play());
  EXPECT_EQ(control.Frame(), 3);
  EXPECT_TRUE(parent.isVisible());
  EXPECT_FALSE(control.isVisible());
}

// The strip is the control's own copy and sets the height (30 for an empty strip); the width stays.
TEST(AnimatedTest, StripSetsHeight) {
  TAnimated control;
  control.resize(65, 30);
  QImage strip = Strip(3, 65, 55);
  control.SetBitMap(strip);
  strip.fill(Qt::black);
  EXPECT_EQ(control.height(), 55);
  EXPECT_EQ(control.width(), 65);
  EXPECT_EQ(control.BitMap().pixel(0, 0), QColor(0, 100, 200).rgb());
  control.SetBitMap(QImage());
  EXPECT_EQ(control.height(), 30);
  EXPECT_EQ(control.width(), 65);
}

// Painting shows frame `Frame` of the strip, white for an empty strip, and replaces the transparent
// colour by the parent's background.
TEST(AnimatedTest, PaintsTheCurrentFrame) {
  QWidget parent;
  QPalette palette = parent.palette();
  palette.setColor(parent.backgroundRole(), QColor(1, 2, 3));
  parent.setPalette(palette);
  TAnimated control(&parent);
  EXPECT_EQ(Painted(control).pixel(15, 15), QColor(Qt::white).rgb());

  control.resize(20, 10);
  control.SetBitMap(Strip(4, 20, 10));
  control.SetFrameCount(4);
  control.SetFrame(2);
  QImage shot = Painted(control);
  EXPECT_EQ(shot.pixel(0, 0), QColor(2, 100, 200).rgb());
  EXPECT_EQ(shot.pixel(19, 9), QColor(2, 100, 200).rgb());

  control.SetTransparentColor(0x0264C8);  // (2, 100, 200)
  EXPECT_EQ(Painted(control).pixel(5, 5), QColor(1, 2, 3).rgb());
  control.SetFrame(1);
  EXPECT_EQ(Painted(control).pixel(5, 5), QColor(1, 100, 200).rgb());
}

// A last frame that reaches past the strip's right edge repeats the strip's last column there.
TEST(AnimatedTest, FramePastTheStripEdgeRepeatsTheLastColumn) {
  TAnimated control;
  control.resize(20, 10);
  QImage strip = Strip(3, 20, 10, 50);  // frame 2 needs 60 pixels
  QPainter(&strip).fillRect(49, 0, 1, 10, Qt::red);
  control.SetBitMap(strip);
  control.SetFrameCount(3);
  control.SetFrame(2);
  const QImage shot = Painted(control);
  EXPECT_EQ(shot.pixel(0, 5), QColor(2, 100, 200).rgb());
  EXPECT_EQ(shot.pixel(9, 5), QColor(Qt::red).rgb());
  EXPECT_EQ(shot.pixel(19, 5), QColor(Qt::red).rgb());
}

// Only a real frame change requests a repaint.
TEST(AnimatedTest, RepaintOnlyOnChange) {
  struct Counting : TAnimated {
    int paints = 0;
    void paintEvent(QPaintEvent* event) override {
      ++paints;
      TAnimated::paintEvent(event);
    }
  } control;
  control.SetFrameCount(5);
  control.show();
  QApplication::processEvents();
  const int before = control.paints;
  control.SetFrame(0);
  QApplication::processEvents();
  EXPECT_EQ(control.paints, before);
  control.SetFrame(3);
  QApplication::processEvents();
  EXPECT_EQ(control.paints, before + 1);
  control.RepaintNow();
  EXPECT_EQ(control.paints, before + 2);
}

}  // namespace
}  // namespace brinefall
