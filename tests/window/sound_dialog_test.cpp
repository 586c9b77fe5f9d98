#include "window/SoundDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include "support/Fakes.h"

namespace brinefall {
namespace {

using testing::FakeSound;

// Each choice takes effect the moment it is clicked, and the dialog keeps showing it.
TEST(SoundDialog, ChoicesTakeEffectAtOnce) {
  FakeSound sound;
  TSoundDlg dialog(sound.sound);
  EXPECT_EQ(dialog.windowTitle(), "Sounds");
  EXPECT_EQ(dialog.size(), QSize(307, 216));
  EXPECT_TRUE(dialog.SoundOnButton()->isChecked());
  EXPECT_TRUE(dialog.StandardButton()->isChecked());

  QTest::mouseClick(dialog.CrazyButton(), Qt::LeftButton);
  EXPECT_EQ(sound.sound.Table[1], "sounds/crazy/hit1.wav");
  QTest::mouseClick(dialog.SoundOffButton(), Qt::LeftButton);
  EXPECT_FALSE(sound.sound.SoundOn);
  EXPECT_EQ(sound.MediaPlayer2.calls, (std::vector<std::string>{"stop"}));
  QTest::mouseClick(dialog.StandardButton(), Qt::LeftButton);
  EXPECT_EQ(sound.sound.Table[1], "sounds/hit.wav");
  QTest::mouseClick(dialog.SoundOnButton(), Qt::LeftButton);
  EXPECT_TRUE(sound.sound.SoundOn);
  EXPECT_TRUE(dialog.SoundOnButton()->isChecked());
  EXPECT_TRUE(dialog.StandardButton()->isChecked());
}

// From the keyboard: Tab moves between the two groups, landing on each one's checked button, and OK; the
// arrows choose within a group, and each choice takes effect as a click does.
TEST(SoundDialog, TheGroupsWorkFromTheKeyboard) {
  FakeSound sound;
  TSoundDlg dialog(sound.sound);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
  for (int i = 0; i < 5 && !dialog.SoundOnButton()->hasFocus(); ++i) press(Qt::Key_Tab);
  ASSERT_TRUE(dialog.SoundOnButton()->hasFocus());
  press(Qt::Key_Down);
  EXPECT_FALSE(sound.sound.SoundOn);
  press(Qt::Key_Tab);
  EXPECT_TRUE(dialog.StandardButton()->hasFocus());
  press(Qt::Key_Up);
  EXPECT_EQ(sound.sound.Table[1], "sounds/crazy/hit1.wav");
  EXPECT_TRUE(dialog.SoundOffButton()->isChecked());
  press(Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace brinefall
