// The strips both characters have: fear, looking around, blinking, falling and getting up, turning
// red, drowning (and the fish that follows), exploding; and the still pictures.
#include <cmath>

#include "Palette.h"
#include "Props.h"
#include "StripKit.h"

namespace brinefall::spritegen {
namespace {

// For strips that show the character and nothing else. The closure owns a copy of the track, so
// the strip does not depend on the caller's data.
StripSpec FromTrack(const QString& name, Who who, int frames, Track track) {
  return {name, frames, [who, track](QPainter& p, int f) { DrawCharacter(p, who, track.At(f)); }};
}

// How far the sweat has run per frame of fright; the scream pose is the fear strip's frame 3.
constexpr double kScreamSweat = 0.2;

// A drop that runs down from the temple while the fright lasts.
void SweatDrops(QPainter& p, const Pose& pose, double run) {
  p.save();
  // The drops are placed in head coordinates and so follow the head. Restoring afterwards keeps
  // that transform away from whatever is painted next.
  p.setTransform(HeadTransform(pose));
  DrawSweat(p, QPointF(-11.5, -8 + run * 7), 1.8);
  DrawSweat(p, QPointF(11.8, -7 + run * 5), 1.5);
  p.restore();
}

}  // namespace

// FallStrip ends on this pose and UpStrip starts from it, so a change here keeps the two joined.
Pose FallenPose() {
  // Lying on his side with the head on the frame's floor; the cap flew off on the way down.
  return {.x = -14.4,
          .y = -7.2,
          .tilt = 84,
          .eyeL = 1.1,
          .eyeR = 1.1,
          .brow = 0.8,
          .mouth = 0.25,
          .dizzy = 1,
          .hat = 0};
}

// Shared by frame 3 of the fear strip and the start of the explosion, so that one can cut to the
// other without a jump.
Pose ScreamPose() {
  return {.headY = -2,
          .eyeL = 1.4,
          .eyeR = 1.4,
          .pupil = 0.5,
          .brow = 1.9,
          .smile = -1.4,
          .mouth = 1.25,
          .capLift = 5,
          .capTilt = -8};
}

StripSpec Still(const QString& name, Who who, const Pose& pose) {
  return {name, 1, [who, pose](QPainter& p, int) { DrawCharacter(p, who, pose); }};
}

StripSpec FearStrip(const QString& name, Who who) {
  // There is a key on each of the ten frames, so nothing is interpolated here. The change of sign
  // in x over frames 4 to 6 is the trembling.
  const Track track({
      {0, {}},
      {1, {.eyeL = 1.25, .eyeR = 1.25, .pupil = 0.75, .brow = 1.2, .smile = -0.8, .mouth = 0.2}},
      {2,
       {.headY = -1,
        .eyeL = 1.35,
        .eyeR = 1.35,
        .pupil = 0.6,
        .brow = 1.6,
        .smile = -1.1,
        .mouth = 0.6,
        .capLift = 2}},
      {3, ScreamPose()},
      {4,
       {.x = -1,
        .y = 2,
        .headY = 2,
        .eyeL = 1.2,
        .eyeR = 1.2,
        .lookX = -0.7,
        .pupil = 0.6,
        .brow = 1.5,
        .smile = -1.0,
        .mouth = 0.35}},
      {5,
       {.x = 1,
        .y = 2,
        .headY = 2,
        .eyeL = 1.2,
        .eyeR = 1.2,
        .lookX = 0.7,
        .pupil = 0.6,
        .brow = 1.5,
        .smile = -1.0,
        .mouth = 0.12}},
      {6,
       {.x = -1,
        .y = 2,
        .headY = 2,
        .eyeL = 1.2,
        .eyeR = 1.2,
        .lookX = -0.4,
        .pupil = 0.6,
        .brow = 1.4,
        .smile = -1.0,
        .mouth = 0.35}},
      {7,
       {.x = 0.5,
        .y = 1,
        .headY = 1,
        .eyeL = 1.1,
        .eyeR = 1.1,
        .pupil = 0.8,
        .brow = 1.1,
        .smile = -0.8,
        .mouth = 0.1}},
      {8, {.eyeL = 0.45, .eyeR = 0.45, .brow = 0.7, .smile = -0.3}},
      {9, {}},
  });
  return {name, 10, [who, track](QPainter& p, int f) {
            const Pose pose = track.At(f);
            DrawCharacter(p, who, pose);
            // The run goes from 0 at frame 2 to 1 at frame 7, which moves the left drop down 7
            // pixels and the right one 5. Frame 3 gives kScreamSweat itself, the value
            // ExplodeStrip uses to match it.
            if (f >= 2 && f <= 7) SweatDrops(p, pose, (f - 2) * kScreamSweat);
          }};
}

StripSpec LookStrip(const QString& name, Who who) {
  // Frames 1, 3, 5 and 8 have no key and are eased. Frame 5 lies midway between looking left and
  // right, with headX -0.25 and headTilt -0.75.
  return FromTrack(name, who, 10,
                   Track({
                       {0, {}},
                       {2, {.headX = -1, .headTilt = -3, .lookX = -0.9, .brow = 0.3}},
                       {4, {.headX = -1.5, .headTilt = -4.5, .lookX = -1, .brow = 0.4}},
                       {6, {.headX = 1, .headTilt = 3, .lookX = 0.9, .brow = 0.3}},
                       {7, {.headX = 1.5, .headTilt = 4.5, .lookX = 1, .brow = 0.4}},
                       {9, {}},
                   }));
}

StripSpec Look2Strip(const QString& name, Who who) {
  // GG shades his eyes like a lookout; BG sweeps the horizon with his spyglass. Both raise the prop,
  // scan one way and the other, and lower it again.
  const Track track({
      {0, {}},
      {2, {.headY = -1, .lookX = -0.3, .brow = 0.4}},
      {4, {.headX = -1.5, .headY = -1, .headTilt = -5, .lookX = -1, .brow = 0.5}},
      {6, {.headX = 1.5, .headY = -1, .headTilt = 5, .lookX = 1, .brow = 0.5}},
      {7, {.headX = 1, .headY = -1, .headTilt = 3, .lookX = 0.6, .brow = 0.4}},
      {9, {}},
  });
  static const double raise[] = {0, 0.5, 1, 1, 1, 1, 1, 1, 0.5, 0};
  // Indexed by frame like raise. The swing happens while raise is 1, so the glass is at the eye
  // before it starts to move.
  static const double sweep[] = {0, 0, 0, -8, -14, 0, 14, 8, 0, 0};
  return {name, 10, [who, track](QPainter& p, int f) {
            Pose pose = track.At(f);
            // Applied after the track because the track is shared by both characters. It covers
            // frames 2 to 7, when the glass is fully raised.
            if (who == Who::BG && raise[f] >= 1) pose.eyeL = 0.2;  // squints into the eyepiece
            DrawCharacter(p, who, pose);
            // Frames 0 and 9 show the character alone, so the strip starts and ends on the resting
            // look.
            if (raise[f] <= 0) return;
            const QTransform head = HeadTransform(pose);
            if (who == Who::GG)
              DrawLookoutHand(p, head, raise[f]);
            else
              DrawSpyglass(p, head, raise[f], sweep[f]);
          }};
}

StripSpec BlinkStrip(const QString& name, Who who) {
  // The last frame leaves the eyes at 0.35, so the fully open eye has to come from whatever is
  // shown next.
  return FromTrack(name, who, 3,
                   Track({{0, {}}, {1, {.eyeL = 0, .eyeR = 0}}, {2, {.eyeL = 0.35, .eyeR = 0.35}}}));
}

StripSpec FallStrip(const QString& name, Who who, int frames) {
  // Keys are fractions of the fall, not frame numbers, so the same motion fits any strip length.
  // The body leans back to -7 first, swings to 90 and settles at 84. The hat value drops below 0.5
  // after t = 0.925, and from then on the cap is gone.
  const Track track({
      {0, {}},
      {0.15, {.tilt = -7, .eyeL = 1.3, .eyeR = 1.3, .pupil = 0.7, .brow = 1.3, .smile = -0.8, .mouth = 0.5}},
      {0.4,
       {.x = -5,
        .y = -2,
        .tilt = 25,
        .eyeL = 1.35,
        .eyeR = 1.35,
        .pupil = 0.6,
        .brow = 1.6,
        .smile = -1,
        .mouth = 0.9,
        .capLift = 8,
        .capTilt = 25}},
      {0.7,
       {.x = -11,
        .y = -6,
        .tilt = 66,
        .eyeL = 1.3,
        .eyeR = 1.3,
        .brow = 1.4,
        .mouth = 0.7,
        .capLift = 26,
        .capTilt = 70}},
      {0.85,
       {.x = -15,
        .y = -8,
        .tilt = 90,
        .headTilt = 4,
        .eyeL = 0.2,
        .eyeR = 0.2,
        .brow = 0.8,
        .mouth = 0.4,
        .capLift = 60,
        .capTilt = 120}},
      {1, FallenPose()},
  });
  return {name, frames, [who, track, frames](QPainter& p, int f) {
            const double t = Phase(f, frames);
            const Pose pose = track.At(t);
            DrawCharacter(p, who, pose);
            // The offset of 15 upwards is added after the mapping, in frame coordinates, so the
            // stars circle above him even when the head lies on its side. Their phase is 6 at t =
            // 1, where UpStrip takes over.
            if (t > 0.8)
              DrawStars(p, HeadTransform(pose).map(QPointF(0, 0)) + QPointF(0, -15), 13, 4, t * 6, 3);
          }};
}

StripSpec UpStrip(const QString& name, Who who) {
  // Both shaking poses derive from the fallen one, so the body stays put while the head tilts from
  // -10 to 8.
  Pose shake = FallenPose();
  shake.dizzy = 0;
  shake.eyeL = shake.eyeR = 0.5;
  shake.headTilt = -10;
  Pose shake2 = shake;
  shake2.headTilt = 8;
  // He rises, and the cap that flew off drops back onto his head.
  const Track track({
      {0, FallenPose()},
      {1, shake},
      {2, shake2},
      {4, {.x = -10, .y = -5, .tilt = 50, .eyeL = 1.1, .eyeR = 1.1, .brow = 0.6, .smile = -0.3, .hat = 0}},
      {5,
       {.x = -2, .tilt = 12, .headY = -1, .eyeL = 1.1, .eyeR = 1.1, .lookY = -1, .brow = 0.6, .capLift = 30}},
      {6,
       {.x = 1, .tilt = -6, .headY = -1, .eyeL = 1.1, .eyeR = 1.1, .lookY = -1, .brow = 0.5, .capLift = 9}},
      {7, {.tilt = 2, .squash = 0.12, .eyeL = 0.6, .eyeR = 0.6, .brow = 0.2}},
      {8, {}},
  });
  return {name, 9, [who, track](QPainter& p, int f) {
            const Pose pose = track.At(f);
            DrawCharacter(p, who, pose);
            // Carries on the ring from the end of FallStrip with the same radii and phase 6, and
            // loses one star per frame: 3, 2, 1.
            if (f <= 2)
              DrawStars(p, HeadTransform(pose).map(QPointF(0, 0)) + QPointF(0, -15), 13, 4, 6 + f * 0.8,
                        3 - f);
          }};
}

StripSpec RedStrip(const QString& name, Who who) {
  // The strip stops at full red instead of returning to rest, so its last frame can be held.
  const Track track({
      {0, {}},
      {1, {.brow = -0.5, .smile = -0.6, .red = 0.25}},
      {2, {.eyeL = 0.85, .eyeR = 0.85, .brow = -0.9, .smile = -1.0, .red = 0.5}},
      {3, {.eyeL = 0.75, .eyeR = 0.75, .brow = -1.1, .smile = -1.0, .mouth = 0.3, .red = 0.72}},
      {4,
       {.headY = 1,
        .eyeL = 0.7,
        .eyeR = 0.7,
        .brow = -1.2,
        .smile = -1.1,
        .mouth = 0.35,
        .red = 0.9,
        .capLift = 1}},
      {5,
       {.headY = 0,
        .eyeL = 0.65,
        .eyeR = 0.65,
        .brow = -1.3,
        .smile = -1.2,
        .mouth = 0.35,
        .red = 1,
        .capLift = 2}},
  });
  return {name, 6, [who, track](QPainter& p, int f) {
            const Pose pose = track.At(f);
            DrawCharacter(p, who, pose);
            // Steam joins once red has reached 0.9. The puffs sit at equal distances on both sides
            // of the head and drift away from it.
            if (f >= 4) {
              p.save();
              p.setTransform(HeadTransform(pose));
              const double size = f == 4 ? 1.6 : 2.4;
              DrawSteam(p, QPointF(-15.5, -1), size, -1);
              DrawSteam(p, QPointF(15.5, -1), size, 1);
              p.restore();
            }
          }};
}

StripSpec DrownStrip(const QString& name, Who who) {
  const Track track({
      {0, {}},
      {2, {.lookY = 1, .brow = 0.6, .smile = -0.4}},
      {3, {.eyeL = 1.3, .eyeR = 1.3, .pupil = 0.7, .brow = 1.4, .smile = -0.9, .mouth = 0.5}},
      {5,
       {.y = 4,
        .eyeL = 1.35,
        .eyeR = 1.35,
        .pupil = 0.6,
        .brow = 1.7,
        .smile = -1.2,
        .mouth = 1.0,
        .capLift = 1}},
      {6, {.y = 8, .eyeL = 1.3, .eyeR = 1.3, .pupil = 0.6, .brow = 1.6, .smile = -1.0, .mouth = 0.6}},
      {7, {.y = 5, .eyeL = 1.35, .eyeR = 1.35, .pupil = 0.6, .brow = 1.7, .smile = -1.2, .mouth = 1.0}},
      {8, {.y = 10, .eyeL = 1.3, .eyeR = 1.3, .brow = 1.6, .smile = -0.9}},
      {9, {.y = 16, .eyeL = 1.3, .eyeR = 1.3, .brow = 1.5, .smile = -0.6, .hat = 0}},
      {11, {.y = 27, .eyeL = 1.1, .eyeR = 1.1, .brow = 1.2, .smile = -0.6, .hat = 0}},
      {14, {.y = 46, .eyeL = 0.3, .eyeR = 0.3, .brow = 1.0, .hat = 0}},
  });
  // Water rises to the chin, then the character sinks below a settling surface.
  static const double level[] = {56, 52, 47, 42, 38, 35, 33, 31, 28, 26, 24, 23, 22, 22, 22};
  // One level per frame, so the table and the frame count have to change together.
  return {name, 15, [who, track](QPainter& p, int f) {
            const Pose pose = track.At(f);
            const double phase = f * 0.9;
            // Opaque water goes behind the character and a translucent layer in front, which tints
            // the part below the surface. Both calls need the same level and phase, or two
            // separate wave lines would show.
            DrawWater(p, level[f], phase);
            DrawCharacter(p, who, pose);
            DrawWater(p, level[f], phase, 185);
            // The pose hides its own cap from frame 9 on, and this one replaces it. Drift grows
            // with the square of the time, from 0 to 2.2, 8.8 and finally 55 pixels, and the cap
            // tilts further as it goes.
            if (f >= 9) {
              // The cap stays on the surface and drifts off.
              const double drift = (f - 9) * (f - 9) * 2.2;
              DrawCap(p, who, QPointF(kFrameW / 2.0 + drift, level[f] + 14 + std::sin(f * 1.5)),
                      8 + drift * 0.5);
            }
            if (f >= 8) {
              for (int i = 0; i < 4; ++i) {
                // The bubbles start 1.2 frames apart, and a negative age means not yet released.
                const double age = f - 8 - i * 1.2;
                if (age < 0) continue;
                // Bubbles rise 6 pixels per frame, starting 3 lower for each frame after 12
                // because the character is sinking. The first is at 34 in frame 10; by frame 12 it
                // would be at 22, too close to the surface, and is dropped.
                const double y = 46 - age * 6 + (f >= 12 ? (f - 12) * 3 : 0);
                if (y < level[f] + 2) continue;
                DrawBubble(p, QPointF(30 + 5 * std::sin(i * 2.1 + age), y), 1.4 + 0.4 * i);
              }
            }
          }};
}

StripSpec ExplodeStrip(const QString& name, Who who, int frames) {
  const Pose soot{
      .eyeL = 1.2, .eyeR = 1.2, .pupil = 0.8, .brow = 1.0, .smile = -0.6, .mouth = 0.15, .soot = 1};
  return {name, frames, [who, frames, soot](QPainter& p, int f) {
            // The stages below are set by t, so they keep their proportions for any frame count.
            const double t = Phase(f, frames);
            const QPointF centre(kFrameW / 2.0, 28);
            if (t < 0.05) {
              // The scream that the explosion follows, as the fear strip's frame 3 shows it.
              DrawCharacter(p, who, ScreamPose());
              SweatDrops(p, ScreamPose(), kScreamSweat);
              return;
            }
            Pose after = soot;
            // Blinking in the smoke, then staring out of the soot.
            if (t > 0.6 && t < 0.85) after.eyeL = after.eyeR = 0.1;
            // The change from scream to soot falls at 0.45, while the fireball, still 26 in
            // radius, is painted over it until 0.55.
            DrawCharacter(p, who, t < 0.45 ? ScreamPose() : after);
            if (t < 0.55) {
              // The radius grows to 36 at t = 0.2 and shrinks from there. Both formulas give 36 at
              // that point, so the size does not jump.
              const double r = t < 0.2 ? 20 + t * 80 : 36 - (t - 0.2) * 40;
              DrawFireball(p, centre, r, 1.0 - t);
            }
            // Smoke starts while the fire still burns. Over the remaining time its three clouds
            // rise, spread apart and shrink, with r going from 16 to 10.
            if (t >= 0.3) {
              const double k = (t - 0.3) / 0.7;
              const double r = 16 - k * 6;
              DrawSmoke(p, QPointF(centre.x() - 14 - k * 6, 14 - k * 10), r * 0.7, 0.3);
              DrawSmoke(p, QPointF(centre.x() + 15 + k * 6, 16 - k * 11), r * 0.6, 0.2);
              DrawSmoke(p, QPointF(centre.x() + k * 3, 6 - k * 6), r * 0.8, 0.5);
            }
          }};
}

StripSpec FishStrip() {
  // The sea where a character went down: a fish swims up, looks about, blows bubbles, and surfaces
  // with a wink.
  return {"Fish4", 26, [](QPainter& p, int f) {
            const double level = 22;
            // Continues DrownStrip, which has 15 frames, the same 0.9 per frame and a final level
            // of 22, so the waves run on unbroken.
            const double phase = (f + 15) * 0.9;
            double x = 32, y = 40, facing = -1, mouth = 0, eye = 1;
            // Swims in from x = 82 and slows to a stop at 32 in frame 9.
            if (f <= 9) x = 82 - (82 - 32) * Ease(f / 9.0);
            if (f >= 10 && f <= 13) facing = (f == 11 || f == 12) ? 1 : -1;
            if (f >= 14 && f <= 18) mouth = (f % 2 == 0) ? 1 : 0.2;
            // Ease clamps its input, so y reaches 21 at frame 23, just above the water level, and
            // stays there.
            if (f >= 19) y = 40 - (40 - 21) * Ease((f - 19) / 4.0);
            if (f >= 24) eye = 0;
            const double wag = std::sin(f * 1.6);
            DrawWater(p, level, phase);
            if (f >= 23) DrawSplash(p, QPointF(x, level + 1), 18, 3);
            DrawFish(p, QPointF(x, y), facing, wag, mouth, eye, 1.15);
            // One bubble leaves the mouth in each of frames 14 to 18. With the fish at y = 40 it
            // shows at 36, 31.5 and 27, and the next step, 22.5, is too near the surface.
            for (int i = 0; i < 5; ++i) {
              const double age = f - 14 - i;
              if (age < 0) continue;
              const double by = y - 4 - age * 4.5;
              if (by < level + 2) continue;
              DrawBubble(p, QPointF(x - 14 + std::sin(age + i) * 2, by), 1.3 + 0.3 * (i % 3));
            }
            if (f < 8) {
              for (int i = 0; i < 3; ++i) {
                // The remainder keeps these bubbles between 25 and 52, below the surface, and
                // sends each back to the bottom when it wraps: for i = 0, frame 5 gives 27 and
                // frame 6 gives 50.
                const double by = 52 - std::fmod(f * 5 + i * 11, 28);
                DrawBubble(p, QPointF(22 + i * 10, by), 1.2);
              }
            }
          }};
}

}  // namespace brinefall::spritegen
