#include "platform/Animated.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace brinefall {

TAnimated::TAnimated(QWidget* parent) : QWidget(parent) {
  // Every pixel of the rectangle is painted, so nothing underneath needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kDefaultSize, kDefaultSize);
}

// The timer goes before the strip and the widget, so no tick can reach a half-destroyed control.
TAnimated::~TAnimated() {
  delete timer_;
}

void TAnimated::SetInterval(int interval) {
  if (interval == interval_) return;
  StopTimer();
  interval_ = interval;
  if (play_ && interval_ > 0) StartTimer();
}

void TAnimated::SetFrame(int frame) {
  const int next = frame < 0 ? frameCount_ - 1 : frame % frameCount_;
  if (next == frame_) return;
  frame_ = next;
  if (OnChangeFrame) OnChangeFrame(*this);
  update();
}

void TAnimated::SetBitMap(const QImage& strip) {
  // Painting copies pixels without blending, so the strip is kept opaque.
  strip_ = strip.isNull() ? QImage() : strip.convertToFormat(QImage::Format_RGB32);
  resize(width(), strip_.height() > 0 ? qRound(strip_.deviceIndependentSize().height()) : kDefaultSize);
  update();
}

void TAnimated::SetPlay(bool play) {
  if (play == play_) return;
  play_ = play;
  if (!play_) {
    StopTimer();
  } else if (interval_ > 0) {
    StartTimer();
  }
}

void TAnimated::SetTransparentColor(std::int32_t colour) {
  if (colour == transparentColor_) return;
  transparentColor_ = colour;
  update();
}

void TAnimated::FrameStep() {
  bool atEnd;
  if (!reverse_) {
    SetFrame(frame_ + 1);
    atEnd = frame_ == frameCount_ - 1;
  } else {
    SetFrame(frame_ - 1);
    atEnd = frame_ == 0;
  }
  // The end rule stops the control directly: `Play` goes false without passing through SetPlay.
  if (atEnd && !loop_) {
    play_ = false;
    StopTimer();
  }
}

void TAnimated::StartTimer() {
  timer_ = new QTimer(this);
  timer_->setInterval(std::max(interval_, kShortestTick));
  QObject::connect(timer_, &QTimer::timeout, this, &TAnimated::FrameStep);
  timer_->start();
}

void TAnimated::StopTimer() {
  if (!timer_) return;
  // The end rule destroys the timer inside its own tick: it is deleted once that tick has returned.
  timer_->stop();
  timer_->disconnect(this);
  timer_->deleteLater();
  timer_ = nullptr;
}

QImage TAnimated::FrameImage() const {
  // The frame is cut at the strip's own resolution (a strip drawn at twice the resolution has frames
  // twice as wide in pixels) and painted into the control's rectangle, so that it is sharp on a screen
  // of that ratio and scaled smoothly on any other.
  const int scale = std::max(1, static_cast<int>(strip_.devicePixelRatio()));
  const int frameWidth = width() * scale;
  const int frameHeight = height() * scale;
  QImage image(frameWidth, frameHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (strip_.height() <= 0) return image;

  const int left = frame_ * frameWidth;
  const int inside = std::clamp(strip_.width() - left, 0, frameWidth);
  const int rows = std::min(frameHeight, strip_.height());
  QPainter painter(&image);
  painter.drawImage(QRect(0, 0, inside, frameHeight), strip_, QRect(left, 0, inside, frameHeight));
  // A frame that reaches past the strip's right edge (one strip is 10 pixels short of its last frame)
  // repeats the strip's last column over the missing part: a drawing that ends slightly early then stays
  // seamless, where a white or black bar would flash on that frame. A frame wholly past the strip is
  // white.
  if (inside > 0 && inside < frameWidth) {
    painter.drawImage(QRect(inside, 0, frameWidth - inside, rows), strip_,
                      QRect(strip_.width() - 1, 0, 1, rows));
  }
  painter.end();

  if (transparentColor_ >= 0) {
    const QWidget* surface = parentWidget() ? parentWidget() : this;
    const QRgb background = surface->palette().color(surface->backgroundRole()).rgb();
    const QRgb key = static_cast<QRgb>(transparentColor_) & 0xFFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if ((line[x] & 0xFFFFFFu) == key) line[x] = background;
      }
    }
  }
  image.setDevicePixelRatio(scale);
  return image;
}

void TAnimated::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), FrameImage());
}

}  // namespace brinefall
