#include "setup/PlacementNarration.h"

#include <QCoreApplication>

#include "platform/Announcer.h"

namespace brinefall {

PlacementNarration::PlacementNarration(QWidget& grid) : grid_(grid), announcer_(new Announcer(&grid)) {
  grid_.setFocusPolicy(Qt::ClickFocus);
  grid_.setAccessibleName(QCoreApplication::translate("ShipPlaceDlg", "Placement grid"));
}

QString PlacementNarration::ShipName(ShipKind kind) {
  const Text name = NameOfKind(kind);
  return QCoreApplication::translate(name.Context, name.Source);
}

QString PlacementNarration::HeldNews(const ShipHold& hold) {
  const QString way = hold.Direction() == kVertical ? QCoreApplication::translate("ShipPlaceDlg", "down")
                                                    : QCoreApplication::translate("ShipPlaceDlg", "across");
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
  TellReleased(QCoreApplication::translate("ShipPlaceDlg", "Placed: %1").arg(HeldNews(hold)));
}

void PlacementNarration::PutBack(ShipKind kind) {
  TellReleased(QCoreApplication::translate("ShipPlaceDlg", "%1 back on the palette").arg(ShipName(kind)));
}

void PlacementNarration::Tell(const QString& news) {
  // A screen reader speaks the focused control's new name: the grid takes the keyboard first.
  if (!grid_.hasFocus()) {
    focusBeforeHold_ = grid_.window()->focusWidget();
    grid_.setFocus(Qt::OtherFocusReason);
  }
  grid_.setAccessibleName(news);
}

void PlacementNarration::TellReleased(const QString& news) {
  if (grid_.hasFocus() && focusBeforeHold_) focusBeforeHold_->setFocus(Qt::OtherFocusReason);
  announcer_->Say(*grid_.window(), news);
}

}  // namespace brinefall
