#pragma once
// The sprite animation control: a rectangular child widget that shows one frame of a sprite strip (one
// picture holding every frame side by side, each as wide as the control) and steps through the frames on
// a timer while it plays. It knows nothing about the game: the characters of the main window and the
// player dialogs learn that an animation has ended by polling `Frame`.
//
// Position, size, visibility and stacking order are the widget's own (move, show, hide, raise, lower);
// `RepaintNow` paints at once instead of at the next paint event. A hidden control keeps stepping.
//
// A strip drawn at twice the resolution (device pixel ratio 2) has frames twice as wide and high in
// pixels; the control stays as large in the window's units and shows the frame at its full resolution.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace brinefall {

class TAnimated : public QWidget {
 public:
  // The window system never ticks faster than this; a shorter interval behaves as this one.
  static constexpr int kShortestTick = 10;
  static constexpr int kDefaultSize = 30;

  explicit TAnimated(QWidget* parent = nullptr);
  ~TAnimated() override;

  int Interval() const { return interval_; }
  // Restarts the timing of a running animation; 0 or less stops the stepping but not `Play`.
  void SetInterval(int interval);

  int FrameCount() const { return frameCount_; }
  // Stored as written; a count below 1 is taken as 1, so frame arithmetic always has a frame to land on.
  void SetFrameCount(int count) { frameCount_ = count < 1 ? 1 : count; }

  int Frame() const { return frame_; }
  // A negative value gives the last frame, any other is taken modulo `FrameCount`. Only a real change
  // calls `OnChangeFrame` and requests a repaint.
  void SetFrame(int frame);

  const QImage& BitMap() const { return strip_; }
  // Keeps its own copy; the control's height becomes the strip's in the window's units (30 for an empty
  // strip).
  void SetBitMap(const QImage& strip);

  bool Play() const { return play_; }
  // A timer runs only while playing with a positive interval.
  void SetPlay(bool play);

  bool Reverse() const { return reverse_; }
  void SetReverse(bool reverse) { reverse_ = reverse; }

  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // A colour 0xRRGGBB of the strip that is painted in the parent's background colour; negative: none.
  std::int32_t TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(std::int32_t colour);

  // Called with the control after every change of `Frame`.
  std::function<void(TAnimated&)> OnChangeFrame;

  // One tick of the timer: the next frame (or the previous one when reversed), and on the end frame a
  // control that does not loop stops there. Public so that tests step without waiting for real time.
  void FrameStep();

  // Paints the pending area now instead of at the next paint event.
  void RepaintNow() { repaint(); }

  bool TimerRunning() const { return timer_ != nullptr; }
  // The period the timer really ticks at (never below kShortestTick); 0 without a timer.
  int TimerPeriod() const { return timer_ ? timer_->interval() : 0; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void StartTimer();
  void StopTimer();
  QImage FrameImage() const;

  int interval_ = 0;
  int frameCount_ = 1;
  int frame_ = 0;
  QImage strip_;
  bool play_ = false;
  bool reverse_ = false;
  bool loop_ = true;
  std::int32_t transparentColor_ = -1;
  QTimer* timer_ = nullptr;  // a child of the control, present only while stepping
};

}  // namespace brinefall
