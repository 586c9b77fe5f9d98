// The title bar of every window and box as a window system shows it: the title is the window's own
// caption and nothing more, and each window asks for exactly the title-bar buttons its border has, none
// of them resizable.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <functional>

#include "e2e/GameDriver.h"
#include "platform/QtDesktop.h"

namespace brinefall {
namespace {

using testing::GameDriver;

bool OnX11() {
  return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// The title that the X server holds for the window: what a window manager puts in its title bar.
std::string NativeTitle(QWidget& window) {
  const WId id = window.winId();  // creates the native window without showing it
  QCoreApplication::processEvents();
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(id)});
  if (!xdotool.waitForFinished(10000)) return "(xdotool did not answer)";
  return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed().toStdString();
}

// Runs `ask`, which opens a message box, and hands the box to `look` before closing it.
void WithMessageBox(const std::function<void()>& ask, const std::function<void(QMessageBox&)>& look) {
  bool looked = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || looked) return;
    looked = true;
    look(*box);
    box->close();
  });
  poll.start();
  ask();
  EXPECT_TRUE(looked);
}

struct Frame {
  const char* caption;
  QWidget* window;
  bool minimiseBox, closeBox;
};

std::vector<Frame> Frames(Game& g) {
  return {{"Brinefall Sea", &g.Window, true, true},
          {"High Scores", &*g.HighScoreForm, false, true},
          {"Player Profile", &*g.ProfileDlg, false, true},
          {"Countries", &g.FlagForm, false, true},
          {"Name", &*g.NameDlg, false, false},
          {"Players", &*g.PlayerDialog, false, false},
          {"About", &*g.AboutBox, false, true},
          {"Sounds", &*g.SoundDlg, false, true},
          {"About to Start Game...", &*g.DifficultyDlg, false, true},
          {"Ship Placement", &*g.ShipPlaceDlg, false, true},
          {"", &*g.TechNoteDlg, false, true}};  // its caption is the ship's, set as it opens
}

const char* const kBoxTitles[] = {"Information", "Error", "Confirm", "Warning", "Information"};

void AskEveryBox(QtMessageBoxes& boxes, const std::function<void(QMessageBox&)>& look) {
  const std::function<void()> asks[] = {
      [&] { boxes.Information("Players.txt was created."); }, [&] { boxes.Error("File not found."); },
      [&] { boxes.Confirm("Are you sure you want to quit?"); },
      [&] { boxes.WarningOkCancel("Not all ships have been placed!"); },
      [&] { boxes.InformationAt("Your opponent's ships are in green.", 9, 9); }};
  for (const auto& ask : asks) WithMessageBox(ask, look);
}

// Each window's and each box's native title is its caption alone, with no program name appended.
TEST(WindowFrames, NativeTitlesAreTheCaptionsAlone) {
  if (!OnX11()) GTEST_SKIP() << "needs an X display";
  NameApplication();
  GameDriver d;
  d.SetAnswering(GameDriver::Answering::None);
  d.Start();
  Game& g = d.G();
  for (const Frame& frame : Frames(g)) {
    if (!*frame.caption) continue;
    EXPECT_EQ(frame.window->windowTitle().toStdString(), frame.caption);
    EXPECT_EQ(NativeTitle(*frame.window), frame.caption);
  }
  EXPECT_EQ(NativeTitle(*g.Help), "Brinefall Sea Help");
  QtMessageBoxes boxes([&g] { return &g.Window; });
  int box = 0;
  AskEveryBox(boxes, [&](QMessageBox& shown) { EXPECT_EQ(NativeTitle(shown), kBoxTitles[box++]); });
  EXPECT_EQ(box, 5);
}

// The main window has a minimise box and no maximise box; the dialogs a close box or no button at all,
// and the message boxes only a close box. None of them can be resized.
TEST(WindowFrames, TitleBarButtonsFollowTheBorders) {
  GameDriver d;
  d.SetAnswering(GameDriver::Answering::None);
  d.Start();
  for (const Frame& frame : Frames(d.G())) {
    const Qt::WindowFlags flags = frame.window->windowFlags();
    const QString name = frame.window->metaObject()->className();
    EXPECT_TRUE(flags & Qt::WindowTitleHint) << name.toStdString();
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), frame.minimiseBox) << name.toStdString();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << name.toStdString();
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), frame.closeBox) << name.toStdString();
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint) << name.toStdString();
    // Without this hint a window system adds the buttons it thinks a dialog should have.
    if (frame.window != &d.G().Window) {
      EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << name.toStdString();
    }
    EXPECT_EQ(frame.window->minimumSize(), frame.window->maximumSize()) << name.toStdString();
  }
  QtMessageBoxes boxes([&d] { return &d.G().Window; });
  AskEveryBox(boxes, [](QMessageBox& shown) {
    const Qt::WindowFlags flags = shown.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(shown.minimumSize(), shown.maximumSize()) << shown.text().toStdString();
  });
}

}  // namespace
}  // namespace brinefall
