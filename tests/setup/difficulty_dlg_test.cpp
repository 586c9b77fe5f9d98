// The start-of-game dialog: its layout and exact captions, the six levels inside their frame, the level
// set on every click, Yes and No setting who fires first, the close box changing nothing, and the choices
// carried from game to game.
#include "setup/DifficultyDlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace brinefall {
namespace {

class DifficultyDlgTest : public ::testing::Test {
 protected:
  // Opens the dialog modally, as the placement dialog does, and lets `answer` act inside it.
  int Ask(std::function<void()> answer) {
    QTimer::singleShot(0, &dlg, [this, answer] {
      shownWith = CheckedLevel();
      answer();
    });
    return dlg.exec();
  }
  int CheckedLevel() const {
    for (int level = 1; level <= kDifficultyLevels; ++level) {
      if (dlg.RadioButton(level)->isChecked()) return level;
    }
    return 0;
  }

  BattleState state;
  testing::RecordingHelp help;
  int difficultyLevel = 0;
  TDifficultyDlg dlg{state, difficultyLevel, help};
  int shownWith = 0;
};

// The caption, the frame, the six levels with their exact captions, the question and the buttons. The
// levels stand 16 pixels apart from (48, 40), all as wide as the longest caption of any language needs,
// and the frame holds them with as much room to its right as to its left; the question and the buttons
// follow below it.
TEST_F(DifficultyDlgTest, LayoutAndCaptions) {
  EXPECT_EQ(dlg.windowTitle(), "About to Start Game...");
  const auto* group = dlg.findChild<QGroupBox*>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->title(), "Computer Difficulty Level");
  EXPECT_EQ(group->font().family(), "Arial");
  EXPECT_EQ(group->font().pixelSize(), 16);
  EXPECT_TRUE(group->font().bold() && group->font().italic());
  const QRect frame = group->geometry();
  EXPECT_EQ(frame.topLeft(), QPoint(24, 16));
  EXPECT_EQ(frame.height(), 129);
  EXPECT_EQ(frame.width(), 398);

  const char* captions[kDifficultyLevels] = {
      "   \"Blessed are the meek...\"   (Easy)",
      "   \"No Fear...\"  (Intermediate)",
      "   \"Know Fear...\"  (Difficult)",
      "   \"Nowhere near fair...\"  (Most Difficult)",
      "   \"Fair, but merciless...\"  (Expert, plays fair)",
      "   \"I have studied you...\"  (Strongest fair level)",
  };
  const int width = dlg.RadioButton(1)->width();
  EXPECT_EQ(width, 350);
  for (int level = 1; level <= kDifficultyLevels; ++level) {
    SCOPED_TRACE(level);
    const QRadioButton* button = dlg.RadioButton(level);
    EXPECT_EQ(button->text(), captions[level - 1]);
    EXPECT_EQ(button->geometry(), QRect(48, 40 + 16 * (level - 1), width, 17));
    EXPECT_GE(width, button->sizeHint().width()) << "the caption is never cut off";
    EXPECT_GE(frame.right() - button->geometry().right(), 24) << "the caption keeps clear of the frame";
    EXPECT_EQ(button->parentWidget(), &dlg);
    EXPECT_EQ(button->font().pixelSize(), 13);
  }
  EXPECT_EQ(frame.bottom() - dlg.RadioButton(kDifficultyLevels)->geometry().bottom(), 8);

  const auto* question = dlg.findChild<QLabel*>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->text(), "Would you like to go first?");
  EXPECT_EQ(question->geometry().size(), QSize(260, 16));
  EXPECT_EQ(question->y(), frame.bottom() + 24);
  EXPECT_LE(std::abs(question->geometry().center().x() - frame.center().x()), 1);
  EXPECT_TRUE(question->font().bold());
  const int buttonTop = question->y() + 32;
  EXPECT_EQ(buttonTop, 200);
  EXPECT_EQ(dlg.OKBtn()->geometry(), QRect(28, buttonTop, 77, 27));
  EXPECT_EQ(dlg.HelpBtn()->geometry(), QRect(345, buttonTop, 77, 27));
  EXPECT_EQ(dlg.CancelBtn()->geometry(), QRect(186, buttonTop, 77, 27));
  EXPECT_EQ(dlg.size(), QSize(444, 237));
  EXPECT_EQ(dlg.OKBtn()->text(), "&Yes");
  EXPECT_EQ(dlg.CancelBtn()->text(), "&No");
  EXPECT_EQ(dlg.HelpBtn()->text(), "&Help");
}

// The first opening shows "No Fear..." selected, the level is 2, Yes has the focus and means the human
// fires first.
TEST_F(DifficultyDlgTest, FirstOpeningIsLevelTwoAndYesMeansTheHumanFiresFirst) {
  EXPECT_EQ(difficultyLevel, 2);
  state.FirstPlayer = 2;
  bool yesHasFocus = false;
  Ask([&] {
    yesHasFocus = dlg.focusWidget() == dlg.OKBtn();
    dlg.OKBtn()->click();
  });
  EXPECT_EQ(shownWith, 2);
  EXPECT_TRUE(yesHasFocus);
  EXPECT_EQ(difficultyLevel, 2);
  EXPECT_EQ(state.FirstPlayer, 1);
}

