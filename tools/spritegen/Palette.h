#pragma once
// The colours of the two characters and their props. The key colour is the transparent colour of every
// strip: nothing drawn may come near it, so the cast keeps clear of magenta and purple.

#include <QColor>

namespace brinefall::spritegen {

inline const QColor kKey{255, 0, 255};
inline const QColor kInk{28, 26, 40};  // outlines, and what soft outer edges fade into

inline const QColor kSkinGG{255, 214, 176};
inline const QColor kSkinBG{240, 190, 150};
inline const QColor kCheek{250, 150, 140};
inline const QColor kFlush{232, 52, 36};
inline const QColor kSoot{70, 62, 60};

inline const QColor kCapWhite{252, 252, 250};
inline const QColor kCapWhiteShade{206, 214, 228};
inline const QColor kCapDark{34, 42, 78};
inline const QColor kCapDarkLight{62, 76, 128};
inline const QColor kVisor{24, 24, 30};
inline const QColor kGold{246, 196, 48};
inline const QColor kGoldDark{190, 130, 24};
inline const QColor kGoldLight{255, 238, 140};

inline const QColor kJacketGG{36, 70, 138};
inline const QColor kJacketBG{30, 32, 58};
inline const QColor kShirt{250, 250, 248};
inline const QColor kTie{20, 20, 26};
inline const QColor kHairGG{140, 84, 36};
inline const QColor kHairBG{168, 168, 178};
inline const QColor kStubble{96, 100, 118};
inline const QColor kPatch{18, 18, 22};
inline const QColor kMouth{122, 26, 30};
inline const QColor kTongue{236, 100, 96};
inline const QColor kEyeWhite{255, 255, 255};
inline const QColor kPupil{22, 22, 30};
inline const QColor kIrisGG{60, 120, 200};
inline const QColor kIrisBG{110, 84, 60};
inline const QColor kSweat{150, 210, 255};

inline const QColor kWaterTop{110, 196, 240};
inline const QColor kWaterDeep{22, 84, 160};
inline const QColor kFoam{236, 248, 255};
inline const QColor kFish{255, 150, 30};
inline const QColor kFishFin{240, 90, 20};
inline const QColor kFishBelly{255, 220, 120};

inline const QColor kAnvil{80, 84, 96};
inline const QColor kAnvilLight{150, 156, 170};
inline const QColor kStar{255, 228, 60};
inline const QColor kFireCore{255, 250, 200};
inline const QColor kFireMid{255, 190, 40};
inline const QColor kFireOuter{236, 80, 24};
inline const QColor kSmoke{158, 153, 158};
inline const QColor kSteam{240, 240, 244};
inline const QColor kSparkle{255, 255, 210};
inline const QColor kCrack{40, 30, 30};

}  // namespace brinefall::spritegen
