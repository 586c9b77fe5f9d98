#include "players/PlayerProfileDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/Animated.h"
#include "players/PlayerArt.h"
#include "players/RecordFiles.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using ::testing::ElementsAre;
using testing::FakeClock;
using testing::FakeSound;
using testing::Human;

class ProfileDlgTest : public ::testing::Test {
 protected:
  ProfileDlgTest() { fake.sound.SoundOn = false; }
  FakeSound fake;
  // Each pumping wait lets the face take one step, as its 100 ms timer would in that time.
  FakeClock clock{[this] {
    QApplication::processEvents();
    for (int step = 0; step < 7 && dialog.ProfileWink()->Play(); ++step) dialog.ProfileWink()->FrameStep();
  }};
  Players players = Human("Blue Leader", "United States", "Lieutenant Commander");
  TPlayerProfileDlg dialog{players, testing::kEnglish, fake.sound, clock, nullptr};

  // What the dialog shows in the flag's place, 130 x 65 at (130, 80).
  QImage FlagPlace() {
    return dialog.grab()
        .toImage()
        .copy(QRect(130, 80, kFlagWidth, kFlagHeight))
        .convertToFormat(QImage::Format_RGB32);
  }
};

// Opening plays the profile sound even with sound off, draws the flag at (130, 80) and centres the
// labels by the dialog's rules, the rank under the face, "Lieutenant Commander" shortened.
TEST_F(ProfileDlgTest, OpeningShowsTheProfile) {
  players.HumanFlag = 11;
  dialog.show();
  EXPECT_THAT(fake.System.calls, ElementsAre("play sounds/profile.wav"));
  EXPECT_EQ(dialog.NameLabel()->text(), "Blue Leader");
  EXPECT_EQ(dialog.CountryLabel()->text(), "United States");
  EXPECT_EQ(dialog.RankLabel()->text(), "Ltn. Commander");
  const int width = dialog.frameGeometry().width();
  for (QLabel* label : {dialog.NameLabel(), dialog.CountryLabel()})
    EXPECT_EQ(label->x(), width / 2 - label->width() / 2 + 45);
  EXPECT_EQ(dialog.RankLabel()->x(), 32 + 65 / 2 - dialog.RankLabel()->width() / 2);
  EXPECT_EQ(dialog.NameLabel()->y(), 24);
  EXPECT_EQ(dialog.RankLabel()->y(), 104);
  EXPECT_EQ(dialog.ProfileWink()->Frame(), 0);
  EXPECT_EQ(dialog.focusWidget(), dialog.OKBtn());
  EXPECT_EQ(dialog.NameLabel()->textFormat(), Qt::PlainText);
  const QImage flag =
      FlagPicture(11).toImage().scaled(kFlagWidth, kFlagHeight).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(FlagPlace(), flag);
}

// A screen reader hears each value with what it is, once, the shortened rank whole.
TEST_F(ProfileDlgTest, EachValueIsHeardWithItsLabel) {
  dialog.show();
  QStringList heard;
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
  for (int i = 0; i < window->childCount(); ++i)
    if (window->child(i)->role() == QAccessible::StaticText)
      heard << window->child(i)->text(QAccessible::Name);
  EXPECT_EQ(heard,
            (QStringList{"Name: Blue Leader", "Country: United States", "Rank: Lieutenant Commander"}));
  // Orca reads a dialog's labels of fewer than three words only on demand: OK, which has the keys, tells
  // them.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.OKBtn())->text(QAccessible::Description),
            "Name: Blue Leader, Country: United States, Rank: Lieutenant Commander");
}

// A short rank is centred under the face like any other; flag 255 leaves the flag's place empty.
TEST_F(ProfileDlgTest, ShortRankAndNoFlag) {
  players.HumanRank = "Cadet";
  players.HumanFlag = kNoFlag;
  dialog.show();
  EXPECT_EQ(dialog.RankLabel()->text(), "Cadet");
  EXPECT_EQ(dialog.RankLabel()->x() + dialog.RankLabel()->width() / 2, 32 + 65 / 2);
  QImage background(kFlagWidth, kFlagHeight, QImage::Format_RGB32);
  background.fill(dialog.palette().color(QPalette::Window));
  EXPECT_EQ(FlagPlace(), background);
}

// OK winks through all five frames, waiting 700 ms while events go on, then closes; the sound stops.
TEST_F(ProfileDlgTest, OKWinksBeforeClosing) {
  std::vector<int> frames;
  dialog.ProfileWink()->OnChangeFrame = [&](TAnimated& face) { frames.push_back(face.Frame()); };
  dialog.show();
  dialog.OKBtn()->click();
  EXPECT_THAT(frames, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(clock.waits, ElementsAre("pump 700"));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_THAT(fake.System.calls, ElementsAre("play sounds/profile.wav", "stop"));
}

// The close box ends the profile sound too, without a wink.
TEST_F(ProfileDlgTest, CloseStopsTheSound) {
  dialog.show();
  dialog.close();
  EXPECT_THAT(fake.System.calls, ElementsAre("play sounds/profile.wav", "stop"));
  EXPECT_TRUE(clock.waits.empty());
}

// The face stands in a whole frame: every pixel of the line just around it, on all four sides, is the
// frame's shade, not the dialog's background.
TEST_F(ProfileDlgTest, TheFaceHasItsWholeFrame) {
  dialog.show();
  const QImage shot = dialog.grab().toImage();
  const QRgb background = shot.pixel(3, 3);
  const QRect around = dialog.ProfileWink()->geometry().adjusted(-1, -1, 1, 1);
  const auto bareOn = [&](QPoint from, QPoint step, int count) {
    int bare = 0;
    for (QPoint at = from; count-- > 0; at += step) bare += shot.pixel(at) == background;
    return bare;
  };
  EXPECT_EQ(bareOn(around.topLeft(), {1, 0}, around.width()), 0) << "top";
  EXPECT_EQ(bareOn(around.bottomLeft(), {1, 0}, around.width()), 0) << "bottom";
  EXPECT_EQ(bareOn(around.topLeft(), {0, 1}, around.height()), 0) << "left";
  EXPECT_EQ(bareOn(around.topRight(), {0, 1}, around.height()), 0) << "right";
}

}  // namespace
}  // namespace brinefall
