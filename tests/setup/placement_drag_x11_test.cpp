// The placement dialog dragged with a real pointer: xdotool presses, moves and lets go through the X
// server and its window manager, as a player's mouse does, in a dialog opened modally over a main window.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "core/StdRandom.h"
#include "platform/Announcer.h"
#include "setup/ShipPlaceDlg.h"
#include "setup/TestPictures.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

constexpr ShipKind kCarrier = 0;

// Counts the widgets made inside a window: one made there while a mouse button is held breaks the hold
// on a real X server, and the drag loses its moves and its release.
class MadeInside : public QObject {
 public:
  explicit MadeInside(QWidget& window) { window.installEventFilter(this); }
  int Count() const { return made_; }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded) ++made_;
    return false;
  }
  int made_ = 0;
};

// The first thing done in a freshly opened dialog: the Carrier dragged by the middle of its third cell
// and let go in the middle of F5 lies from D5 across. The news of the drag, told in the main window,
// finds its place there already made.
TEST(PlacementDragOnX11, AShipDraggedByItsMiddleLandsUnderThePointer) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X display";
  BattleState state;
  SetShipLengths(state.Ships);
  testing::FakeSound sound;
  testing::CountingBeep beep;
  testing::FakeMessageBoxes boxes;
  testing::RecordingHelp help;
  testing::TestPictures files;
  PictureLoader pictures{files.Folder(), boxes};
  int difficultyLevel = 0;
  TDifficultyDlg difficulty{state, difficultyLevel, help};
  StdRandom random{3};
  Announcer news;
  QMainWindow mainWindow;
  mainWindow.setCentralWidget(new QLabel(QStringLiteral("Brinefall Sea")));
  mainWindow.resize(700, 560);
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  TShipPlaceDlg dlg{state, sound.sound, beep, random, boxes, help, pictures, difficulty, news, &mainWindow};
  std::optional<MadeInside> madeDuringDrag;

  bool placed = false;
  QProcess xdotool;
  QTimer::singleShot(0, &dlg, [&] {
    const bool ready = QTest::qWaitForWindowActive(&dlg);
    if (ready) {
      const QString window = QString::number(dlg.winId());
      const QPoint grabbed = dlg.PaletteImage(kCarrier)->pos() + QPoint(75, 15);
      const QPoint middleOfF5(CellLeft({5, 4}) + 20, CellTop({5, 4}) + 17);
      QStringList steps{"mousemove",
                        "--sync",
                        "--window",
                        window,
                        QString::number(grabbed.x()),
                        QString::number(grabbed.y()),
                        "mousedown",
                        "1"};
      for (int step = 1; step <= 8; ++step) {
        const QPoint at = grabbed + (middleOfF5 - grabbed) * step / 8;
        steps << "mousemove"
              << "--sync"
              << "--window" << window << QString::number(at.x()) << QString::number(at.y());
      }
      steps << "mouseup"
            << "1";
      madeDuringDrag.emplace(mainWindow);
      xdotool.start(QStringLiteral("xdotool"), steps);
      placed = QTest::qWaitFor([&] { return state.Ships[kCarrier].Placed; }, 10000);
    }
    dlg.CancelBtn()->click();
  });
  dlg.exec();
  xdotool.waitForFinished();
  EXPECT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
  ASSERT_TRUE(placed) << "the release drops the ship";
  EXPECT_EQ(state.Ships[kCarrier].Column, 3);
  EXPECT_EQ(state.Ships[kCarrier].Row, 4);
  EXPECT_GT(news.NewsCount(), 0);
  ASSERT_TRUE(madeDuringDrag);
  EXPECT_EQ(madeDuringDrag->Count(), 0) << "nothing is built in the main window while the button is held";
}

}  // namespace
}  // namespace brinefall
