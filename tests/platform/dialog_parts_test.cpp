// A dialog centred on the screen sits in the middle of the whole screen, each half rounded down.
#include "platform/DialogParts.h"

#include <QDialog>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace brinefall {
namespace {

// Odd and even outer sizes land where left = screen's width / 2 - own width / 2 (and likewise for the
// top) puts them, measured on the whole screen.
TEST(CentreOnScreen, PutsTheOuterSizeInTheMiddleOfTheWholeScreen) {
  for (const QSize size : {QSize(307, 216), QSize(298, 288), QSize(319, 205)}) {
    SCOPED_TRACE(size.width());
    QDialog dialog(nullptr, kCloseBoxOnly);
    dialog.setFixedSize(size);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CentreOnScreen(dialog);
    const QRect screen = dialog.screen()->geometry();
    const QRect outer = dialog.frameGeometry();
    EXPECT_EQ(outer.left(), screen.left() + screen.width() / 2 - outer.width() / 2);
    EXPECT_EQ(outer.top(), screen.top() + screen.height() / 2 - outer.height() / 2);
  }
}

}  // namespace
}  // namespace brinefall
