#include "players/PlayerDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "players/HighScoreForm.h"
#include "players/NameDlg.h"
#include "players/PlayerProfileDlg.h"
#include "players/RecordFiles.h"
#include "support/Fakes.h"
#include "platform/Animated.h"

namespace brinefall {
namespace {

using ::testing::ElementsAre;
using testing::FakeMessageBoxes;
using testing::RecordingHelp;
using testing::TempFolder;

const std::string kTwo =
    "First Mate\r\nCanada\r\nCadet\r\nBlue Leader\r\nUnited States\r\nLieutenant Commander\r\n";

class PlayerDialogTest : public ::testing::Test {
 protected:
  PlayerDialogTest() {
    folder.Write("Players.txt", kTwo);
    dialog.StartSmileAndWink();
    dialog.show();
  }
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < dialog.NameListBox()->count(); ++i) rows << dialog.NameListBox()->item(i)->text();
    return rows;
  }
  void DoubleClickRow(int row) {
    QListWidget* list = dialog.NameListBox();
    list->setCurrentRow(row);
    emit list->itemDoubleClicked(list->item(row));
  }

  TempFolder folder;
  FakeMessageBoxes boxes;
  RecordingHelp help;
  Players players;
  bool nameAnswer = false;
  int namesAsked = 0;
  int countryForms = 0;
  bool visibleWhenCountryFormOpened = true;
  TPlayerDialog dialog{players,
                       boxes,
                       testing::kEnglish,
                       help,
                       folder.path,
                       [this] {
                         ++namesAsked;
                         if (nameAnswer) players.NewPlayerName = "Typed";
                         return nameAnswer;
                       },
                       [this] {
                         ++countryForms;
                         visibleWhenCountryFormOpened = dialog.isVisible();
                       },
                       nullptr};
};

// Ranks and countries stand under their headings whatever the script of the names before them: a
// Chinese or Japanese name, a name with a combining mark, an emoji.
TEST(PlayerListColumns, FieldsStartUnderTheirHeadings) {
  TempFolder folder;
  folder.Write("Players.txt",
               "Sam\r\nJapan\r\nCadet\r\n山田太郎\r\nJapan\r\nCadet\r\nZoe\u0301\r\nJapan\r\nCadet\r\n"
               "🚢 Ahoy\r\nJapan\r\nCadet\r\n新玩家\r\nJapan\r\nCadet\r\n");
  FakeMessageBoxes boxes;
  RecordingHelp help;
  Players players;
  TPlayerDialog dialog(
      players, boxes, testing::kEnglish, help, folder.path, [] { return false; }, [] {}, nullptr);
  dialog.show();
  QListWidget& list = *dialog.NameListBox();
  list.setCurrentRow(0);
  QImage drawn(list.viewport()->size(), QImage::Format_RGB32);
  list.viewport()->render(&drawn);
  const QColor paper = drawn.pixelColor(drawn.width() - 2, list.visualItemRect(list.item(1)).center().y());
  // The first column of ink at or right of `from` in `row`.
  const auto inkFrom = [&](int row, int from) {
    const QRect band = list.visualItemRect(list.item(row));
    for (int x = std::max(0, from); x < drawn.width(); ++x)
      for (int y = band.top(); y <= band.bottom(); ++y)
        if (qGray(drawn.pixel(x, y)) < qGray(paper.rgb()) - 96) return x;
    return -1;
  };
  for (const char* heading : {"Rank", "Country"}) {
    const auto labels = dialog.findChildren<QLabel*>();
    const auto label =
        std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == heading; });
    ASSERT_NE(label, labels.end()) << heading;
    const int column = list.viewport()->mapFrom(&dialog, (*label)->pos()).x();
    const int sam = inkFrom(1, column - 6);
    EXPECT_NEAR(sam, column, 3) << heading;
    for (int row = 2; row <= 5; ++row)
      EXPECT_EQ(inkFrom(row, column - 6), sam)
          << heading << " in row " << list.item(row)->text().toStdString();
  }
  // The headings stand above the list, whole.
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->y() < list.y() && label->y() > 40) {
      EXPECT_LE(label->geometry().bottom(), list.y() - 1) << label->text().toStdString();
    }
}

