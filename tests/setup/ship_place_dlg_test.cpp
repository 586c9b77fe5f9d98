// The placement dialog driven with the mouse as a player drives it: its layout, opening afresh, picking up
// from the palette, the composed move, turning, dropping with its refusals, dragging onto the grid,
// picking up again, the fleet laid at random, OK, Cancel and Help.
#include "setup/ShipPlaceDlg.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "core/StdRandom.h"
#include "platform/Announcer.h"
#include "platform/QtDesktop.h"
#include "setup/PlacementMouse.h"
#include "setup/TestPictures.h"
#include "support/Fakes.h"
#include "support/ReflexEnter.h"

namespace brinefall {
namespace {

using testing::DragColour;

constexpr ShipKind kCarrier = 0, kBattleShip = 1, kCruiser = 2, kSubmarine = 3, kDestroyer = 4;
const QRgb kMaroon = qRgb(128, 0, 0);

class ShipPlaceDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetShipLengths(state.Ships);
    dlg.show();
  }
  void TearDown() override { dlg.hide(); }

  void PickUp(ShipKind kind, QPoint inImage = {0, 0}) { mouse.PickUp(kind, inImage); }
  void MoveTo(QPoint at) { mouse.MoveTo(at); }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { mouse.Click(at, button); }
  static QPoint InCell(int column, int row) { return testing::PlacementMouse::InCell(column, row); }
  void Place(ShipKind kind, int column, int row, bool vertical = false) {
    mouse.Place(kind, column, row, vertical);
  }
  QRgb Pixel(int x, int y) const { return dlg.Canvas().pixel(x, y); }
  QRgb Face() const { return dlg.palette().color(QPalette::Window).rgb(); }
  std::string Row(int row) const {
    std::string letters;
    for (int c = 0; c < kBoardSize; ++c) letters += state.PlayerGrid.at(row, c).Ship;
    return letters;
  }

  BattleState state;
  testing::FakeSound sound;
  testing::CountingBeep beep;
  testing::FakeMessageBoxes boxes;
  testing::RecordingHelp help;
  testing::TestPictures files;
  PictureLoader pictures{files.Folder(), boxes};
  int difficultyLevel = 0;
  TDifficultyDlg difficulty{state, difficultyLevel, help};
  StdRandom random{26};
  Announcer news;
  TShipPlaceDlg dlg{state, sound.sound, beep, random, boxes, help, pictures, difficulty, news};
  testing::PlacementMouse mouse{dlg};
};

