#pragma once
// The play area's scenery: an evening sky behind the target grid and the names, a darker sea under the
// home board.

#include <QImage>

namespace brinefall::artgen {

QImage Sunset(int scale);  // 640 x 370, opaque

}  // namespace brinefall::artgen
