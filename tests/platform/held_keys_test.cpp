// A held Enter, Space or Escape answers one message box, not the next one that its first press brings:
// the window system's repeats of the key are dropped for the whole application.
#include "platform/HeldKeys.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include "platform/QtDesktop.h"
#include "support/HeldKey.h"

namespace brinefall {
namespace {

using testing::HoldKey;
using testing::Repeats;

// Two boxes one after the other, as the game asks them: the held key closes the first only, whether
// the repeats come marked as such or not.
TEST(HeldKeys, AHeldKeyAnswersOneBox) {
  HeldKeyFilter filter;
  for (const Repeats marking : {Repeats::Marked, Repeats::Unmarked})
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
      QtMessageBoxes boxes;
      int answered = 0;
      bool secondStillOpen = false;
      QTimer::singleShot(50, [&] {
        HoldKey(
            key, 10,
            [&] {
              auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
              secondStillOpen = box && box->text() == QStringLiteral("second");
              if (box) box->close();
            },
            marking);
      });
      boxes.Information("first");
      ++answered;
      boxes.Information("second");
      ++answered;
      EXPECT_EQ(answered, 2) << key;
      EXPECT_TRUE(secondStillOpen) << key << (marking == Repeats::Marked ? " marked" : " unmarked");
    }
}

// Two quick presses of a hand are two presses: only a release and a press at one millisecond pair up. A
// press the filter swallowed would leave its box open: a guard closes a box still open after a few
// seconds, and counts it, so that the test fails instead of waiting for ever.
TEST(HeldKeys, TwoQuickPressesAnswerTwoBoxes) {
  HeldKeyFilter filter;
  QtMessageBoxes boxes;
  unsigned long time = 5000;
  const std::function<void()> pressEnter = [&] {
    QWidget* target = testing::KeyTarget();
    if (!target) return;
    testing::SendKey(target, true, Qt::Key_Return, "\r", false, time);
    testing::SendKey(target, false, Qt::Key_Return, "\r", false, time + 40);
    time += 70;
  };
  QStringList leftOpen;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&leftOpen] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      leftOpen << box->text();
      box->close();
    }
  });
  for (const char* text : {"first", "second"}) {
    QTimer::singleShot(20, pressEnter);
    guard.start(3000);
    boxes.Information(text);
  }
  EXPECT_TRUE(leftOpen.isEmpty()) << "a press was swallowed: "
                                  << leftOpen.join(QStringLiteral(", ")).toStdString();
}

// A held Space in a text field still types one space per repeat.
TEST(HeldKeys, AHeldSpaceStillTypesInAField) {
  HeldKeyFilter filter;
  QLineEdit field;
  field.show();
  QApplication::setActiveWindow(&field);
  field.setFocus();
  bool held = false;
  HoldKey(Qt::Key_Space, 3, [&] { held = true; });
  QTRY_VERIFY_WITH_TIMEOUT(held, 5000);
  EXPECT_EQ(field.text(), QStringLiteral("    "));
}

}  // namespace
}  // namespace brinefall
