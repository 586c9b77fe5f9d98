#include "window/HomeBoard.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/BoardGeometry.h"
#include "window/ShotWords.h"

namespace brinefall {
namespace {

// The board's bounding box on the play area: from the far edge under the target grid to the near edge.
const QRect kBoardArea(40, 221, 561, 146);

// Where column boundary k crosses the height y, between its two ends.
double FanX(int k, int y) {
  const ScreenPoint top = FanLineTop(k);
  const ScreenPoint bottom = FanLineBottom(k);
  return top.X + double(bottom.X - top.X) * (y - top.Y) / (bottom.Y - top.Y);
}

}  // namespace

HomeBoard::HomeBoard(QWidget* parent, const BattleState& state) : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("HomeBoard"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(kBoardArea);
  setAccessibleName(QCoreApplication::translate("HomeBoard", "Your fleet"));
  setAccessibleDescription(
      QCoreApplication::translate("HomeBoard", "Your ships and the opponent's shots at them."));
}

QString HomeBoard::CellName(int row, int column) const {
  const Cell& cell = state_.PlayerGrid.at(row, column);
  const QString what = cell.Ship == ' ' ? QCoreApplication::translate("HomeBoard", "open water")
                                        : SpokenShipName(KindOfLetter(cell.Ship));
  const QString place = QString::fromStdString(CellPlace(row, column));
  if (cell.Mark == ' ') return QCoreApplication::translate("HomeBoard", "%1, %2").arg(place, what);
  // The sunk ship's anchor is marked 'S', its other cells 'H': each was a hit.
  const QString shot = cell.Mark == 'M' ? QCoreApplication::translate("HomeBoard", "miss")
                                        : QCoreApplication::translate("HomeBoard", "hit");
  return QCoreApplication::translate("HomeBoard", "%1, %2, %3").arg(place, what, shot);
}

QRect HomeBoard::CellRect(int row, int column) const {
  const auto lines = BuildCrossLines();
  const int top = lines[row].Y;
  const int bottom = lines[row + 1].Y;
  const double left = std::min(FanX(column, top), FanX(column, bottom));
  const double right = std::max(FanX(column + 1, top), FanX(column + 1, bottom));
  return QRect(QPoint(int(left), top), QPoint(int(right), bottom)).translated(-kBoardArea.topLeft());
}

void HomeBoard::CellsChanged() {
  names_.Update(*this, *this);
}

}  // namespace brinefall
