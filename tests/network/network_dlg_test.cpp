// The Network Game window: every control reached by its access key and named for screen readers, hosting
// and joining asked for with the port and address typed, the reason an empty list is empty, and the code
// with its two answers.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "network/Discovery.h"
#include "network/FirstTurnDlg.h"
#include "network/NetworkDlg.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

class NetworkDlgTest : public ::testing::Test {
 protected:
  // Runs `steps` inside the window's own event loop, as the game opens it, then closes it.
  void Inside(std::function<void()> steps) {
    QTimer::singleShot(0, &dlg, [this, steps] {
      QApplication::setActiveWindow(&dlg);
      steps();
      dlg.reject();
    });
    dlg.ShowChoice();
    dlg.exec();
  }
  void Keys(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(target ? target : QApplication::focusWidget(), key, modifiers);
  }

  QDBusConnection nowhere =
      QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere"));
  GameBrowser browser{nowhere};
  testing::RecordingHelp help;
  TNetworkDlg dlg{browser, help};
};

TEST_F(NetworkDlgTest, HostingIsAskedByKeysWithThePortTyped) {
  QSignalSpy host(&dlg, &TNetworkDlg::HostAsked);
  Inside([&] {
    EXPECT_EQ(dlg.windowTitle(), "Network Game");
    Keys(&dlg, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dlg.HostPort());
    dlg.HostPort()->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "50123");
    // An access key presses its button as a click does, shown down for a moment first.
    Keys(nullptr, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.size() == 1; }));
  });
  ASSERT_EQ(host.size(), 1);
  EXPECT_EQ(host[0][0].value<quint16>(), 50123);
}

TEST_F(NetworkDlgTest, JoiningTakesATypedAddressAndSaysWhyTheListIsEmpty) {
  QSignalSpy join(&dlg, &TNetworkDlg::JoinAsked);
  Inside([&] {
    Keys(&dlg, Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(dlg.Tabs()->currentIndex(), 1);
    EXPECT_NE(dlg.FoundNote()->text().indexOf("message bus is not running"), -1)
        << dlg.FoundNote()->text().toStdString();
    EXPECT_NE(dlg.FoundNote()->text().indexOf("address below"), -1);
    // Connect with nothing typed says what is missing and asks nothing.
    Keys(nullptr, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.Status()->text().isEmpty(); }));
    EXPECT_EQ(QApplication::focusWidget(), dlg.JoinHost());
    QTest::keyClicks(dlg.JoinHost(), "fd42::1");
    Keys(nullptr, Qt::Key_R, Qt::AltModifier);
    dlg.JoinPort()->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "40000");
    Keys(nullptr, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return join.size() == 1; }));
  });
  ASSERT_EQ(join.size(), 1);
  EXPECT_EQ(join[0][0].toString(), "fd42::1");
  EXPECT_EQ(join[0][1].value<quint16>(), 40000);
}

TEST_F(NetworkDlgTest, TheCodeIsShownAndAnsweredByKeys) {
  QSignalSpy answers(&dlg, &TNetworkDlg::CodeAnswered);
  Inside([&] {
    dlg.ShowWaiting("Connecting...");
    EXPECT_EQ(dlg.Status()->text(), "Connecting...");
    dlg.ShowCode("407 918", "Bo");
    EXPECT_EQ(dlg.Code()->text(), "407 918");
    EXPECT_TRUE(dlg.Code()->isVisible());
    // An Enter held over from joining answers nothing.
    Keys(nullptr, Qt::Key_Return);
    EXPECT_EQ(answers.size(), 0);
    Keys(&dlg, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0][0].toBool());
    dlg.ShowCodeAnswered("Bo");
    EXPECT_FALSE(dlg.SameBtn()->isEnabled());
    EXPECT_NE(dlg.Status()->text().indexOf("Bo"), -1);
    Keys(&dlg, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }));
  });
  ASSERT_EQ(answers.size(), 2);
  EXPECT_FALSE(answers[1][0].toBool());
}

TEST_F(NetworkDlgTest, EveryControlIsNamedForScreenReaders) {
  int named = 0;
  Inside([&] {
    for (QWidget* page : {static_cast<QWidget*>(dlg.Tabs()), dlg.Code()->parentWidget()})
      for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->focusPolicy() || qobject_cast<QLabel*>(w) || w->parentWidget()->inherits("QAbstractSpinBox"))
          continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
        ++named;
      }
    Keys(&dlg, Qt::Key_F1);
  });
  EXPECT_EQ(help.topics, (std::vector<int>{13}));
  // The tabs, both ports, the list, the address, the three buttons and the two answers.
  EXPECT_GE(named, 9);
}

TEST(FirstTurnDlg, YesNoAndTheFairDrawWhichIsTheDefault) {
  testing::RecordingHelp help;
  TFirstTurnDlg dlg(help);
  // Its title trails off for the eye; a screen reader says it without the dots.
  EXPECT_EQ(dlg.windowTitle(), "About to Start Game...");
  EXPECT_EQ(dlg.accessibleName(), "About to Start Game");
  const std::pair<std::function<void()>, TFirstTurnDlg::Choice> cases[] = {
      {[] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, TFirstTurnDlg::Choice::Draw},
      {[&] {
         QTest::keyClick(&dlg, Qt::Key_Y, Qt::AltModifier);
         QTest::qWait(300);
       },
       TFirstTurnDlg::Choice::Mine},
      {[&] { dlg.NoBtn()->click(); }, TFirstTurnDlg::Choice::Theirs},
      {[&] { dlg.reject(); }, TFirstTurnDlg::Choice::Draw},
  };
  for (const auto& [answer, expected] : cases) {
    QTimer::singleShot(0, &dlg, [&dlg, answer = answer] {
      QApplication::setActiveWindow(&dlg);
      answer();
    });
    EXPECT_EQ(dlg.Ask("Bo"), expected);
  }
}

}  // namespace
}  // namespace brinefall