// The dialog's controls stand where the layout puts them, with their texts and fonts.
TEST_F(ShipPlaceDlgTest, LayoutTextsAndFonts) {
  EXPECT_EQ(dlg.windowTitle(), "Ship Placement");
  EXPECT_EQ(dlg.size(), QSize(632, 485));
  struct Text {
    QPoint at;
    int pixelSize;
    bool bold;
  };
  const std::map<QString, Text> texts = {
      {"Carrier", {{8, 8}, 16, true}},
      {"Battleship", {{8, 72}, 16, true}},
      {"Cruiser", {{8, 136}, 16, true}},
      {"Submarine", {{8, 200}, 16, true}},
      {"Destroyer", {{8, 264}, 16, true}},
      {"(5 slots)", {{66, 8}, 13, false}},
      {"(4 slots)", {{90, 72}, 13, false}},
      {"(3 slots)", {{74, 136}, 13, false}},
      {"(2 slots)", {{90, 264}, 13, false}},
      {"Click or drag a ship onto the grid below.", {{264, 5}, 16, true}},
      {"Right mouse button changes direction of ship.", {{240, 22}, 16, true}},
      {"Click        when finished placing ships.", {{272, 40}, 16, true}},
      {"OK", {{316, 40}, 16, true}},
      {"Ships may not touch, not even at a corner.", {{200, 437}, 13, false}},
      {"Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.", {{172, 455}, 13, false}},
  };
  int found = 0;
  for (const QLabel* label : dlg.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    const auto text = texts.find(label->text());
    ASSERT_NE(text, texts.end()) << label->text().toStdString();
    ++found;
    if (label->text() == "(3 slots)" && label->pos() == QPoint(98, 200)) continue;
    EXPECT_EQ(label->pos(), text->second.at) << label->text().toStdString();
    EXPECT_EQ(label->font().family(), "Arial");
    EXPECT_EQ(label->font().pixelSize(), text->second.pixelSize);
    EXPECT_EQ(label->font().bold(), text->second.bold);
    EXPECT_TRUE(label->font().italic());
    if (label->text() == "OK") {
      EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
  }
  EXPECT_EQ(found, 16);

  const QRect palette[kShipKinds] = {
      {8, 32, 150, 30}, {8, 96, 120, 30}, {8, 160, 90, 30}, {8, 224, 90, 30}, {8, 288, 60, 30}};
  for (ShipKind kind = 0; kind < kShipKinds; ++kind)
    EXPECT_EQ(dlg.PaletteImage(kind)->geometry(), palette[kind]);
  EXPECT_EQ(dlg.OKBtn()->geometry(), QRect(48, 348, 77, 25));
  EXPECT_EQ(dlg.CancelBtn()->geometry(), QRect(48, 380, 77, 25));
  EXPECT_EQ(dlg.HelpBtn()->geometry(), QRect(48, 412, 77, 25));
  EXPECT_EQ(dlg.RandomBtn()->geometry(), QRect(48, 444, 77, 25));
  EXPECT_EQ(dlg.OKBtn()->text(), "&OK");
  EXPECT_EQ(dlg.CancelBtn()->text(), "&Cancel");
  EXPECT_EQ(dlg.HelpBtn()->text(), "&Help");
  EXPECT_EQ(dlg.RandomBtn()->text(), "&Random");
  EXPECT_FALSE(dlg.RandomBtn()->icon().isNull());
  const QList<QFrame*> frames = dlg.findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
  const auto bevel =
      std::ranges::find_if(frames, [](const QFrame* frame) { return !qobject_cast<const QLabel*>(frame); });
  ASSERT_NE(bevel, frames.end());
  EXPECT_EQ((*bevel)->geometry(), QRect(8, 338, 155, 142)) << "round all four buttons";
}

// In "Click        when finished placing ships." the navy OK stands in the middle of its gap: as much
// background between the ink of "Click" and of "OK" as between "OK" and "when".
TEST_F(ShipPlaceDlgTest, TheOkInTheLastLineSitsInTheMiddleOfItsGap) {
  const QImage face = dlg.grab().toImage();
  enum Ink { kNone, kBlack, kNavy };
  const auto inkOf = [&](int x) {
    Ink ink = kNone;
    for (int y = 40; y < 60; ++y) {
      const QColor pixel = face.pixelColor(x, y);
      if (pixel.blue() - pixel.red() > 40) return kNavy;
      if (pixel.lightness() < 160) ink = kBlack;
    }
    return ink;
  };
  int clickEnd = 0, okStart = 0, okEnd = 0, whenStart = 0;
  for (int x = 272; x < 420 && !whenStart; ++x) {
    const Ink ink = inkOf(x);
    if (ink == kBlack && !okStart) clickEnd = x;
    if (ink == kNavy && !okStart) okStart = x;
    if (ink == kNavy) okEnd = x;
    if (ink == kBlack && okStart) whenStart = x;
  }
  ASSERT_GT(clickEnd, 272);
  ASSERT_GT(okStart, clickEnd);
  ASSERT_GT(whenStart, okEnd);
  EXPECT_LE(std::abs((okStart - clickEnd) - (whenStart - okEnd)), 2)
      << "Click ends at " << clickEnd << ", OK spans " << okStart << ".." << okEnd << ", when starts at "
      << whenStart;
}

// A screen reader hears the last line whole, the word drawn over its gap said in its place.
TEST_F(ShipPlaceDlgTest, TheLastLineIsHeardWithItsOk) {
  const QList<QLabel*> labels = dlg.findChildren<QLabel*>();
  const auto finish = std::ranges::find_if(labels, [](const QLabel* label) {
    return label->text() == "Click        when finished placing ships.";
  });
  ASSERT_NE(finish, labels.end());
  EXPECT_EQ((*finish)->accessibleName(), "Click OK when finished placing ships.");
}

// The grid's eleven lines each way are maroon, from (200, 75) to (600, 425), the corner pixel left out.
TEST_F(ShipPlaceDlgTest, TheGridIsDrawnInMaroon) {
  for (int k = 0; k <= 10; ++k) {
    EXPECT_EQ(Pixel(200 + 40 * k, 80), kMaroon) << k;
    EXPECT_EQ(Pixel(200 + 40 * k, 424), kMaroon) << k;
    EXPECT_EQ(Pixel(205, 75 + 35 * k), kMaroon) << k;
    EXPECT_EQ(Pixel(599, 75 + 35 * k), kMaroon) << k;
  }
  EXPECT_EQ(Pixel(600, 425), Face());
  EXPECT_EQ(Pixel(199, 80), Face());
  EXPECT_EQ(Pixel(220, 74), Face());
  EXPECT_EQ(Pixel(220, 90), Face());
}

// Each opening forgets the last one: empty grid, nothing placed, no game asked for, the explosion
// opened on the one-shot channel.
TEST_F(ShipPlaceDlgTest, OpeningStartsAfresh) {
  Place(kCarrier, 0, 0);
  dlg.hide();
  state.GameState = 5;
  state.GameStartRequested = true;
  state.Ships[kBattleShip] = {4, 4, kVertical, 3, 4, 2, true};
  state.PlayerGrid.at(4, 4) = {'B', 'H'};
  sound.MediaPlayer1.calls.clear();
  dlg.show();
  EXPECT_EQ(state.GameState, 0);
  EXPECT_FALSE(state.GameStartRequested);
  EXPECT_EQ(state.PlayerGrid.at(4, 4).Ship, ' ');
  EXPECT_EQ(state.PlayerGrid.at(4, 4).Mark, ' ');
  EXPECT_EQ(Row(0), "          ");
  for (const ShipRecord& ship : state.Ships) {
    EXPECT_FALSE(ship.Placed);
    EXPECT_EQ(ship.DrawOrder, 0);
    EXPECT_EQ(ship.Hits, 0);
  }
  EXPECT_EQ(sound.MediaPlayer1.calls, std::vector<std::string>{"open sounds/explosn.wav"});
  EXPECT_EQ(Pixel(210, 85), Face());
}

// The picked-up ship is held where it was pressed, the pointer is hidden, and the picture follows the
// mouse, restoring what lay under its old place. The 120 x 30 palette picture pressed at (30, 6) is the
// 160 x 35 drag picture held at (40, 7): the point pressed stays under the pointer.
TEST_F(ShipPlaceDlgTest, APickedUpShipFollowsTheHiddenPointer) {
  PickUp(kBattleShip, {30, 6});
  EXPECT_TRUE(dlg.Dragging());
  EXPECT_EQ(dlg.cursor().shape(), Qt::BlankCursor);
  MoveTo({300, 150});
  EXPECT_EQ(Pixel(260, 143), DragColour(kBattleShip, 2).rgb());
  EXPECT_EQ(Pixel(419, 177), DragColour(kBattleShip, 2).rgb());
  EXPECT_EQ(Pixel(259, 150), Face());
  EXPECT_EQ(Pixel(420, 150), Face());
  EXPECT_EQ(Pixel(300, 142), Face());
  MoveTo({310, 260});
  EXPECT_EQ(Pixel(265, 148), Face());
  EXPECT_EQ(Pixel(240, 160), kMaroon);
  EXPECT_EQ(Pixel(270, 253), DragColour(kBattleShip, 2).rgb());
  EXPECT_EQ(Pixel(429, 287), DragColour(kBattleShip, 2).rgb());
}

// The ship on the mouse follows it everywhere over the dialog (over the texts, the palette and the
// buttons, whichever control the window system gives the moves to) and is seen above them; a press on
// a text is a press on the dialog's face, so the right button turns the ship there too.
TEST_F(ShipPlaceDlgTest, TheShipFollowsThePointerOverEveryControl) {
  QWindow* window = dlg.windowHandle();
  ASSERT_NE(window, nullptr);
  PickUp(kDestroyer);
  const QRgb ship = DragColour(kDestroyer, 2).rgb();
  const std::pair<const char*, QPoint> places[] = {
      {"the instructions", {300, 8}}, {"a ship's name", {12, 74}},    {"the palette", {12, 100}},
      {"the OK button", {52, 352}},   {"the Help button", {52, 416}}, {"the dialog's face", {450, 250}}};
  for (const auto& [over, at] : places) {
    QTest::mouseMove(window, at);
    EXPECT_EQ(Pixel(at.x() + 3, at.y() + 3), ship) << over;
    EXPECT_EQ(dlg.grab().toImage().pixel(at + QPoint(3, 3)), ship) << over;
  }
  const QPoint onText(300, 26);  // "Right mouse button changes direction of ship."
  QTest::mouseMove(window, onText);
  QTest::mousePress(window, Qt::RightButton, {}, onText);
  QTest::mouseRelease(window, Qt::RightButton, {}, onText);
  EXPECT_EQ(dlg.DragDirection(), kVertical);
  EXPECT_TRUE(dlg.Dragging());
}

// The right button turns the ship on the mouse; the turned picture replaces the old one at the pointer.
TEST_F(ShipPlaceDlgTest, TheRightButtonTurnsTheShip) {
  PickUp(kCruiser);
  Click({300, 150}, Qt::RightButton);
  EXPECT_TRUE(dlg.Dragging());
  EXPECT_EQ(dlg.DragDirection(), kVertical);
  EXPECT_EQ(Pixel(300, 150), DragColour(kCruiser, 1).rgb());
  EXPECT_EQ(Pixel(339, 254), DragColour(kCruiser, 1).rgb());
  EXPECT_EQ(Pixel(401, 160), Face());
  Click({300, 150}, Qt::RightButton);
  EXPECT_EQ(dlg.DragDirection(), kHorizontal);
  EXPECT_EQ(Pixel(401, 160), DragColour(kCruiser, 2).rgb());
  EXPECT_EQ(Pixel(310, 200), Face());
}

// A drop that fits snaps to the cell's corner, shows the pointer again and plays the explosion even with
// the game's sound off.
TEST_F(ShipPlaceDlgTest, ADropThatFitsSnapsAndPlaysTheExplosion) {
  sound.sound.SoundOn = false;
  PickUp(kCarrier);
  Click({420, 110});
  EXPECT_FALSE(dlg.Dragging());
  EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(Row(1), "     CCCCC");
  EXPECT_EQ(state.GameState, 1);
  EXPECT_EQ(Pixel(400, 110), DragColour(kCarrier, 2).rgb());
  EXPECT_EQ(Pixel(599, 144), DragColour(kCarrier, 2).rgb());
  EXPECT_EQ(Pixel(421, 145), kMaroon);
  const std::vector<std::string> last(sound.MediaPlayer1.calls.end() - 2, sound.MediaPlayer1.calls.end());
  EXPECT_EQ(last, (std::vector<std::string>{"rewind", "play"}));
}

// The Carrier with its corner at column 6 would run past the edge: one beep, and it stays on the mouse.
TEST_F(ShipPlaceDlgTest, TheCarrierAtColumnSixIsRefusedWithOneBeep) {
  PickUp(kCarrier);
  for (const int x : {421, 460}) {
    beep.beeps = 0;
    Click({x, 100});
    EXPECT_EQ(beep.beeps, 1) << x;
    EXPECT_TRUE(dlg.Dragging());
    EXPECT_EQ(dlg.cursor().shape(), Qt::BlankCursor);
    EXPECT_EQ(state.GameState, 0);
    EXPECT_EQ(Row(1), "          ");
  }
  MoveTo({470, 300});
  EXPECT_EQ(Pixel(430, 80), Face()) << "the refused drop leaves no picture behind";
  Click({420, 100});
  EXPECT_EQ(Row(1), "     CCCCC");
}

// Column 10 lies off the grid for every ship in both directions; clicks outside the accepted area are
// ignored without a beep.
TEST_F(ShipPlaceDlgTest, ColumnTenIsRefusedAndClicksOutsideAreIgnored) {
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    PickUp(kind);
    for (const int x : {581, 600}) {
      beep.beeps = 0;
      Click({x, 100});
      EXPECT_GT(beep.beeps, 0) << kind;
      Click({x, 100}, Qt::RightButton);
      beep.beeps = 0;
      Click({x, 100});
      EXPECT_GT(beep.beeps, 0) << kind;
      Click({x, 100}, Qt::RightButton);
      EXPECT_TRUE(dlg.Dragging());
    }
    beep.beeps = 0;
    for (const QPoint outside : {QPoint{179, 100}, QPoint{601, 100}, QPoint{300, 39}, QPoint{300, 426}}) {
      Click(outside);
    }
    EXPECT_EQ(beep.beeps, 0);
    EXPECT_TRUE(dlg.Dragging());
    Click(InCell(0, 2 * kind));
    EXPECT_FALSE(dlg.Dragging());
  }
  EXPECT_EQ(state.GameState, 5);
}

