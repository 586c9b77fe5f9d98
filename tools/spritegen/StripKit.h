#pragma once
// Shared helpers of the strip painters: each strip family is a function that returns its StripSpec.

#include <QString>

#include "Character.h"
#include "Pose.h"
#include "Strips.h"

namespace brinefall::spritegen {

// Frame f of n as a 0..1 position, so one motion serves strips of different lengths.
inline double Phase(int f, int frames) {
  return frames > 1 ? double(f) / (frames - 1) : 0.0;
}

// Poses that link strips: a fall ends where the getting-up starts, a scream where the explosion starts.
Pose FallenPose();
Pose ScreamPose();

StripSpec Still(const QString& name, Who who, const Pose& pose);
StripSpec FearStrip(const QString& name, Who who);
StripSpec LookStrip(const QString& name, Who who);
StripSpec Look2Strip(const QString& name, Who who);
StripSpec BlinkStrip(const QString& name, Who who);
StripSpec FallStrip(const QString& name, Who who, int frames);
StripSpec UpStrip(const QString& name, Who who);
StripSpec RedStrip(const QString& name, Who who);
StripSpec DrownStrip(const QString& name, Who who);
StripSpec ExplodeStrip(const QString& name, Who who, int frames);
StripSpec FishStrip();

StripSpec TalkStrip(const QString& name, const std::vector<double>& mouth);
StripSpec SmashStrip();
StripSpec SmileAndWinkStrip();
StripSpec ProfileWinkStrip();

StripSpec CrackStrip();
StripSpec VanishStrip();

}  // namespace brinefall::spritegen