// A click sets the level at once; the choice and its button carry over to the next game.
TEST_F(DifficultyDlgTest, TheChosenLevelCarriesOverToTheNextGame) {
  int levelBeforeAnswer = 0;
  Ask([&] {
    QTest::mouseClick(dlg.RadioButton(4), Qt::LeftButton);
    levelBeforeAnswer = difficultyLevel;
    dlg.CancelBtn()->click();
  });
  EXPECT_EQ(levelBeforeAnswer, 4);
  EXPECT_EQ(state.FirstPlayer, 2);

  Ask([&] { dlg.OKBtn()->click(); });
  EXPECT_EQ(shownWith, 4);
  EXPECT_EQ(difficultyLevel, 4);
  EXPECT_EQ(state.FirstPlayer, 1);

  for (int level = 1; level <= kDifficultyLevels; ++level) {
    Ask([&] {
      dlg.RadioButton(level)->click();
      dlg.OKBtn()->click();
    });
    EXPECT_EQ(difficultyLevel, level);
  }
  Ask([&] { dlg.CancelBtn()->click(); });
  EXPECT_EQ(shownWith, kDifficultyLevels);
  EXPECT_EQ(difficultyLevel, kDifficultyLevels);
}

// From the keyboard: Tab lands on the checked level, the arrows change the level, Enter is Yes.
TEST_F(DifficultyDlgTest, TheLevelsWorkFromTheKeyboard) {
  const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
  const int result = Ask([&] {
    QApplication::setActiveWindow(&dlg);
    for (int i = 0; i < 8 && !qobject_cast<QRadioButton*>(QApplication::focusWidget()); ++i)
      press(Qt::Key_Tab);
    if (!dlg.RadioButton(2)->hasFocus()) {
      ADD_FAILURE() << "Tab did not reach the checked level";
      dlg.done(QDialog::Rejected);
      return;
    }
    press(Qt::Key_Down);
    EXPECT_EQ(difficultyLevel, 3);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(difficultyLevel, 5);
    press(Qt::Key_Down);
    EXPECT_EQ(difficultyLevel, 6);
    press(Qt::Key_Down);
    EXPECT_EQ(CheckedLevel(), 6) << "Down stops at the last level";
    for (int i = 0; i < 6; ++i) press(Qt::Key_Up);
    EXPECT_EQ(CheckedLevel(), 1);
    press(Qt::Key_Return);
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(difficultyLevel, 1);
  EXPECT_EQ(state.FirstPlayer, 1);
}

// The fifth level takes its turn in the Tab order as the others do: the set of levels is one stop, on
// the checked one, between Help and Yes, and Shift+Tab goes back the same way.
TEST_F(DifficultyDlgTest, TheFifthLevelIsTheTabStopWhenChecked) {
  Ask([&] {
    dlg.RadioButton(5)->click();
    dlg.OKBtn()->click();
  });
  std::vector<QWidget*> forward, backward;
  Ask([&] {
    QApplication::setActiveWindow(&dlg);
    for (int i = 0; i < 4; ++i) {
      forward.push_back(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      backward.push_back(QApplication::focusWidget());
    }
    dlg.OKBtn()->click();
  });
  const std::vector<QWidget*> cycle = {dlg.OKBtn(), dlg.CancelBtn(), dlg.HelpBtn(), dlg.RadioButton(5)};
  EXPECT_EQ(forward, cycle);
  EXPECT_EQ(backward,
            (std::vector<QWidget*>{dlg.RadioButton(5), dlg.HelpBtn(), dlg.CancelBtn(), dlg.OKBtn()}));
  EXPECT_EQ(difficultyLevel, 5);
}

// The close box changes neither value; Escape answers No like the No button.
TEST_F(DifficultyDlgTest, TheCloseBoxChangesNothing) {
  Ask([&] {
    dlg.RadioButton(3)->click();
    dlg.CancelBtn()->click();
  });
  Ask([&] { dlg.close(); });
  EXPECT_EQ(difficultyLevel, 3);
  EXPECT_EQ(state.FirstPlayer, 2);
  EXPECT_EQ(shownWith, 3);

  state.FirstPlayer = 1;
  Ask([&] { QTest::keyClick(&dlg, Qt::Key_Escape); });
  EXPECT_EQ(state.FirstPlayer, 2);
}

TEST_F(DifficultyDlgTest, HelpOpensTopicNine) {
  Ask([&] {
    dlg.HelpBtn()->click();
    dlg.OKBtn()->click();
  });
  EXPECT_EQ(help.topics, std::vector<int>{9});
}

}  // namespace
}  // namespace brinefall