// A click at y 408..425 lands in row 9: a horizontal ship lies there, a vertical one is refused with beeps.
TEST_F(ShipPlaceDlgTest, RowNineTakesHorizontalButNotVerticalShips) {
  PickUp(kCruiser);
  Click({300, 300}, Qt::RightButton);
  Click({300, 415});
  EXPECT_EQ(beep.beeps, 2);
  EXPECT_TRUE(dlg.Dragging());
  Click({300, 300}, Qt::RightButton);
  Click({300, 425});
  EXPECT_FALSE(dlg.Dragging());
  EXPECT_EQ(Row(9), "  RRR     ");
  EXPECT_EQ(state.Ships[kCruiser].Row, 9);
}

// A ship dropped partly over another is refused; the one already there stays as it was.
TEST_F(ShipPlaceDlgTest, OverlapIsRefused) {
  Place(kSubmarine, 4, 2, true);
  PickUp(kDestroyer);
  Click(InCell(3, 3));
  EXPECT_EQ(beep.beeps, 1);
  EXPECT_TRUE(dlg.Dragging());
  EXPECT_EQ(Row(3), "    S     ");
  EXPECT_EQ(state.GameState, 1);
  EXPECT_TRUE(state.Ships[kSubmarine].Placed);
}

// Under the rule that ships may not touch, the note under the grid says so, a drop beside another ship
// (a corner is enough) is refused with one beep as an overlap is and the ship stays on the pointer, and
// one a square away is taken; Random that finds no room beeps and changes nothing. Without the rule the
// note is not shown.
TEST_F(ShipPlaceDlgTest, UnderTheNoTouchRuleTouchingDropsAreRefused) {
  EXPECT_FALSE(dlg.RuleNote()->isVisible());
  state.NoTouchRule = true;
  dlg.hide();
  dlg.show();
  EXPECT_TRUE(dlg.RuleNote()->isVisible());
  EXPECT_EQ(dlg.RuleNote()->text(), "Ships may not touch, not even at a corner.");
  EXPECT_GE(dlg.RuleNote()->y(), CellTop({0, kBoardSize}));
  Place(kSubmarine, 4, 2, true);
  PickUp(kDestroyer);
  Click(InCell(5, 5));
  EXPECT_EQ(beep.beeps, 1);
  EXPECT_TRUE(dlg.Dragging());
  EXPECT_EQ(state.GameState, 1);
  Click(InCell(6, 5));
  EXPECT_EQ(beep.beeps, 1);
  EXPECT_FALSE(dlg.Dragging());
  EXPECT_EQ(Row(5), "      DD  ");
  EXPECT_EQ(state.GameState, 2);
}

