#include "players/PlayerArt.h"

#include <QImage>
#include <cstdint>

#include "platform/Pictures.h"
#include "players/Countries.h"
#include "platform/Animated.h"

namespace brinefall {

static_assert(kFlagCount == kCountryCount, "one flag for each country");

TAnimated* MakeFace(QWidget* parent, FaceAnimation which, const QRect& place) {
  const bool smile = which == FaceAnimation::SmileAndWink;
  auto* face = new TAnimated(parent);
  face->SetFrameCount(smile ? 16 : 5);
  face->SetInterval(100);
  face->SetLoop(false);
  const QImage strip = ReadSharpest(
      smile ? QStringLiteral(":/sprites/SmileAndWink.png") : QStringLiteral(":/sprites/ProfileWink.png"),
      parent ? parent->devicePixelRatioF() : 1);
  if (!strip.isNull()) {
    face->SetBitMap(strip);
    face->SetTransparentColor(static_cast<std::int32_t>(strip.pixel(0, strip.height() - 1) & 0xFFFFFF));
  }
  face->setGeometry(place);
  face->SetFrame(smile ? face->FrameCount() - 1 : 0);
  return face;
}

}  // namespace brinefall
