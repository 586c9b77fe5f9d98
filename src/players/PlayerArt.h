#pragma once
// The pictures of the players' windows, all carried in the program as resources: the twelve flags (in
// the platform layer, in the order of CountryNames), the button pictures, the high score banner, and the
// two face animations. A picture that is not there yet comes out clear, so a window never fails for want
// of one. Each is chosen for a screen of a device pixel ratio: the twin at twice the resolution above 1.

#include <QPixmap>
#include <QRect>

#include "platform/FlagPictures.h"
#include "platform/Pictures.h"

namespace brinefall {

class TAnimated;

inline constexpr const char* kRemovePicture = ":/art/buttons/remove.png";
inline constexpr const char* kErasePicture = ":/art/buttons/erase.png";
inline constexpr const char* kBannerPicture = ":/art/highscores.png";

enum class FaceAnimation {
  SmileAndWink,  // 16 frames: the Players dialog
  ProfileWink,   // 5 frames: the profile dialog
};

// A face that plays once, 100 ms a frame, with the strip's key colour shown as the dialog's face.
// SmileAndWink rests on its last frame, ProfileWink on its first.
TAnimated* MakeFace(QWidget* parent, FaceAnimation which, const QRect& place);

}  // namespace brinefall