// Picking a placed ship up takes it off the grid and the count at once; it comes back where it is dropped.
TEST_F(ShipPlaceDlgTest, PickingUpAPlacedShipLowersTheCount) {
  Place(kCarrier, 0, 0);
  Place(kDestroyer, 0, 5);
  PickUp(kCarrier);
  EXPECT_EQ(state.GameState, 1);
  EXPECT_EQ(Row(0), "          ");
  EXPECT_FALSE(state.Ships[kCarrier].Placed);
  MoveTo({450, 300});
  EXPECT_EQ(Pixel(300, 90), Face());
  EXPECT_EQ(Pixel(210, 260), DragColour(kDestroyer, 2).rgb());
  Click(InCell(2, 7));
  EXPECT_EQ(state.GameState, 2);
  EXPECT_EQ(Row(7), "  CCCCC   ");
}

// A ship placed vertically and picked up again from the palette is horizontal again.
TEST_F(ShipPlaceDlgTest, AShipPickedUpAgainIsHorizontal) {
  Place(kBattleShip, 6, 1, true);
  EXPECT_EQ(state.Ships[kBattleShip].Direction, kVertical);
  EXPECT_EQ(Pixel(445, 220), DragColour(kBattleShip, 1).rgb());
  PickUp(kBattleShip);
  EXPECT_EQ(dlg.DragDirection(), kHorizontal);
  MoveTo({300, 300});
  EXPECT_EQ(Pixel(459, 310), DragColour(kBattleShip, 2).rgb());
  EXPECT_EQ(Pixel(445, 220), Face());
  Click(InCell(0, 0));
  EXPECT_EQ(Row(0), "BBBB      ");
  EXPECT_EQ(state.Ships[kBattleShip].Direction, kHorizontal);
}

