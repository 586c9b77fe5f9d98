// Every window opens in its place the first time as every later time, under a real window manager on a
// virtual display: the country, placement and Technical Notes windows with their frames on the main
// window's frame corner (the country and Technical Notes windows at their outer size), the other dialogs
// and the help centred by their framed size on the main window or on the screen. A window manager frames a
// window only once it is shown, which is what a first opening has to count with.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "e2e/GameDriver.h"
#include "platform/DialogParts.h"
#include "platform/QtDesktop.h"

// Places and sizes in failures as x, y and width x height.
inline void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}
inline void PrintTo(const QPoint& p, std::ostream* out) {
  *out << p.x() << ", " << p.y();
}
inline void PrintTo(const QSize& s, std::ostream* out) {
  *out << s.width() << " x " << s.height();
}

namespace brinefall {
namespace {

using testing::GameDriver;

// The window's frame as the window system has it, once it has been framed: empty before.
QRect Frame(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (!window.isVisible() || !handle || handle->frameMargins().isNull()) return {};
  return handle->frameGeometry();
}

// The frame of the window that `which` finds, once the window manager has framed it and it has stood
// still for a tenth of a second, from the event loop that `open` runs (a dialog's own); the window is
// then closed.
QRect FrameAtOpening(const std::function<QWidget*()>& which, const std::function<void()>& open) {
  QRect seen, settled;
  int stillPolls = 0, polls = 0;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* window = which();
    const QRect now = window ? Frame(*window) : QRect();
    stillPolls = !now.isEmpty() && now == seen ? stillPolls + 1 : 0;
    seen = now;
    if (stillPolls < 5 && ++polls < 250) return;
    poll.stop();
    settled = stillPolls >= 5 ? seen : QRect();
    if (auto* dialog = qobject_cast<QDialog*>(window))
      dialog->reject();
    else if (window)
      window->close();
  });
  poll.start();
  open();
  return settled;
}

QRect FrameAtOpening(QWidget& window, const std::function<void()>& open) {
  return FrameAtOpening([&window] { return &window; }, open);
}

// The frame of the message box that `open` shows.
QRect BoxFrameAtOpening(const std::function<void()>& open) {
  return FrameAtOpening([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }, open);
}

QPoint Centre(const QRect& r) {
  return {r.left() + r.width() / 2, r.top() + r.height() / 2};
}

TEST(FirstOpenings, EveryWindowOpensInItsPlaceFromTheFirstTime) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X display";
  GameDriver d;
  d.SetAnswering(GameDriver::Answering::None);
  d.Start();
  Game& g = d.G();
  g.Window.show();
  if (!QTest::qWaitFor([&] { return !Frame(g.Window).isEmpty(); }, 5000))
    GTEST_SKIP() << "no window manager frames the windows";
  // The main window centres itself again once it is framed; then it is put away from the screen's
  // middle, so that a dialog centred on the screen and one centred on the main window stand apart.
  QTest::qWait(300);
  MoveFrameTo(g.Window, {20, 30});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Frame(g.Window).topLeft() == QPoint(20, 30); }, 5000))
      << ::testing::PrintToString(Frame(g.Window));
  const QRect main = Frame(g.Window);
  const QRect screen = g.Window.screen()->geometry();

  enum Place { OnCorner, OnMainCentre, OnScreenCentre };
  struct Window {
    const char* name;
    QWidget* window;
    std::function<void()> open;
    Place place;
    QSize outer;  // empty: its own size
  };
  const Window windows[] = {
      {"Countries", &g.FlagForm, [&] { g.FlagForm.exec(); }, OnCorner, {640, 480}},
      {"Ship Placement", &*g.ShipPlaceDlg, [&] { g.ShipPlaceDlg->exec(); }, OnCorner, {}},
      {"Technical Notes", &*g.TechNoteDlg, [&] { g.TechNoteDlg->ShowNotes('C'); }, OnCorner, {640, 480}},
      {"Players", &*g.PlayerDialog, [&] { g.PlayerDialog->exec(); }, OnMainCentre, {}},
      {"Name", &*g.NameDlg, [&] { g.NameDlg->exec(); }, OnMainCentre, {}},
      {"High Scores", &*g.HighScoreForm, [&] { g.HighScoreForm->exec(); }, OnMainCentre, {}},
      {"Player Profile", &*g.ProfileDlg, [&] { g.ProfileDlg->exec(); }, OnMainCentre, {}},
      {"About", &*g.AboutBox, [&] { g.AboutBox->exec(); }, OnScreenCentre, {}},
      {"Sounds", &*g.SoundDlg, [&] { g.SoundDlg->exec(); }, OnScreenCentre, {}},
      {"About to Start Game...", &*g.DifficultyDlg, [&] { g.DifficultyDlg->exec(); }, OnScreenCentre, {}},
      {"Help",
       &*g.Help,
       [&] {
         g.Help->ShowTopic(1);
         EXPECT_TRUE(QTest::qWaitFor([&] { return !g.Help->isVisible(); }, 10000));
       },
       OnMainCentre,
       {}},
  };
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    const QRect first = FrameAtOpening(*window.window, window.open);
    const QRect second = FrameAtOpening(*window.window, window.open);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, second);
    if (!window.outer.isEmpty()) {
      EXPECT_EQ(first.size(), window.outer);
    }
    switch (window.place) {
      case OnCorner:
        EXPECT_EQ(first.topLeft(), main.topLeft());
        break;
      case OnMainCentre:
        EXPECT_LE((Centre(first) - Centre(main)).manhattanLength(), 2);
        break;
      case OnScreenCentre:
        EXPECT_LE((Centre(first) - Centre(screen)).manhattanLength(), 2);
        break;
    }
  }
  // The box that the game puts at a place of the screen has its frame's corner there.
  QtMessageBoxes boxes([&g] { return &g.Window; });
  for (int opening = 0; opening < 2; ++opening) {
    const QRect box =
        BoxFrameAtOpening([&boxes] { boxes.InformationAt("Your opponent's ships are in green.", 300, 200); });
    EXPECT_EQ(box.topLeft(), QPoint(300, 200)) << "opening " << opening;
  }
}

// An error box that the game shows while it starts, before its main window is up (a damaged file read at
// the start), stands centred on the main window as the window then stands.
TEST(FirstOpenings, ABoxAtTheStartStandsOnTheMainWindow) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X display";
  GameDriver d;
  d.SetAnswering(GameDriver::Answering::None);
  d.WriteWorkFile("Rules.txt", "ships may float\r\n");
  QRect box;
  d.boxes.onError = [&](const std::string& text) {
    QtMessageBoxes real([&d] { return &d.G().Window; });
    box = BoxFrameAtOpening([&] { real.Error(text); });
  };
  d.Start();
  ASSERT_EQ(d.boxes.shown.size(), 1u);
  if (box.isEmpty()) GTEST_SKIP() << "no window manager frames the windows";
  Game& g = d.G();
  QRect main;
  int still = 0;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QRect now = Frame(g.Window);
        still = !now.isEmpty() && now == main ? still + 1 : 0;
        main = now;
        return still >= 5;
      },
      5000));
  EXPECT_LE((Centre(box) - Centre(main)).manhattanLength(), 2)
      << "box " << ::testing::PrintToString(box) << ", main window " << ::testing::PrintToString(main);
}

}  // namespace
}  // namespace brinefall
