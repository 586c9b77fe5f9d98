#include "window/SoundDialog.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brinefall
