#pragma once
// The four arrow keys as steps on a grid: columns to the right and rows down. The target grid, the
// placement grid and the country map all move their keyboard choice this way.

#include <QPoint>
#include <Qt>
#include <optional>

namespace brinefall {

inline std::optional<QPoint> ArrowStep(int key) {
  switch (key) {
    case Qt::Key_Left:
      return QPoint(-1, 0);
    case Qt::Key_Right:
      return QPoint(1, 0);
    case Qt::Key_Up:
      return QPoint(0, -1);
    case Qt::Key_Down:
      return QPoint(0, 1);
    default:
      return std::nullopt;
  }
}

}  // namespace brinefall
