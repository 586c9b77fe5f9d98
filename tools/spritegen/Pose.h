#pragma once
// One frame of a character, as numbers: where the figure stands, how the head sits and what the face
// does. Every field is relative to the character's resting look, so a default Pose is the portrait and a
// strip only names what moves. Tracks interpolate poses between key frames for smooth motion.

#include <vector>

namespace brinefall::spritegen {

struct Pose {
  double x = 0, y = 0;  // whole figure, pixels
  double tilt = 0;      // whole figure about the bottom centre, degrees clockwise
  double scale = 1;     // whole figure about its middle
  double spin = 0;      // whole figure about its middle, degrees
  double headX = 0, headY = 0;
  double headTilt = 0;
  double squash = 0;  // flattens the head (and cap) onto the neck, 0..1
  double eyeL = 1;    // openness of the eye on the viewer's left; above 1 is wide
  double eyeR = 1;    // the viewer's right (under BG's patch)
  double lookX = 0;   // pupils, -1..1
  double lookY = 0;
  double pupil = 1;    // pupil size
  double brow = 0;     // up: worried or surprised, down: angry
  double smile = 0;    // added to the resting mouth curve
  double mouth = 0;    // how far the mouth is open, 0..1
  double red = 0;      // flush of anger or shame, 0..1
  double capLift = 0;  // cap jumps off the head, pixels
  double capTilt = 0;  // degrees
  double dizzy = 0;    // spiral eyes, 0..1
  double soot = 0;     // blackened by an explosion, 0..1
  double hat = 1;      // below 0.5 the cap is gone (blown off, floating away)
};

Pose Lerp(const Pose& a, const Pose& b, double t);

// Key frames at frame numbers; in between, eased interpolation. Before the first key and after the
// last, the nearest key holds.
class Track {
 public:
  struct Key {
    double frame;
    Pose pose;
  };
  explicit Track(std::vector<Key> keys) : keys_(std::move(keys)) {}
  Pose At(double frame) const;

 private:
  std::vector<Key> keys_;
};

// Smooth 0..1 ramp.
double Ease(double t);
double Clamp01(double t);

}  // namespace brinefall::spritegen
