/*
 * Finds the two keys around a frame and blends their poses field by field along an eased curve.
 */
#include "Pose.h"

#include <algorithm>

namespace brinefall::spritegen {

double Clamp01(double t) {
  return std::clamp(t, 0.0, 1.0);
}

double Ease(double t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

// Each Pose field needs its line here; one left out would fall back to its default between keys.
Pose Lerp(const Pose& a, const Pose& b, double t) {
  auto mix = [t](double u, double v) { return u + (v - u) * t; };
  Pose r;
  r.x = mix(a.x, b.x);
  r.y = mix(a.y, b.y);
  r.tilt = mix(a.tilt, b.tilt);
  r.scale = mix(a.scale, b.scale);
  r.spin = mix(a.spin, b.spin);
  r.headX = mix(a.headX, b.headX);
  r.headY = mix(a.headY, b.headY);
  r.headTilt = mix(a.headTilt, b.headTilt);
  r.squash = mix(a.squash, b.squash);
  r.eyeL = mix(a.eyeL, b.eyeL);
  r.eyeR = mix(a.eyeR, b.eyeR);
  r.lookX = mix(a.lookX, b.lookX);
  r.lookY = mix(a.lookY, b.lookY);
  r.pupil = mix(a.pupil, b.pupil);
  r.brow = mix(a.brow, b.brow);
  r.smile = mix(a.smile, b.smile);
  r.mouth = mix(a.mouth, b.mouth);
  r.red = mix(a.red, b.red);
  r.capLift = mix(a.capLift, b.capLift);
  r.capTilt = mix(a.capTilt, b.capTilt);
  r.dizzy = mix(a.dizzy, b.dizzy);
  r.soot = mix(a.soot, b.soot);
  r.hat = mix(a.hat, b.hat);
  return r;
}

// Needs at least one key, with frames in ascending order, as the search stops at the first key not
// before the frame.
Pose Track::At(double frame) const {
  if (frame <= keys_.front().frame) return keys_.front().pose;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    if (frame == b.frame) return b.pose;
    // With keys at 4 and 7, frame 5 is a third of the way, which Ease turns into about 0.26.
    if (frame < b.frame) return Lerp(a.pose, b.pose, Ease((frame - a.frame) / (b.frame - a.frame)));
  }
  return keys_.back().pose;
}

}  // namespace brinefall::spritegen
