#pragma once
// Drives the placement dialog with the mouse as a player does: a click on a palette picture, moves, and
// clicks on the dialog with either button.

#include <gtest/gtest.h>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "setup/ShipPlaceDlg.h"

namespace brinefall::testing {

class PlacementMouse {
 public:
  explicit PlacementMouse(TShipPlaceDlg& dlg) : dlg_(dlg) {}

  // Held by its picture's top-left corner unless told where: the corner then lands where it is clicked.
  // Pressed through the window, as a point (0, 0) given to a widget means its middle.
  void PickUp(ShipKind kind, QPoint inImage = {0, 0}) {
    const QPoint at = dlg_.PaletteImage(kind)->mapTo(&dlg_, inImage);
    QTest::mousePress(dlg_.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(dlg_.windowHandle(), Qt::LeftButton, {}, at);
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