// The mouse as the window system gives it, through the dialog's window: a press on a palette picture,
// moves with the button held and the release wherever the pointer is, so the palette keeps the mouse
// from the press to the release as it does on a desktop.
class WindowMouse {
 public:
  explicit WindowMouse(TShipPlaceDlg& dlg) : window_(dlg.windowHandle()) {}
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(window_, button, {}, at);
  }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(window_, button, {}, at);
  }
  // From `from` to `to` in ten steps, as a hand moves the mouse.
  void Move(QPoint from, QPoint to) {
    for (int step = 1; step <= 10; ++step) QTest::mouseMove(window_, from + (to - from) * step / 10);
  }

 private:
  QWindow* window_;
};

// Pressed on a palette ship, moved with the button held and let go over the grid, the ship drops where a
// click there would drop it, with its explosion and the pointer back.
TEST_F(ShipPlaceDlgTest, AShipDraggedOntoTheGridDropsWhereTheButtonIsLetGo) {
  WindowMouse hand(dlg);
  const QPoint onDestroyer(20, 300);
  hand.Press(onDestroyer);
  ASSERT_TRUE(dlg.Dragging());
  hand.Move(onDestroyer, InCell(6, 4));
  EXPECT_EQ(Pixel(InCell(6, 4).x() + 5, InCell(6, 4).y() + 5), DragColour(kDestroyer, 2).rgb())
      << "it follows";
  EXPECT_EQ(state.GameState, 0) << "nothing lands while the button is held";
  hand.Release(InCell(6, 4));
  EXPECT_FALSE(dlg.Dragging());
  EXPECT_EQ(Row(4), "      DD  ");
  EXPECT_EQ(state.GameState, 1);
  EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(Pixel(CellLeft({6, 4}) + 1, CellTop({6, 4}) + 1), DragColour(kDestroyer, 2).rgb());
  EXPECT_EQ(sound.MediaPlayer1.calls.back(), "play");
  EXPECT_EQ(beep.beeps, 0);
}

// A release where the ship does not fit beeps and keeps it on the pointer, as a refused click does; a
// later click drops it. The right button turns the ship while the left is held.
TEST_F(ShipPlaceDlgTest, ARefusedReleaseKeepsTheShipOnThePointer) {
  Place(kCarrier, 0, 3);
  WindowMouse hand(dlg);
  const QPoint onCruiser(20, 170);
  hand.Press(onCruiser);
  hand.Move(onCruiser, InCell(2, 1));
  hand.Press(InCell(2, 1), Qt::RightButton);
  hand.Release(InCell(2, 1), Qt::RightButton);
  EXPECT_EQ(dlg.DragDirection(), kVertical);
  hand.Release(InCell(2, 1));
  EXPECT_EQ(beep.beeps, 1);
  EXPECT_TRUE(dlg.Dragging());
  EXPECT_EQ(dlg.cursor().shape(), Qt::BlankCursor);
  EXPECT_EQ(Row(3), "CCCCC     ");
  EXPECT_EQ(state.GameState, 1);
  hand.Move(InCell(2, 1), InCell(7, 1));
  EXPECT_EQ(Pixel(InCell(7, 1).x(), InCell(7, 1).y() + 70), DragColour(kCruiser, 1).rgb());
  hand.Press(InCell(7, 1));
  hand.Release(InCell(7, 1));
  EXPECT_FALSE(dlg.Dragging());
  EXPECT_EQ(state.PlayerGrid.at(3, 7).Ship, 'R');
  EXPECT_EQ(state.Ships[kCruiser].Direction, kVertical);
}

// A press and release on the palette without moving picks the ship up as before: it stays on the
// pointer, follows it, and a click on the grid drops it. A release off the grid after a drag does the
// same.
TEST_F(ShipPlaceDlgTest, APressAndReleaseInPlaceStillPicksUp) {
  WindowMouse hand(dlg);
  const QPoint onBattleShip(30, 105);
  hand.Press(onBattleShip);
  hand.Release(onBattleShip);
  EXPECT_TRUE(dlg.Dragging());
  EXPECT_EQ(state.GameState, 0);
  hand.Move(onBattleShip, InCell(1, 8));
  EXPECT_EQ(Pixel(InCell(1, 8).x() + 2, InCell(1, 8).y() + 2), DragColour(kBattleShip, 2).rgb());
  hand.Press(InCell(1, 8));
  hand.Release(InCell(1, 8));
  EXPECT_EQ(Row(8), " BBBB     ");

  const QPoint onSubmarine(20, 235);
  hand.Press(onSubmarine);
  hand.Move(onSubmarine, {100, 400});
  hand.Release({100, 400});
  EXPECT_TRUE(dlg.Dragging()) << "let go off the grid, the ship stays on the pointer";
  EXPECT_EQ(beep.beeps, 0);
  hand.Move({100, 400}, InCell(5, 5));
  hand.Press(InCell(5, 5));
  hand.Release(InCell(5, 5));
  EXPECT_EQ(Row(5), "     SSS  ");
}

