#include "players/FlagForm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "platform/Announcer.h"
#include "players/PlayerArt.h"
#include "players/RecordFiles.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

using ::testing::ElementsAre;
using testing::FakeClock;
using testing::FakeMessageBoxes;
using ::testing::HasSubstr;
using testing::Human;
using testing::TempFolder;

const std::string kDefend = "information: Choose a country to defend.";
const std::string kOpponent = "information: Choose your opponent's country.";

std::string TwelveNames() {
  std::string text;
  for (int i = 1; i <= 12; ++i) text += "Commander " + std::to_string(i) + "\r\n";
  return text;
}

class FlagFormTest : public ::testing::Test {
 protected:
  FlagFormTest() {
    std::filesystem::create_directory(data.path / "support");
    QImage map(640, 480, QImage::Format_RGB32);
    map.fill(QColor(40, 90, 160));
    map.save(QString::fromStdString((data.path / "support" / "world1.bmp").string()));
    work.Write("Players.txt", "First Mate\r\nCanada\r\nCadet\r\n");
    work.Write("badguys.txt", TwelveNames());
  }
  // Opens the window and lets its opening sequence run.
  void Open(TFlagForm& form) {
    form.show();
    QApplication::processEvents();
  }
  int ButtonsVisible(const TFlagForm& form) const {
    int visible = 0;
    for (int i = 0; i < kCountryCount; ++i) visible += form.CountryButton(i)->isVisible();
    return visible;
  }

  TempFolder data, work;
  FakeMessageBoxes boxes;
  Players players;
  int placements = 0;
  std::vector<std::string> flagsWhilePausing;
  TFlagForm* form = nullptr;
  FakeClock clock{[this] {
    if (form)
      flagsWhilePausing.push_back(std::to_string(form->FlagsDrawn()) + "/" +
                                  std::to_string(ButtonsVisible(*form)));
    QApplication::processEvents();
  }};
  PictureLoader pictures{data.path, boxes};
  Announcer news;
};

// A new player: the flags come one by one with the buttons hidden, then the player's own country is
// appended, the same country is refused for the opponent, and Cuba names the opponent and closes into
// ship placement. Each country chosen is told to a screen reader.
TEST_F(FlagFormTest, NewPlayerChoosesBothCountries) {
  players.NewPlayerName = "Sam";
  TFlagForm window(
      players, boxes, testing::kEnglish, clock, pictures, news, work.path, [this] { ++placements; }, nullptr);
  form = &window;
  players.OpponentCountry = "Iraq";
  Open(window);
  EXPECT_EQ(window.frameGeometry().size(), QSize(640, 480));
  EXPECT_THAT(flagsWhilePausing, ElementsAre("0/0", "1/0", "2/0", "3/0", "4/0", "5/0", "6/0", "7/0", "8/0",
                                             "9/0", "10/0", "11/0", "12/0"));
  EXPECT_THAT(clock.waits,
              ElementsAre("events", "pump 50", "pump 50", "pump 50", "pump 50", "pump 50", "pump 50",
                          "pump 50", "pump 50", "pump 50", "pump 50", "pump 50", "pump 50"));
  EXPECT_TRUE(window.FlagsShown());
  EXPECT_EQ(ButtonsVisible(window), 12);
  EXPECT_EQ(players.OpponentCountry, "");
  EXPECT_THAT(boxes.shown, ElementsAre(kDefend));
  EXPECT_EQ(window.CountryButton(11)->text(), "USA");
  EXPECT_EQ(window.CountryButton(5)->geometry(), QRect(45 + 160, 112 + 144, 78, 25));
  EXPECT_EQ(window.CountryButton(10)->geometry(), QRect(45 + 320, 112 + 288, 73, 25));

  window.CountryButton(10)->click();
  QApplication::processEvents();
  EXPECT_EQ(news.LastNews(), "Your country: Japan.");
  EXPECT_EQ(work.Read("Players.txt"), "First Mate\r\nCanada\r\nCadet\r\nSam\r\nJapan\r\nCadet\r\n");
  EXPECT_EQ(players.HumanFlag, 10);
  EXPECT_TRUE(players.ChoosingOpponent);
  window.CountryButton(10)->click();
  EXPECT_THAT(boxes.shown, ElementsAre(kDefend, kOpponent,
                                       "information: Player 2 cannot fight for the same country as Player 1. "
                                       "Please choose a different country."));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(players.OpponentCountry, "");
  window.CountryButton(4)->click();
  QApplication::processEvents();
  EXPECT_EQ(news.LastNews(), "Your opponent's country: Cuba.");
  EXPECT_EQ(news.NewsCount(), 2) << "a refused choice tells nothing";
  EXPECT_EQ(players.OpponentCountry, "Cuba");
  EXPECT_EQ(players.OpponentFlag, 4);
  EXPECT_EQ(players.OpponentName, "Commander 5");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(placements, 1);
  EXPECT_EQ(work.Read("Players.txt"), "First Mate\r\nCanada\r\nCadet\r\nSam\r\nJapan\r\nCadet\r\n");
}