// The list shows "New Player" and one row per record, name and rank padded to 21 characters. It opens
// focused on the first player when no player is chosen yet.
TEST_F(PlayerDialogTest, ListsTheRosterInFixedColumns) {
  EXPECT_EQ(Rows(), (QStringList{"New Player", "First Mate           Cadet                Canada",
                                 "Blue Leader          Lieutenant Commander US"}));
  EXPECT_EQ(dialog.NameListBox()->currentRow(), 1);
  EXPECT_TRUE(dialog.RemovePlayerBtn()->isEnabled());
  EXPECT_EQ(dialog.focusWidget(), dialog.NameListBox());
  EXPECT_TRUE(dialog.OKBtn()->isDefault());
  EXPECT_EQ(dialog.geometry().size(), QSize(537, 245));
  EXPECT_EQ(dialog.NameListBox()->geometry(), QRect(112, 80, 393, 113));
  EXPECT_EQ(dialog.NameListBox()->font().family(), "Courier New");
  EXPECT_EQ(dialog.SmileAndWink()->Frame(), 0);
  EXPECT_TRUE(dialog.SmileAndWink()->Play());
  EXPECT_EQ(dialog.SmileAndWink()->FrameCount(), 16);
  dialog.NameListBox()->setCurrentRow(2);
  EXPECT_TRUE(dialog.RemovePlayerBtn()->isEnabled());
  dialog.NameListBox()->setCurrentRow(0);
  EXPECT_FALSE(dialog.RemovePlayerBtn()->isEnabled());
  dialog.HelpBtn()->click();
  EXPECT_THAT(help.topics, ElementsAre(7));
}

// The Rank and Country columns stand under their headings, whatever the width of the face that stands
// in for the list's fixed-pitch font, and whatever direction-changing characters a name read from the
// file holds: the first inked pixel of each heading and of its column's text, in every row.
TEST_F(PlayerDialogTest, ColumnsStandUnderTheirHeadings) {
  folder.Write("Players.txt", kTwo + "\u202EBob\r\nCanada\r\nCadet\r\nAl\u2067y\u202B\r\nCuba\r\nEnsign\r\n");
  dialog.hide();
  dialog.show();
  dialog.NameListBox()->setCurrentRow(0);
  const QImage face = dialog.grab().toImage();
  const auto firstInk = [&face](QRect area) {
    for (int x = std::max(0, area.left()); x <= std::min(face.width() - 1, area.right()); ++x)
      for (int y = area.top(); y <= area.bottom(); ++y)
        if (qGray(face.pixel(x, y)) < 100) return x;
    return -1;
  };
  QListWidget* list = dialog.NameListBox();
  ASSERT_EQ(list->count(), 5);
  // Row 2's rank fills its column but for one blank: its last letter lies within the search.
  for (const int item : {1, 3, 4}) {
    const QRect row =
        QRect(list->viewport()->mapTo(&dialog, list->visualItemRect(list->item(item)).topLeft()),
              list->visualItemRect(list->item(item)).size());
    for (const char* title : {"Rank", "Country"}) {
      SCOPED_TRACE(std::string(title) + " in row " + std::to_string(item));
      QLabel* heading = nullptr;
      for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == title) heading = label;
      ASSERT_NE(heading, nullptr);
      const int headingInk = firstInk(heading->geometry());
      ASSERT_GE(headingInk, 0);
      const int columnInk = firstInk(QRect(headingInk - 30, row.top(), 60, row.height()));
      EXPECT_NEAR(columnInk, headingInk, 2);
    }
  }
}

