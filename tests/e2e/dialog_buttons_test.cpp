// The buttons every window shares: one OK button, with the same picture and caption in every dialog, and
// F1, which opens the help at the topic of the window that has it, as that window's Help button does.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "e2e/GameDriver.h"
#include "platform/DialogParts.h"

namespace brinefall {
namespace {

using testing::GameDriver;

QImage Picture(const QIcon& icon) {
  return icon.pixmap(16, 16).toImage();
}

// Every dialog's OK button shows the OK picture beside "&OK", the Technical Notes and the About box too.
TEST(DialogButtons, EveryOkButtonLooksAlike) {
  GameDriver d;
  d.SetAnswering(GameDriver::Answering::None);
  d.Start();
  Game& g = d.G();
  const QImage okPicture = Picture(StandardIcon(QStyle::SP_DialogOkButton));
  ASSERT_FALSE(okPicture.isNull());
  const std::pair<const char*, QPushButton*> buttons[] = {
      {"Technical Notes", g.TechNoteDlg->findChild<QPushButton*>("OKBtn")},
      {"About", g.AboutBox->findChild<QPushButton*>("BitBtn1")},
      {"Sounds", g.SoundDlg->OKBtn()},
      {"Players", g.PlayerDialog->OKBtn()},
      {"Name", g.NameDlg->OKBtn()},
      {"Player Profile", g.ProfileDlg->OKBtn()},
      {"High Scores", g.HighScoreForm->OkBtn()},
      {"Ship Placement", g.ShipPlaceDlg->OKBtn()}};
  for (const auto& [dialog, button] : buttons) {
    ASSERT_NE(button, nullptr) << dialog;
    EXPECT_EQ(button->text().toStdString(), "&OK") << dialog;
    EXPECT_EQ(Picture(button->icon()), okPicture) << dialog;
  }
}

// F1 in the main window and in each dialog with a Help button opens the help at that window's topic.
TEST(DialogButtons, F1OpensTheTopicOfItsWindow) {
  GameDriver d;
  d.SetAnswering(GameDriver::Answering::None);
  d.Start();
  Game& g = d.G();
  const std::pair<QWidget*, int> windows[] = {{&g.Window, 1},          {&*g.PlayerDialog, 7},
                                              {&*g.ShipPlaceDlg, 8},   {&*g.DifficultyDlg, 9},
                                              {&*g.HighScoreForm, 12}, {&g.Window, 1}};
  for (const auto& [window, topic] : windows) {
    g.Help->hide();
    g.Help->Browser()->setSource(QUrl());
    if (window != &g.Window) window->show();
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_TRUE(g.Help->isVisible()) << topic;
    EXPECT_EQ(g.Help->Browser()->source().fragment(), HelpWindow::AnchorOfTopic(topic)) << topic;
    if (window != &g.Window) window->hide();
  }
}

// The Help menu opens the help at the top, on the list of topics, for Contents, and at the keys chapter
// for Keys, whatever the help showed before; the Help button keeps the main window's topic.
TEST(DialogButtons, TheHelpMenuOpensTheContentsAtTheTopAndTheKeysInOneStep) {
  GameDriver d;
  d.SetAnswering(GameDriver::Answering::None);
  d.Start();
  Game& g = d.G();
  g.Window.show();
  const auto trigger = [&g](const char* name) {
    return [&g, name] {
      auto* action = g.Window.findChild<QAction*>(name);
      ASSERT_NE(action, nullptr) << name;
      action->trigger();
    };
  };
  const auto click = [&g] { g.Window.Button("HelpBtn")->click(); };
  const struct {
    const char* command;
    std::function<void()> open;
    const char* anchor;
  } commands[] = {{"Help > Contents", trigger("Contents1"), "contents"},
                  {"Help button", click, "main"},
                  {"Help > Keys", trigger("Keys1"), "keys"},
                  {"Help > Contents", trigger("Contents1"), "contents"}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command.command);
    g.Help->close();
    command.open();
    QApplication::processEvents();
    ASSERT_TRUE(g.Help->isVisible());
    EXPECT_EQ(g.Help->Browser()->source().fragment().toStdString(), command.anchor);
    if (command.anchor == std::string("contents")) {
      EXPECT_EQ(g.Help->Browser()->verticalScrollBar()->value(), 0);
    } else {
      EXPECT_GT(g.Help->Browser()->verticalScrollBar()->value(), 0);
    }
  }
}

}  // namespace
}  // namespace brinefall
