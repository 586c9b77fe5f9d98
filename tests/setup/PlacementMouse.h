#pragma once
// Drives the placement dialog with the mouse as a player does: a click on a palette picture, moves, and
// clicks on the dialog with either button.

#include <gtest/gtest.h>
#include <QLabel>
#include <QTest>

#include "setup/ShipPlaceDlg.h"

namespace brinefall::testing {

class PlacementMouse {
 public:
  explicit PlacementMouse(TShipPlaceDlg& dlg) : dlg_(dlg) {}

  void PickUp(ShipKind kind, QPoint inImage = {5, 5}) {
    QTest::mousePress(dlg_.PaletteImage(kind), Qt::LeftButton, {}, inImage);
    QTest::mouseRelease(dlg_.PaletteImage(kind), Qt::LeftButton, {}, inImage);
  }
  void MoveTo(QPoint at) { QTest::mouseMove(&dlg_, at); }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    MoveTo(at);
    QTest::mousePress(&dlg_, button, {}, at);
    QTest::mouseRelease(&dlg_, button, {}, at);
  }
  // A click that snaps to the corner of (column, row): ten pixels into the cell.
  static QPoint InCell(int column, int row) { return {200 + 40 * column + 10, 75 + 35 * row + 10}; }
  // Picks the ship up, turns it when asked, and drops it at (column, row), where it must fit.
  void Place(ShipKind kind, int column, int row, bool vertical = false) {
    PickUp(kind);
    MoveTo({450, 250});
    if (vertical) Click({450, 250}, Qt::RightButton);
    Click(InCell(column, row));
    EXPECT_FALSE(dlg_.Dragging()) << "ship " << kind << " at " << column << ", " << row;
  }

 private:
  TShipPlaceDlg& dlg_;
};

}  // namespace brinefall::testing