// A screen reader hears each row as its name, rank and country apart, however long the name read from
// the file: no name runs into the rank.
TEST_F(PlayerDialogTest, RowsAreNamedFieldByField) {
  folder.Write("Players.txt", kTwo + "A Name Of Twenty-Six Chars\r\nCuba\r\nEnsign\r\n");
  dialog.hide();
  dialog.show();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(dialog.NameListBox());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->childCount(), 4);
  QStringList names;
  for (int i = 0; i < list->childCount(); ++i) names << list->child(i)->text(QAccessible::Name);
  EXPECT_EQ(names, (QStringList{"New Player", "First Mate, Cadet, Canada",
                                "Blue Leader, Lieutenant Commander, United States",
                                "A Name Of Twenty-Six Chars, Ensign, Cuba"}));
}

// Choosing a player row loads that record, closes the dialog and asks for the opponent's country.
TEST_F(PlayerDialogTest, ChoosingAPlayerLoadsTheRecord) {
  dialog.NameListBox()->setCurrentRow(2);
  dialog.OKBtn()->click();
  EXPECT_EQ(players.HumanName, "Blue Leader");
  EXPECT_EQ(players.HumanCountry, "United States");
  EXPECT_EQ(players.HumanRank, "Lieutenant Commander");
  EXPECT_EQ(players.HumanFlag, 11);
  EXPECT_TRUE(players.ChoosingOpponent);
  EXPECT_EQ(countryForms, 1);
  EXPECT_FALSE(visibleWhenCountryFormOpened);
  EXPECT_FALSE(dialog.isVisible());
}

// From the keyboard: Tab reaches the list, the arrows pick a row and Enter is OK.
TEST_F(PlayerDialogTest, TheListWorksFromTheKeyboard) {
  QApplication::setActiveWindow(&dialog);
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  };
  for (int i = 0; i < 5 && !dialog.NameListBox()->hasFocus(); ++i) press(Qt::Key_Tab);
  ASSERT_TRUE(dialog.NameListBox()->hasFocus());
  press(Qt::Key_Down);
  press(Qt::Key_Down);
  press(Qt::Key_Down);
  EXPECT_EQ(dialog.NameListBox()->currentRow(), 2);
  EXPECT_TRUE(dialog.RemovePlayerBtn()->isEnabled());
  press(Qt::Key_Up);
  press(Qt::Key_Return);
  EXPECT_EQ(players.HumanName, "First Mate");
  EXPECT_FALSE(dialog.isVisible());
}

// The list opens on the current player's row, where the arrows and Enter act at once; with no players,
// on "New Player".
TEST_F(PlayerDialogTest, OpensOnTheCurrentPlayer) {
  players = testing::Human("Blue Leader", "United States", "Lieutenant Commander");
  dialog.hide();
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  EXPECT_EQ(dialog.NameListBox()->currentRow(), 2);
  ASSERT_TRUE(dialog.NameListBox()->hasFocus());
  QTest::keyClick(dialog.NameListBox(), Qt::Key_Up);
  QTest::keyClick(dialog.NameListBox(), Qt::Key_Return);
  EXPECT_EQ(players.HumanName, "First Mate");
  EXPECT_FALSE(dialog.isVisible());

  folder.Write("Players.txt", "");
  dialog.show();
  EXPECT_EQ(dialog.NameListBox()->currentRow(), 0);
  EXPECT_FALSE(dialog.RemovePlayerBtn()->isEnabled());
  EXPECT_EQ(dialog.focusWidget(), dialog.NameListBox());
}