// A ship is carried by the cell it was taken by, turns about it, and drops with that cell under the
// pointer, dragged or clicked: the Carrier taken at the middle of its third cell (the palette's 75, 15)
// and let go in the middle of cell F5 lies from D5 across, or from F3 down.
TEST_F(ShipPlaceDlgTest, AShipLandsWithTheCellItWasTakenByUnderThePointer) {
  const struct {
    const char* what;
    bool turned, clicked;
    std::vector<std::string> rows;
  } cases[] = {
      {"dragged", false, false, {"", "", "", "", "   CCCCC  "}},
      {"dragged and turned on the way",
       true,
       false,
       {"", "", "     C    ", "     C    ", "     C    ", "     C    ", "     C    "}},
      {"clicked and clicked again", false, true, {"", "", "", "", "   CCCCC  "}},
  };
  const QPoint grabbed = dlg.PaletteImage(kCarrier)->pos() + QPoint(75, 15);
  const QPoint middleOfF5(CellLeft({5, 4}) + 20, CellTop({5, 4}) + 17);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dlg.hide();
    dlg.show();
    WindowMouse hand(dlg);
    hand.Press(grabbed);
    if (c.clicked) hand.Release(grabbed);
    hand.Move(grabbed, middleOfF5);
    const QRgb carrier = DragColour(kCarrier, 2).rgb();
    EXPECT_EQ(Pixel(middleOfF5.x() - 99, middleOfF5.y()), carrier) << "the picture hangs by its grip";
    EXPECT_EQ(Pixel(middleOfF5.x() - 101, middleOfF5.y()), Face());
    EXPECT_EQ(Pixel(middleOfF5.x() + 99, middleOfF5.y()), carrier);
    if (c.turned) {
      hand.Press(middleOfF5, Qt::RightButton);
      hand.Release(middleOfF5, Qt::RightButton);
      EXPECT_EQ(Pixel(middleOfF5.x(), middleOfF5.y() - 86), DragColour(kCarrier, 1).rgb());
      EXPECT_EQ(Pixel(middleOfF5.x(), middleOfF5.y() + 86), DragColour(kCarrier, 1).rgb());
      EXPECT_EQ(Pixel(middleOfF5.x() - 30, middleOfF5.y()), Face()) << "the turned ship is one cell wide";
    }
    if (c.clicked) hand.Press(middleOfF5);
    hand.Release(middleOfF5);
    ASSERT_FALSE(dlg.Dragging());
    for (int row = 0; row < kBoardSize; ++row) {
      const std::string want = row < static_cast<int>(c.rows.size()) && !c.rows[row].empty()
                                   ? c.rows[row]
                                   : std::string(kBoardSize, ' ');
      EXPECT_EQ(Row(row), want) << "row " << row + 1;
    }
  }
}

// Where each ship lies, to compare two layings.
std::map<ShipKind, std::tuple<int, int, int>> Layout(const BattleState& state) {
  std::map<ShipKind, std::tuple<int, int, int>> layout;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const ShipRecord& ship = state.Ships[kind];
    if (ship.Placed) layout[kind] = {ship.Direction, ship.Column, ship.Row};
  }
  return layout;
}

// Random lays every ship not laid by hand, by the drop rules, each drawn with its picture for its
// direction, with one explosion; pressed again it lays those afresh, the ships laid by hand staying; OK
// then asks the start-of-game questions as after five drops.
TEST_F(ShipPlaceDlgTest, RandomLaysTheRestOfTheFleetAndAgainAfresh) {
  Place(kBattleShip, 0, 0);
  Place(kDestroyer, 8, 9);
  sound.MediaPlayer1.calls.clear();
  dlg.RandomBtn()->click();
  EXPECT_EQ(state.GameState, 5);
  EXPECT_EQ(Row(0).substr(0, 4), "BBBB");
  EXPECT_EQ(Row(9).substr(8), "DD");
  EXPECT_EQ(sound.MediaPlayer1.calls, (std::vector<std::string>{"rewind", "play"}));
  EXPECT_EQ(beep.beeps, 0);
  std::set<std::map<ShipKind, std::tuple<int, int, int>>> layings;
  for (int press = 0; press < 8; ++press) {
    dlg.RandomBtn()->click();
    const auto layout = Layout(state);
    ASSERT_EQ(layout.size(), 5u);
    EXPECT_EQ(layout.at(kBattleShip), std::make_tuple(kHorizontal, 0, 0));
    EXPECT_EQ(layout.at(kDestroyer), std::make_tuple(kHorizontal, 8, 9));
    layings.insert(layout);
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      const ShipRecord& ship = state.Ships[kind];
      EXPECT_EQ(Pixel(CellLeft({ship.Column, ship.Row}) + 1, CellTop({ship.Column, ship.Row}) + 1),
                DragColour(kind, ship.Direction).rgb())
          << "ship " << kind << " is drawn where it lies";
    }
  }
  EXPECT_GT(layings.size(), 5u) << "each press lays the fleet afresh";

  bool asked = false;
  QTimer::singleShot(0, &difficulty, [&] {
    asked = difficulty.isVisible();
    difficulty.OKBtn()->click();
  });
  dlg.OKBtn()->click();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(state.GameState, 5);
}

// A ship on the pointer is laid with the rest; Alt+R presses Random; a ship Random laid and then moved by
// hand counts as laid by hand; with all five laid by hand there is nothing to lay, and it beeps.
TEST_F(ShipPlaceDlgTest, RandomKeepsWhatTheHandLastLaid) {
  QApplication::setActiveWindow(&dlg);
  PickUp(kCruiser);
  QTest::keyClick(&dlg, Qt::Key_R, Qt::AltModifier);
  // An access key presses its button as a click does, shown down for a moment first.
  EXPECT_TRUE(QTest::qWaitFor([this] { return state.GameState == 5; }));
  EXPECT_FALSE(dlg.Dragging());
  EXPECT_EQ(state.GameState, 5);
  EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor);

  PickUp(kCarrier);
  std::optional<GridCell> free;
  for (int row = 0; row < kBoardSize && !free; ++row) {
    const size_t column = Row(row).find("     ");
    if (column != std::string::npos) free = GridCell{static_cast<int>(column), row};
  }
  ASSERT_TRUE(free);
  Click(InCell(free->Column, free->Row));
  ASSERT_FALSE(dlg.Dragging());
  for (int press = 0; press < 5; ++press) {
    dlg.RandomBtn()->click();
    EXPECT_EQ(Layout(state).at(kCarrier), std::make_tuple(kHorizontal, free->Column, free->Row));
  }

  dlg.hide();
  dlg.show();
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) Place(kind, 2, 2 * kind);
  const auto byHand = Layout(state);
  sound.MediaPlayer1.calls.clear();
  dlg.RandomBtn()->click();
  EXPECT_EQ(beep.beeps, 1);
  EXPECT_EQ(Layout(state), byHand);
  EXPECT_TRUE(sound.MediaPlayer1.calls.empty());
}