// The window opens on the main window's top-left corner with flag i at (14 + 160 (i mod 4), 40 + 144 (i div
// 4)).
TEST_F(FlagFormTest, FlagsStandInTheirPlaces) {
  QWidget main;
  main.setGeometry(70, 30, 640, 490);
  main.show();
  players = Human("First Mate", "Canada", "Cadet");
  players.ChoosingOpponent = true;
  TFlagForm window(
      players, boxes, testing::kEnglish, clock, pictures, news, work.path, [] {}, &main);
  Open(window);
  EXPECT_EQ(window.frameGeometry().topLeft(), main.frameGeometry().topLeft());
  const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int i = 0; i < kCountryCount; ++i) {
    const QRect place(14 + 160 * (i % 4), 40 + 144 * (i / 4), kFlagWidth, kFlagHeight);
    EXPECT_EQ(shot.copy(place), FlagPicture(i).toImage().convertToFormat(QImage::Format_RGB32)) << i;
  }
}

// An existing player picks only the opponent; a missing badguys.txt gives the default name and the file.
TEST_F(FlagFormTest, ExistingPlayerAndMissingNames) {
  players = Human("First Mate", "Canada", "Cadet");
  players.ChoosingOpponent = true;
  std::filesystem::remove(work.path / "badguys.txt");
  TFlagForm window(
      players, boxes, testing::kEnglish, clock, pictures, news, work.path, [this] { ++placements; }, nullptr);
  Open(window);
  EXPECT_THAT(boxes.shown, ElementsAre(kOpponent));
  window.CountryButton(7)->click();
  EXPECT_EQ(players.OpponentCountry, "Germany");
  EXPECT_EQ(players.OpponentName, "Captain Bosco Sank");
  EXPECT_EQ(work.Read("badguys.txt"), "Captain Bosco Sank\r\n");
  EXPECT_THAT(boxes.shown[1], HasSubstr("File not found: badguys.txt."));
  EXPECT_EQ(placements, 1);
  EXPECT_EQ(work.Read("Players.txt"), "First Mate\r\nCanada\r\nCadet\r\n");
}

// A short badguys.txt gives its last line; closing the window after the own country keeps the record
// and opens no placement; the next showing starts hidden again and asks for the opponent only.
TEST_F(FlagFormTest, CloseBoxAfterTheOwnCountry) {
  work.Write("badguys.txt", "One\r\nTwo\r\nThree\r\n");
  players.NewPlayerName = "Sam";
  TFlagForm window(
      players, boxes, testing::kEnglish, clock, pictures, news, work.path, [this] { ++placements; }, nullptr);
  Open(window);
  window.CountryButton(1)->click();
  window.close();
  EXPECT_EQ(placements, 0);
  EXPECT_EQ(work.Read("Players.txt"), "First Mate\r\nCanada\r\nCadet\r\nSam\r\nBritain\r\nCadet\r\n");
  window.show();
  EXPECT_EQ(ButtonsVisible(window), 0);
  EXPECT_FALSE(window.FlagsShown());
  QApplication::processEvents();
  EXPECT_EQ(boxes.shown.back(), kOpponent);
  window.CountryButton(7)->click();
  EXPECT_EQ(players.OpponentName, "Three");
  EXPECT_EQ(placements, 1);
}

