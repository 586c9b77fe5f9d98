// GG's own strips: talking, being smashed by an anvil, and the two faces of the player dialogs.
#include <cmath>

#include "Palette.h"
#include "Props.h"
#include "StripKit.h"

namespace brinefall::spritegen {

// The list of mouth openings drives the strip: its length is the frame count, and head and brow
// move with each value, so m = 0.5 gives headY -0.6 and brow 0.5. The closure holds its own copy
// because it can run after this function has returned.
StripSpec TalkStrip(const QString& name, const std::vector<double>& mouth) {
  const int frames = static_cast<int>(mouth.size());
  return {name, frames, [mouth, frames](QPainter& p, int f) {
            const double m = mouth[f];
            // The closing frame puts head, brow and smile at rest but still takes its mouth from
            // the list, so the strip ends on the resting face if the list ends in 0.
            const bool last = f == frames - 1;
            const Pose pose{.headY = last ? 0 : -m * 1.2,
                            .headTilt = last ? 0 : std::sin(f * 1.3) * 2.5,
                            .brow = last ? 0 : 0.3 + m * 0.4,
                            .smile = last ? 0 : 0.2,
                            .mouth = m};
            DrawCharacter(p, Who::GG, pose);
          }};
}

StripSpec SmashStrip() {
  // Anvil bottom position per frame (it lands on the cap, presses the head flat, then is pushed off);
  // head squash per frame, with an overshoot as it springs back.
  static const double anvilY[] = {-20, -10, 1, 11, 17, 18, 18, 18, 18, 18, 18, 18, 17};
  static const double anvilX[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 30};
  static const double squash[] = {0,   0,    0,   0.2,  0.58, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6,
                                  0.5, -0.3, 0.2, -0.1, 0.05, 0,   0,   0,   0,   0,   0,   0};
  return {"GGSmash", 24, [](QPainter& p, int f) {
            Pose pose{.squash = squash[f]};
            // Frame 0 matches no branch and keeps the resting face. The later ranges follow the
            // squash table, which starts to press at 3 and springs back at 13.
            if (f == 1 || f == 2) {
              pose.lookY = -1;
              pose.eyeL = pose.eyeR = 1.3;
              pose.pupil = 0.7;
              pose.brow = 1.5;
              pose.mouth = f == 2 ? 0.7 : 0.2;
              pose.smile = -1;
            } else if (f >= 3 && f <= 12) {
              pose.eyeL = pose.eyeR = 1.3;
              pose.dizzy = f >= 5 ? 1 : 0;
              pose.pupil = 0.5;
              pose.brow = 1.2;
              pose.smile = -1.2;
              pose.mouth = 0.15;
            } else if (f >= 13 && f <= 20) {
              pose.dizzy = f <= 17 ? 1 : 0;
              // The sway fades linearly, from an amplitude of 6 degrees at frame 13 to 0.75 at
              // frame 20, and so runs into the untilted head of frame 21.
              pose.headTilt = std::sin(f * 1.4) * 6 * (21 - f) / 8.0;
              pose.brow = 0.8;
              pose.smile = -0.3;
              pose.mouth = f <= 17 ? 0.25 : 0;
            } else if (f >= 21) {
              // Gives 0.3, 0.15 and 0, so that with squash[23] = 0 the last frame is the default
              // pose.
              pose.brow = 0.3 * (23 - f) / 2.0;
            }
            DrawCharacter(p, Who::GG, pose);
            if (f >= 5 && f <= 20) {
              p.save();
              // Mapping a point in head coordinates keeps the ring of stars with the head as it is
              // pressed and sways.
              const QPointF top = HeadTransform(pose).map(QPointF(0, -29));
              DrawStars(p, top + QPointF(0, f <= 12 ? -1 : 3), 15, 4, f * 0.7, 4);
              p.restore();
            }
            // The anvil tables hold 13 entries against 24 frames, so this test also keeps the
            // index in range.
            if (f < 13) DrawAnvil(p, QPointF(kFrameW / 2.0 + anvilX[f], anvilY[f]));
          }};
}

StripSpec SmileAndWinkStrip() {
  const Track track({
      {0, {}},
      {4, {.brow = 0.2, .smile = 0.6}},
      {7, {.brow = 0.4, .smile = 0.8, .mouth = 0.45}},
      {9, {.headTilt = -4, .eyeL = 0, .brow = 0.5, .smile = 1.0, .mouth = 0.45}},
      {11, {.headTilt = -4, .eyeL = 0, .brow = 0.5, .smile = 1.0, .mouth = 0.45}},
      {13, {.brow = 0.3, .smile = 0.9, .mouth = 0.4}},
      {15, {.brow = 0.2, .smile = 0.8, .mouth = 0.3}},
  });
  return {"SmileAndWink", 16, [track](QPainter& p, int f) {
            const Pose pose = track.At(f);
            DrawCharacter(p, Who::GG, pose);
            // Interpolation leaves the left eye half open at frames 8 and 12 and shut from 9 to
            // 11, and the sparkle is largest in the middle of that.
            if (f >= 9 && f <= 12) {
              const QPointF tooth = HeadTransform(pose).map(QPointF(3.5, 9.5));
              DrawSparkle(p, tooth + QPointF(3, -1), f == 10 || f == 11 ? 3.5 : 2.2);
            }
          }};
}

StripSpec ProfileWinkStrip() {
  const Pose frames[] = {
      {.smile = 0.4},
      {.headTilt = 2, .eyeR = 0.45, .brow = 0.2, .smile = 0.7},
      {.headTilt = 4, .eyeR = 0, .brow = 0.4, .smile = 0.9, .mouth = 0.3},
      {.headTilt = 4, .eyeR = 0, .brow = 0.5, .smile = 1.0, .mouth = 0.4},
      {.headTilt = 4, .eyeR = 0, .brow = 0.5, .smile = 1.0, .mouth = 0.45},
  };
  // The five poses are shown as listed, without easing, and the last one holds the wink.
  return {"ProfileWink", 5, [frames](QPainter& p, int f) {
            DrawCharacter(p, Who::GG, frames[f]);
            if (f >= 3) {
              const QPointF eye = HeadTransform(frames[f]).map(QPointF(5, 0.5));
              DrawSparkle(p, eye + QPointF(5, -4), f == 3 ? 2.4 : 3.4);
            }
          }};
}

}  // namespace brinefall::spritegen