// While a ship is on the mouse the palette ignores clicks.
TEST_F(ShipPlaceDlgTest, ThePaletteIgnoresClicksWhileDragging) {
  PickUp(kSubmarine);
  PickUp(kCarrier);
  Click(InCell(0, 0));
  EXPECT_EQ(Row(0), "SSS       ");
}

// Keys go where the window system sends them: to the focused control, else to the dialog.
void Key(TShipPlaceDlg& dlg, Qt::Key key, int times = 1) {
  for (int i = 0; i < times; ++i) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && dlg.isAncestorOf(focus) ? focus : &dlg, key);
  }
}

// A ship's number or letter picks it up onto the grid's first cell, the arrows move it a cell at a time
// up to the grid's edges, Enter drops it there under the drop rules; a ship's key while one is held
// does nothing.
TEST_F(ShipPlaceDlgTest, KeysPickMoveAndDropAShip) {
  Key(dlg, Qt::Key_1);
  ASSERT_TRUE(dlg.Dragging());
  EXPECT_EQ(Pixel(201, 76), DragColour(kCarrier, 2).rgb());
  EXPECT_EQ(Pixel(399, 109), DragColour(kCarrier, 2).rgb());
  Key(dlg, Qt::Key_D);
  Key(dlg, Qt::Key_Right, 3);
  Key(dlg, Qt::Key_Down, 2);
  EXPECT_EQ(Pixel(201, 76), Face());
  EXPECT_EQ(Pixel(321, 146), DragColour(kCarrier, 2).rgb());
  Key(dlg, Qt::Key_Return);
  EXPECT_FALSE(dlg.Dragging());
  EXPECT_EQ(Row(2), "   CCCCC  ");
  EXPECT_EQ(sound.MediaPlayer1.calls.back(), "play");
  // Past the right edge the ship stops with its corner in the last column; a drop there runs off the grid.
  Key(dlg, Qt::Key_D);
  Key(dlg, Qt::Key_Right, 12);
  Key(dlg, Qt::Key_Return);
  EXPECT_TRUE(dlg.Dragging());
  EXPECT_GT(beep.beeps, 0);
  Key(dlg, Qt::Key_Left);
  Key(dlg, Qt::Key_Down, 12);
  Key(dlg, Qt::Key_Return);
  EXPECT_EQ(Row(9), "        DD");
  EXPECT_EQ(state.GameState, 2);
}

// A drop refused by the keys beeps and keeps the ship; R turns a held ship (and picks the Cruiser when
// none is held), as the menu key does; a placed ship picked by its key comes up at its own cell.
TEST_F(ShipPlaceDlgTest, KeysTurnAndRefuseAsTheMouseDoes) {
  Place(kCarrier, 0, 3);
  Key(dlg, Qt::Key_R);
  ASSERT_TRUE(dlg.Dragging());
  Key(dlg, Qt::Key_R);
  EXPECT_EQ(dlg.DragDirection(), 1);
  EXPECT_EQ(Pixel(201, 76), DragColour(kCruiser, 1).rgb());
  Key(dlg, Qt::Key_Down);
  beep.beeps = 0;
  Key(dlg, Qt::Key_Enter);
  EXPECT_EQ(beep.beeps, 1);
  EXPECT_TRUE(dlg.Dragging());
  Key(dlg, Qt::Key_Menu);
  EXPECT_EQ(dlg.DragDirection(), 2);
  Key(dlg, Qt::Key_Up);
  Key(dlg, Qt::Key_Return);
  EXPECT_EQ(Row(0), "RRR       ");
  Key(dlg, Qt::Key_C);
  EXPECT_EQ(state.GameState, 1);
  EXPECT_EQ(Pixel(201, 181), DragColour(kCarrier, 2).rgb());
  Key(dlg, Qt::Key_Return);
  EXPECT_EQ(Row(3), "CCCCC     ");
}

// Every move of a held ship is told as news the moment it happens, and so are a refusal, a drop and a
// ship put back; the placement grid keeps its name and, from the first ship held on, the keyboard.
TEST_F(ShipPlaceDlgTest, EveryMoveIsToldAndTheGridKeepsTheKeyboard) {
  dlg.show();
  QApplication::setActiveWindow(&dlg);
  QWidget* grid = nullptr;
  std::vector<QString> told;
  const auto press = [&](Qt::Key key) {
    const int before = news.NewsCount();
    Key(dlg, key);
    QCoreApplication::processEvents();
    told.push_back(news.NewsCount() > before ? news.LastNews() : QString());
    if (!grid) grid = QApplication::focusWidget();
  };
  Place(kDestroyer, 1, 0);
  QCoreApplication::processEvents();
  for (Qt::Key key : {Qt::Key_1, Qt::Key_Right, Qt::Key_R, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return,
                      Qt::Key_3, Qt::Key_Escape})
    press(key);
  EXPECT_EQ(told, (std::vector<QString>{"Carrier, across, at A1", "Carrier, across, at B1",
                                        "Carrier, down, at B1", "Refused: Carrier, down, at B1",
                                        "Carrier, down, at B2", "Placed: Carrier, down, at B2",
                                        "Cruiser, across, at B2", "Cruiser back on the palette"}));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->accessibleName(), "Placement grid");
  EXPECT_EQ(QApplication::focusWidget(), grid) << "the keyboard stays on the grid after a drop";
  // With no ship held, Enter there is OK, as everywhere in the dialog.
  EXPECT_FALSE(dlg.Dragging());
}