// A roster that cannot take the new record (gone, or on a full disk) is reported, the own country stays
// to be chosen, and the player before stays the current player, flag and all.
TEST_F(FlagFormTest, UnsavedRecordKeepsTheFirstChoiceOpen) {
  struct Case {
    const char* what;
    bool fullDisk;
    const char* fault;
  } cases[] = {
      {"no roster", false, "error: Could not read Players.txt: "},
      {"full disk", true, "error: Could not write Players.txt: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.shown.clear();
    const std::string roster = "First Mate\r\nCuba\r\nEnsign\r\n";
    if (c.fullDisk)
      work.Write("Players.txt", roster);
    else
      std::filesystem::remove(work.path / "Players.txt");
    players = Human("First Mate", "Cuba", "Ensign");
    players.HumanFlag = 4;
    players.NewPlayerName = "Sam";
    TFlagForm window(
        players, boxes, testing::kEnglish, clock, pictures, news, work.path, [this] { ++placements; },
        nullptr);
    Open(window);
    std::optional<testing::FullDisk> full;
    if (c.fullDisk) full.emplace(roster.size() + 4);
    window.CountryButton(2)->click();
    full.reset();
    EXPECT_THAT(boxes.shown, ElementsAre(kDefend, HasSubstr(c.fault)));
    EXPECT_FALSE(players.ChoosingOpponent);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(players.HumanName, "First Mate");
    EXPECT_EQ(players.HumanCountry, "Cuba");
    EXPECT_EQ(players.HumanRank, "Ensign");
    EXPECT_EQ(players.HumanFlag, 4);
    if (c.fullDisk) {
      EXPECT_EQ(work.Read("Players.txt"), roster);
    }
  }
}

// The keyboard walks the twelve buttons in the map's grid order: Tab forward and round, Shift+Tab back,
// the arrows along a row and up or down a column, stopping at the map's edges; Enter or Space chooses.
TEST_F(FlagFormTest, KeysWalkTheMapAndChoose) {
  players.NewPlayerName = "Sam";
  TFlagForm window(
      players, boxes, testing::kEnglish, clock, pictures, news, work.path, [this] { ++placements; }, nullptr);
  Open(window);
  QApplication::setActiveWindow(&window);
  const auto focused = [&] {
    for (int i = 0; i < kCountryCount; ++i)
      if (window.CountryButton(i)->hasFocus()) return i;
    return -1;
  };
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    return focused();
  };
  ASSERT_EQ(focused(), 0);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int lands;
  };
  const Step steps[] = {{Qt::Key_Tab, {}, 1},
                        {Qt::Key_Right, {}, 2},
                        {Qt::Key_Down, {}, 6},
                        {Qt::Key_Down, {}, 10},
                        {Qt::Key_Down, {}, 10},
                        {Qt::Key_Right, {}, 11},
                        {Qt::Key_Right, {}, 11},
                        {Qt::Key_Tab, {}, 0},
                        {Qt::Key_Left, {}, 0},
                        {Qt::Key_Up, {}, 0},
                        {Qt::Key_Backtab, Qt::ShiftModifier, 11},
                        {Qt::Key_Up, {}, 7},
                        {Qt::Key_Left, {}, 6},
                        {Qt::Key_Left, {}, 5},
                        {Qt::Key_Left, {}, 4},
                        {Qt::Key_Left, {}, 3}};
  for (const Step& step : steps) EXPECT_EQ(press(step.key, step.modifiers), step.lands) << step.key;
  press(Qt::Key_Return);
  EXPECT_EQ(players.HumanCountry, "China");
  EXPECT_EQ(focused(), 3);
  press(Qt::Key_Right);
  press(Qt::Key_Space);
  EXPECT_EQ(players.OpponentCountry, "Cuba");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(placements, 1);
}

// A missing map is reported when the window is made; the window still works on grey.
TEST_F(FlagFormTest, MissingMap) {
  std::filesystem::remove(data.path / "support" / "world1.bmp");
  players = Human("First Mate", "Canada", "Cadet");
  players.ChoosingOpponent = true;
  TFlagForm window(
      players, boxes, testing::kEnglish, clock, pictures, news, work.path, [this] { ++placements; }, nullptr);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_THAT(boxes.shown[0], HasSubstr("world1.bmp"));
  Open(window);
  const QImage shot = window.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(192, 192, 192));
  window.CountryButton(0)->click();
  EXPECT_EQ(players.OpponentCountry, "Australia");
  EXPECT_EQ(placements, 1);
}

}  // namespace
}  // namespace brinefall