// Another copy of the game removes a player while the list is shown: Remove and OK act on the player
// the row showed; a row whose player is gone says so, changes nothing and shows the roster anew.
TEST_F(PlayerDialogTest, ActsOnThePickedPlayerAfterAnotherCopysChange) {
  const std::string carol = "Carol\r\nCuba\r\nEnsign\r\n";
  folder.Write("Players.txt", kTwo + carol);
  dialog.hide();
  dialog.show();
  const std::string blueLeader = kTwo.substr(kTwo.find("Blue"));
  folder.Write("Players.txt", blueLeader + carol);
  dialog.NameListBox()->setCurrentRow(2);
  dialog.RemovePlayerBtn()->click();
  EXPECT_EQ(folder.Read("Players.txt"), carol);
  EXPECT_EQ(Rows(), (QStringList{"New Player", "Carol                Ensign               Cuba"}));

  const std::string gone =
      "information: This player has been changed or removed.  Please select a player again.";
  players = testing::Human("Kept", "Cuba", "Cadet");
  for (QPushButton* button : {dialog.OKBtn(), dialog.RemovePlayerBtn()}) {
    folder.Write("Players.txt", kTwo + carol);
    dialog.hide();
    dialog.show();
    folder.Write("Players.txt", blueLeader + carol);
    dialog.NameListBox()->setCurrentRow(1);
    button->click();
    EXPECT_EQ(boxes.shown.back(), gone);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Rows().size(), 3);
    EXPECT_EQ(dialog.NameListBox()->currentRow(), 0);
  }
  EXPECT_EQ(folder.Read("Players.txt"), blueLeader + carol);
  EXPECT_EQ(players.HumanName, "Kept");
  EXPECT_EQ(countryForms, 0);
  dialog.NameListBox()->setCurrentRow(2);
  dialog.OKBtn()->click();
  EXPECT_EQ(players.HumanName, "Carol");
  EXPECT_EQ(players.HumanRank, "Ensign");
}

// Removing the first player, then choosing the new first row, loads what was the second record.
TEST_F(PlayerDialogTest, RemovalThenChoice) {
  dialog.NameListBox()->setCurrentRow(1);
  boxes.answers = {false};
  dialog.RemovePlayerBtn()->click();
  EXPECT_EQ(folder.Read("Players.txt"), kTwo);
  boxes.answers = {true};
  dialog.NameListBox()->setCurrentRow(1);
  dialog.RemovePlayerBtn()->click();
  EXPECT_THAT(boxes.shown, ElementsAre("confirm: Are you sure you want to permanently remove this player?",
                                       "confirm: Are you sure you want to permanently remove this player?"));
  EXPECT_EQ(Rows(), (QStringList{"New Player", "Blue Leader          Lieutenant Commander US"}));
  EXPECT_EQ(dialog.NameListBox()->currentRow(), 0);
  EXPECT_FALSE(dialog.RemovePlayerBtn()->isEnabled());
  DoubleClickRow(1);
  EXPECT_EQ(players.HumanName, "Blue Leader");
  EXPECT_EQ(countryForms, 1);
  EXPECT_FALSE(dialog.isVisible());
}

// "New Player" with a cancelled name: OK closes the dialog, a double click leaves it open; a name
// given closes it and opens the country window.
TEST_F(PlayerDialogTest, NewPlayerByOKAndByDoubleClick) {
  DoubleClickRow(0);
  EXPECT_EQ(namesAsked, 1);
  EXPECT_TRUE(dialog.isVisible());
  dialog.OKBtn()->click();
  EXPECT_EQ(namesAsked, 2);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(countryForms, 0);
  dialog.show();
  nameAnswer = true;
  DoubleClickRow(0);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(countryForms, 1);
  EXPECT_EQ(players.NewPlayerName, "Typed");
  EXPECT_EQ(folder.Read("Players.txt"), kTwo);
}

// A player whose country is not one of the twelve stays chosen without a flag; no country window.
TEST_F(PlayerDialogTest, UnknownCountryIsReported) {
  folder.Write("Players.txt", "Drifter\r\nAtlantis\r\nEnsign\r\n");
  dialog.hide();
  dialog.show();
  dialog.NameListBox()->setCurrentRow(1);
  dialog.OKBtn()->click();
  EXPECT_THAT(boxes.shown,
              ElementsAre("error: Player country is not recognized.  Please select a different player."));
  EXPECT_EQ(players.HumanName, "Drifter");
  EXPECT_EQ(players.HumanFlag, kNoFlag);
  EXPECT_EQ(countryForms, 0);
  EXPECT_FALSE(dialog.isVisible());
}

