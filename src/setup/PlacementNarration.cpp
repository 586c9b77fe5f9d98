/*
 * Puts what a ShipHold says about its ship into a translated phrase and hands it to the Announcer
 * on behalf of the grid widget. Held, Refused and Placed share the phrase built by HeldNews, while
 * PutBack needs only the kind, since a ship on the palette has no cell. They all go out through
 * Tell, which sees to the focus first.
 */
#include "setup/PlacementNarration.h"

#include <QCoreApplication>

#include "platform/Announcer.h"

namespace brinefall {

PlacementNarration::PlacementNarration(QWidget& grid, Announcer& news) : grid_(grid), news_(news) {
  // ClickFocus leaves the grid out of the Tab order; Tell gives it the focus.
  grid_.setFocusPolicy(Qt::ClickFocus);
  grid_.setAccessibleName(QCoreApplication::translate("ShipPlaceDlg", "Placement grid"));
  // The first news comes with the first press on a ship, while its drag holds the pointer.
  news_.Prepare(grid_);
}

QString PlacementNarration::ShipName(ShipKind kind) {
  const Text name = NameOfKind(kind);
  return QCoreApplication::translate(name.Context, name.Source);
}

QString PlacementNarration::HeldNews(const ShipHold& hold) {
  const QString way = hold.Direction() == kVertical ? QCoreApplication::translate("ShipPlaceDlg", "down")
                                                    : QCoreApplication::translate("ShipPlaceDlg", "across");
  // This also holds after a drop: the hold keeps its corner when the ship is laid, so the cell
  // named is the one it was laid on.
  const std::optional<GridCell> cell = hold.CellUnder();
  if (!cell)
    return QCoreApplication::translate("ShipPlaceDlg", "%1, %2, off the grid")
        .arg(ShipName(hold.Kind()), way);
  return QCoreApplication::translate("ShipPlaceDlg", "%1, %2, at %3")
      .arg(ShipName(hold.Kind()), way, QString::fromStdString(CellPlace(cell->Row, cell->Column)));
}

void PlacementNarration::Held(const ShipHold& hold) {
  Tell(HeldNews(hold));
}

void PlacementNarration::Refused(const ShipHold& hold) {
  Tell(QCoreApplication::translate("ShipPlaceDlg", "Refused: %1").arg(HeldNews(hold)));
}

void PlacementNarration::Placed(const ShipHold& hold) {
  Tell(QCoreApplication::translate("ShipPlaceDlg", "Placed: %1").arg(HeldNews(hold)));
}

void PlacementNarration::PutBack(ShipKind kind) {
  Tell(QCoreApplication::translate("ShipPlaceDlg", "%1 back on the palette").arg(ShipName(kind)));
}

void PlacementNarration::Tell(const QString& news) {
  if (!grid_.hasFocus()) grid_.setFocus(Qt::OtherFocusReason);
  news_.Say(grid_, news);
}

}  // namespace brinefall
