#include "platform/FlagPictures.h"

#include "platform/Pictures.h"

namespace brinefall {

QPixmap FlagPicture(int index, double ratio) {
  if (index < 0 || index >= kFlagCount) return {};
  return ResourcePicture(QStringLiteral(":/art/flag%1.png").arg(index), {kFlagWidth, kFlagHeight}, ratio);
}

}  // namespace brinefall
