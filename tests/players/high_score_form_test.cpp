#include "players/HighScoreForm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/QtDesktop.h"
#include "players/HighScores.h"
#include "players/RecordFiles.h"
#include "players/ScoreColumn.h"
#include "support/Fakes.h"
#include "support/ReflexEnter.h"

namespace brinefall {
namespace {

using ::testing::ElementsAre;
using testing::FakeMessageBoxes;
using testing::FakeSound;
using testing::Human;
using testing::RecordingHelp;
using testing::TempFolder;

class HighScoreFormTest : public ::testing::Test {
 protected:
  HighScoreFormTest() { fake.sound.SoundOn = false; }
  TempFolder work;
  FakeMessageBoxes boxes;
  RecordingHelp help;
  FakeSound fake;
  THighScoreForm form{boxes, testing::kEnglish, help, fake.sound, work.path, nullptr};
};

// A won game that gets in says so and opens the window, which shows the new table and the profile sound.
TEST_F(HighScoreFormTest, OpensAfterAWin) {
  work.Write("highscr.txt", "Old\r\nCanada\r\n30\r\n");
  const Players players = Human("New", "United States", "Cadet");
  EXPECT_TRUE(CheckHighScore(25, players, boxes, testing::kEnglish, work.path, [&] { form.show(); }));
  EXPECT_TRUE(form.isVisible());
  EXPECT_THAT(boxes.shown, ElementsAre("information: You made a new high score!"));
  EXPECT_EQ(form.MemoScore()->Lines(), (QStringList{"25", "30"}));
  EXPECT_EQ(form.MemoName()->Lines(), (QStringList{"New", "Old"}));
  EXPECT_EQ(form.MemoCountry()->Lines(), (QStringList{"US", "Canada"}));
  EXPECT_THAT(fake.System.calls, ElementsAre("play sounds/profile.wav"));
  EXPECT_EQ(form.geometry().size(), QSize(422, 354));
  form.close();
  EXPECT_THAT(fake.System.calls, ElementsAre("play sounds/profile.wav", "stop"));
}

// Erase asks first: No keeps everything, Yes empties the file and the columns. Escape closes the window
// as in every other window, without a question.
TEST_F(HighScoreFormTest, EraseAfterConfirmation) {
  work.Write("highscr.txt", "Old\r\nCanada\r\n30\r\n");
  form.show();
  boxes.answers = {false, true};
  form.EraseBtn()->click();
  EXPECT_EQ(work.Read("highscr.txt"), "Old\r\nCanada\r\n30\r\n");
  EXPECT_EQ(form.MemoName()->Lines(), QStringList{"Old"});
  form.EraseBtn()->click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(work.Read("highscr.txt"), "");
  EXPECT_TRUE(form.MemoScore()->Lines().isEmpty());
  EXPECT_TRUE(form.MemoName()->Lines().isEmpty());
  EXPECT_TRUE(form.MemoCountry()->Lines().isEmpty());
  EXPECT_THAT(boxes.shown,
              ElementsAre("confirm: Are you sure you want to permanently erase all high scores?",
                          "confirm: Are you sure you want to permanently erase all high scores?"));
  EXPECT_THAT(fake.System.calls, ElementsAre("play sounds/profile.wav", "stop", "stop"));
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(boxes.shown.size(), 2u);
  form.show();
  QTest::keyClick(&form, Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
}

// A missing file is announced and created at opening; the columns never keep the focus; Help stops the
// one-shot channel first.
TEST_F(HighScoreFormTest, MissingFileFocusAndHelp) {
  form.show();
  EXPECT_THAT(boxes.shown, ElementsAre("information: The high score file does not exist. About to create."));
  EXPECT_EQ(work.Read("highscr.txt"), "");
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.EraseBtn()->setFocus();
  form.MemoName()->setFocus();
  EXPECT_EQ(form.focusWidget(), form.OkBtn());
  form.HelpBtn()->click();
  EXPECT_THAT(fake.MediaPlayer1.calls, ElementsAre("stop"));
  EXPECT_THAT(help.topics, ElementsAre(12));
}

// To a screen reader the table is a list of whole rows, each named by its place, name, country and
// score, and the columns drawn are no part of it. Tab goes from OK to the rows, whose first is then the
// focused one; the arrows move through them.
TEST_F(HighScoreFormTest, EachRowIsHeardWhole) {
  work.Write("highscr.txt", "Old\r\nCanada\r\n30\r\nNew\r\nUnited States\r\n31\r\n");
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&form);
  auto* list = form.findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
  ASSERT_EQ(rows->role(), QAccessible::List);
  ASSERT_EQ(rows->childCount(), 2);
  EXPECT_EQ(rows->child(0)->text(QAccessible::Name), "1, Old, Canada, 30 shots");
  EXPECT_EQ(rows->child(1)->text(QAccessible::Name), "2, New, United States, 31 shots");
  for (int i = 0; i < dialog->childCount(); ++i) {
    QAccessibleInterface* child = dialog->child(i);
    EXPECT_TRUE(child->role() != QAccessible::Client || !child->text(QAccessible::Name).isEmpty())
        << "an unnamed part at " << i;
  }
  ASSERT_EQ(form.focusWidget(), form.OkBtn());
  QTest::keyClick(form.OkBtn(), Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), list);
  EXPECT_EQ(rows->focusChild(), rows->child(0));
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(rows->focusChild(), rows->child(1));
  QTest::keyClick(list, Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), form.EraseBtn());
  // The columns still hand the focus on to OK.
  form.MemoName()->setFocus();
  EXPECT_EQ(form.focusWidget(), form.OkBtn());
}

// The window shows what the file holds, a Score line as read and at most ten rows.
TEST_F(HighScoreFormTest, ShowsTheFileAsItIs) {
  std::string text;
  for (int i = 1; i <= 12; ++i)
    text += "P" + std::to_string(i) + "\r\nCuba\r\n" + (i == 2 ? "lots" : "3") + "\r\n";
  work.Write("highscr.txt", text);
  form.show();
  EXPECT_EQ(form.MemoScore()->Lines().size(), 10);
  EXPECT_EQ(form.MemoScore()->Lines()[1], "lots");
  EXPECT_EQ(form.MemoName()->Lines()[9], "P10");
}

// A reflex Enter after pressing Erase answers the real confirmation box with its default button, No, so
// the table is kept.
TEST(EraseConfirmationTest, EraseThenEnterKeepsTheTable) {
  TempFolder work;
  const std::string table = "Old\r\nCanada\r\n30\r\n";
  work.Write("highscr.txt", table);
  QtMessageBoxes boxes;
  RecordingHelp help;
  FakeSound fake;
  THighScoreForm form{boxes, testing::kEnglish, help, fake.sound, work.path, nullptr};
  form.show();
  QString asked;
  testing::ReflexEnterInNextBox(asked);
  form.EraseBtn()->click();
  EXPECT_EQ(asked, "Are you sure you want to permanently erase all high scores?");
  EXPECT_EQ(work.Read("highscr.txt"), table);
  EXPECT_EQ(form.MemoName()->Lines(), QStringList{"Old"});
}

}  // namespace
}  // namespace brinefall