// A missing roster is announced and created; the list holds only "New Player".
TEST_F(PlayerDialogTest, MissingRoster) {
  std::filesystem::remove(folder.path / "Players.txt");
  dialog.hide();
  dialog.show();
  EXPECT_EQ(Rows(), QStringList{"New Player"});
  EXPECT_THAT(boxes.shown,
              ElementsAre("information: The player profiles file does not exist. About to create."));
  EXPECT_TRUE(folder.Has("Players.txt"));
}

class NameDlgTest : public ::testing::Test {
 protected:
  testing::CountingBeep beep;
  Players players;
  TNameDlg dialog{players, beep, nullptr};
};

// An empty name beeps and keeps the dialog open; a name is taken exactly as typed, Enter acting as OK,
// for the new player still to be saved: the current player stays until then.
TEST_F(NameDlgTest, EmptyNameBeepsAndEnterActsAsOK) {
  players.HumanName = "Before";
  players.ChoosingOpponent = true;
  dialog.show();
  EXPECT_EQ(dialog.focusWidget(), dialog.NameEdit());
  dialog.OKBtn()->click();
  EXPECT_EQ(beep.beeps, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.focusWidget(), dialog.NameEdit());
  QTest::keyClicks(dialog.NameEdit(), "  Old Salt ");
  QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(players.NewPlayerName, "  Old Salt ");
  EXPECT_EQ(players.HumanName, "Before");
  EXPECT_FALSE(players.ChoosingOpponent);
}

// At most 20 characters, no control or direction-changing characters, empty again on each opening; Cancel
// keeps the old name.
TEST_F(NameDlgTest, LimitsAndCancel) {
  players.NewPlayerName = "Before";
  dialog.show();
  QTest::keyClicks(dialog.NameEdit(), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(dialog.NameEdit()->text(), "abcdefghijklmnopqrst");
  dialog.NameEdit()->clear();
  dialog.NameEdit()->insert("Two\nLines");
  dialog.NameEdit()->insert("Tab\there");
  for (const char16_t bidi : {u'\u202A', u'\u202E', u'\u2066', u'\u2069'})
    dialog.NameEdit()->insert(QString("evil") + QChar(bidi));
  EXPECT_EQ(dialog.NameEdit()->text(), "");
  dialog.NameEdit()->insert("Zoë");
  dialog.CancelBtn()->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(players.NewPlayerName, "Before");
  dialog.show();
  EXPECT_EQ(dialog.NameEdit()->text(), "");
}

// The players' dialogs and the high scores open centred on the main window, by outer sizes, the halves
// of odd sizes rounded down, even after the player has moved them away.
TEST(PlayersDialogsTest, OpenCentredOnTheMainWindow) {
  QWidget main;
  main.setGeometry(101, 51, 641, 491);
  main.show();
  TempFolder folder;
  FakeMessageBoxes boxes;
  RecordingHelp help;
  testing::CountingBeep beep;
  testing::FakeSound sound;
  testing::FakeClock clock;
  Players players = testing::Human("Blue Leader", "United States", "Cadet");
  TPlayerDialog playerDialog{players, boxes, testing::kEnglish, help, folder.path, [] { return false; },
                             [] {},   &main};
  TNameDlg nameDialog{players, beep, &main};
  TPlayerProfileDlg profile{players, testing::kEnglish, sound.sound, clock, &main};
  THighScoreForm highScores{boxes, testing::kEnglish, help, sound.sound, folder.path, &main};
  for (QDialog* dialog : std::initializer_list<QDialog*>{&playerDialog, &nameDialog, &profile, &highScores}) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    dialog->show();
    dialog->move(5, 5);
    dialog->hide();
    dialog->show();
    const QRect outer = dialog->frameGeometry();
    const QRect frame = main.frameGeometry();
    EXPECT_EQ(outer.left(), frame.left() + frame.width() / 2 - outer.width() / 2);
    EXPECT_EQ(outer.top(), frame.top() + frame.height() / 2 - outer.height() / 2);
    dialog->hide();
  }
}

}  // namespace
}  // namespace brinefall