// Escape puts a held ship back on the palette, unplaced and horizontal; with none held it cancels.
TEST_F(ShipPlaceDlgTest, EscapePutsTheShipBackThenCancels) {
  Place(kBattleShip, 2, 2, true);
  Key(dlg, Qt::Key_2);
  Key(dlg, Qt::Key_R);
  Key(dlg, Qt::Key_Escape);
  EXPECT_FALSE(dlg.Dragging());
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(state.GameState, 0);
  EXPECT_EQ(Row(2), "          ");
  EXPECT_EQ(Pixel(281, 146), Face());
  EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor);
  Key(dlg, Qt::Key_B);
  EXPECT_EQ(dlg.DragDirection(), 2);
  EXPECT_EQ(Pixel(281, 146), DragColour(kBattleShip, 2).rgb());
  Key(dlg, Qt::Key_Escape);
  Key(dlg, Qt::Key_Escape);
  EXPECT_FALSE(dlg.isVisible());
}

// With a button focused, a held ship still takes the arrows and Enter (the placement grid takes the
// keyboard with the ship, and keeps it); with none held, Enter is OK's.
TEST_F(ShipPlaceDlgTest, AFocusedButtonLeavesTheKeysToTheShip) {
  QApplication::setActiveWindow(&dlg);
  dlg.CancelBtn()->setFocus();
  Key(dlg, Qt::Key_5);
  Key(dlg, Qt::Key_Down);
  Key(dlg, Qt::Key_Return);
  EXPECT_EQ(Row(1), "DD        ");
  EXPECT_FALSE(dlg.CancelBtn()->hasFocus());
  EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Placement grid");
  EXPECT_TRUE(boxes.shown.empty());
  dlg.OKBtn()->setFocus();
  boxes.answers = {false};
  Key(dlg, Qt::Key_Return);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

// OK with four ships asks first: Cancel keeps the dialog and its ships, OK leaves without a game.
TEST_F(ShipPlaceDlgTest, OkWithFourShipsWarnsFirst) {
  Place(kCarrier, 0, 0);
  Place(kBattleShip, 0, 2);
  Place(kCruiser, 0, 4);
  Place(kSubmarine, 0, 6);
  boxes.answers = {false, true};
  dlg.OKBtn()->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0],
            "warning: Not all ships have been placed!  If you choose OK, all ships will have to be placed "
            "again before playing.");
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(state.GameState, 4);
  EXPECT_EQ(Row(6), "SSS       ");
  dlg.OKBtn()->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(state.GameState, 4);
  EXPECT_EQ(boxes.shown.size(), 2u);
}

// The real warning box defaults to going back, the safe choice: a reflex Enter keeps the dialog and its
// ships.
TEST_F(ShipPlaceDlgTest, TheUnfinishedFleetWarningDefaultsToGoingBack) {
  dlg.hide();
  QtMessageBoxes realBoxes;
  TShipPlaceDlg placing{state, sound.sound, beep, random, realBoxes, help, pictures, difficulty, news};
  placing.show();
  testing::PlacementMouse(placing).Place(kCarrier, 0, 0);
  QString asked;
  testing::ReflexEnterInNextBox(asked);
  placing.OKBtn()->click();
  EXPECT_FALSE(asked.isEmpty());
  EXPECT_TRUE(placing.isVisible());
  EXPECT_EQ(state.GameState, 1);
  EXPECT_EQ(Row(0), "CCCCC     ");
}

// OK with the fleet complete asks the start-of-game questions, then closes with the fleet kept.
TEST_F(ShipPlaceDlgTest, OkWithFiveShipsAsksTheStartOfGameQuestions) {
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) Place(kind, 2, 2 * kind);
  bool asked = false;
  QTimer::singleShot(0, &difficulty, [&] {
    asked = difficulty.isVisible();
    difficulty.RadioButton(3)->click();
    difficulty.CancelBtn()->click();
  });
  dlg.OKBtn()->click();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(state.GameState, 5);
  EXPECT_EQ(state.FirstPlayer, 2);
  EXPECT_EQ(difficultyLevel, 3);
}

// Cancel, Escape and the close box all leave with no ship counted, so no game starts.
TEST_F(ShipPlaceDlgTest, CancelLeavesWithoutAGame) {
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) Place(kind, 2, 2 * kind);
  dlg.CancelBtn()->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(state.GameState, 0);

  dlg.show();
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) Place(kind, 2, 2 * kind);
  PickUp(kCarrier);
  dlg.close();
  EXPECT_EQ(state.GameState, 0);
  EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor) << "closing mid-drag gives the pointer back";
}

TEST_F(ShipPlaceDlgTest, HelpOpensTopicEight) {
  dlg.HelpBtn()->click();
  EXPECT_EQ(help.topics, std::vector<int>{8});
  EXPECT_TRUE(dlg.isVisible());
}

}  // namespace
}  // namespace brinefall
