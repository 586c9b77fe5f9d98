// The help window: each topic opens at its own place in the game's help file, links inside the help
// move within it, and links that lead elsewhere are not followed.
#include "platform/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Announcer.h"
#include "support/Fakes.h"

namespace brinefall {
namespace {

// The copy the build puts beside the game, in its data folder.
std::filesystem::path HelpFile() {
  return std::filesystem::path(std::getenv("BRINEFALL_DATA_DIR")) / "help" / "brinefall.html";
}

class HelpWindowTest : public ::testing::Test {
 protected:
  // How far the top of the browser's view stands from where the heading `text` would sit at the top.
  double OffsetFromHeading(const QString& text) {
    QApplication::processEvents();
    QTextDocument* document = help.Browser()->document();
    QTextBlock heading = document->begin();
    while (heading.isValid() && !(heading.blockFormat().headingLevel() > 0 && heading.text() == text)) {
      heading = heading.next();
    }
    if (!heading.isValid()) return 1e9;
    // The page's first heading is shown with the margin above it, at the very top.
    const double top =
        heading.previous().isValid() ? document->documentLayout()->blockBoundingRect(heading).top() : 0.0;
    const QScrollBar* bar = help.Browser()->verticalScrollBar();
    return std::abs(bar->value() - std::min<double>(top, bar->maximum()));
  }
  QString Anchor() const { return help.Browser()->source().fragment(); }
  // The topic shown, as the list marks it.
  QString MarkedTopic() const {
    for (int row = 0; row < help.Topics()->count(); ++row) {
      if (help.Topics()->item(row)->font().bold()) return help.Topics()->item(row)->text();
    }
    return {};
  }
  QString CaretLine() const { return help.Browser()->textCursor().block().text(); }
  void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, key, modifiers);
    QApplication::processEvents();
  }

  testing::FakeMessageBoxes boxes;
  Announcer news;
  HelpWindow help{HelpFile(), boxes, nullptr, &news};
};

// Every topic the game asks for opens the help at the heading of that topic, marked in the list of topics
// and with the caret on it, where a screen reader starts to read; the contents open at the very top.
TEST_F(HelpWindowTest, EachTopicOpensAtItsPlace) {
  const std::pair<int, const char*> topics[] = {{1, "The main window and how to play"},
                                                {7, "Choosing and managing players"},
                                                {8, "Placing your ships"},
                                                {9, "The difficulty levels and the first shot"},
                                                {12, "High scores"},
                                                {13, "Playing a friend across the network"},
                                                {kHelpKeysTopic, "Playing from the keyboard"},
                                                {1, "The main window and how to play"},
                                                {kHelpContentsTopic, "Brinefall Sea Help"},
                                                {13, "Playing a friend across the network"},
                                                {3, "Brinefall Sea Help"}};
  for (const auto& [topic, heading] : topics) {
    SCOPED_TRACE(topic);
    help.ShowTopic(topic);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(Anchor(), HelpWindow::AnchorOfTopic(topic));
    EXPECT_LE(OffsetFromHeading(heading), 2.0);
    EXPECT_EQ(MarkedTopic().toStdString(), heading);
    EXPECT_EQ(CaretLine().toStdString(), heading);
    EXPECT_EQ(QApplication::focusWidget(), help.Browser());
  }
  EXPECT_TRUE(boxes.shown.empty());
}

constexpr const char* kHeadings[] = {"Brinefall Sea Help",
                                     "The main window and how to play",
                                     "Choosing and managing players",
                                     "Placing your ships",
                                     "The difficulty levels and the first shot",
                                     "High scores",
                                     "Playing a friend across the network",
                                     "Playing from the keyboard"};

// The list of topics holds the title and each chapter of the page; the keys reach it in one step, Down
// and Up show each topic in turn, and Enter goes on to read the topic shown.
TEST_F(HelpWindowTest, TheListOfTopicsLeadsToEachChapter) {
  help.ShowTopic(12);
  QApplication::setActiveWindow(&help);
  QStringList listed;
  for (int row = 0; row < help.Topics()->count(); ++row) listed << help.Topics()->item(row)->text();
  EXPECT_EQ(listed, QStringList(std::begin(kHeadings), std::end(kHeadings)));
  // The list comes to the topic shown.
  Press(help.Browser(), Qt::Key_T, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), help.Topics());
  EXPECT_EQ(help.Topics()->currentItem()->text().toStdString(), "High scores");
  for (const auto& [key, heading] : {std::pair{Qt::Key_Down, 6},
                                     {Qt::Key_Down, 7},
                                     {Qt::Key_Down, 7},
                                     {Qt::Key_Home, 0},
                                     {Qt::Key_Down, 1},
                                     {Qt::Key_Up, 0}}) {
    SCOPED_TRACE(kHeadings[heading]);
    Press(help.Topics(), key);
    EXPECT_EQ(MarkedTopic().toStdString(), kHeadings[heading]);
    EXPECT_LE(OffsetFromHeading(kHeadings[heading]), 2.0);
  }
  Press(help.Topics(), Qt::Key_Down);
  Press(help.Topics(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), help.Browser());
  EXPECT_EQ(CaretLine().toStdString(), kHeadings[1]);
}

// In the page, Ctrl+Down and Ctrl+Up go to the next and the previous topic from where the caret stands,
// as a screen reader moves by headings, and stop at the first and the last; Alt+K is the keys chapter,
// and Alt+B goes back.
TEST_F(HelpWindowTest, TheKeysMoveByTopicsFromTheCaret) {
  struct Case {
    int topic;      // opened at
    int linesDown;  // then the caret moved down so many lines
    Qt::Key key;    // then this, with Ctrl (or Alt for K)
    int heading;    // the topic shown after it
  };
  const Case cases[] = {{1, 0, Qt::Key_Down, 2},
                        {1, 3, Qt::Key_Down, 2},
                        {1, 0, Qt::Key_Up, 0},
                        {1, 3, Qt::Key_Up, 1},
                        {kHelpContentsTopic, 0, Qt::Key_Up, 0},
                        {kHelpKeysTopic, 0, Qt::Key_Down, 7},
                        {kHelpKeysTopic, 0, Qt::Key_Up, 6},
                        {7, 0, Qt::Key_K, 7},
                        {kHelpKeysTopic, 2, Qt::Key_K, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "topic " << c.topic << ", " << c.linesDown << " lines down, key " << c.key);
    help.ShowTopic(c.topic);
    QApplication::setActiveWindow(&help);
    QApplication::processEvents();
    const int told = news.NewsCount();
    for (int line = 0; line < c.linesDown; ++line) Press(help.Browser(), Qt::Key_Down);
    if (c.linesDown > 0) {
      ASSERT_NE(CaretLine().toStdString(), kHeadings[c.heading]);
    }
    Press(help.Browser(), c.key, c.key == Qt::Key_K ? Qt::AltModifier : Qt::ControlModifier);
    // An access key presses its button a moment later, as a click would show it pressed.
    if (c.key == Qt::Key_K) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return CaretLine() == kHeadings[c.heading]; }));
      QApplication::processEvents();
    }
    // A screen reader says the line a key of its own brings the caret to, but not where a button takes it.
    if (c.key == Qt::Key_K) {
      EXPECT_EQ(news.NewsCount(), told + 1);
      EXPECT_EQ(news.LastNews().toStdString(), kHeadings[c.heading]);
    } else {
      EXPECT_EQ(news.NewsCount(), told);
    }
    EXPECT_EQ(MarkedTopic().toStdString(), kHeadings[c.heading]);
    EXPECT_EQ(CaretLine().toStdString(), kHeadings[c.heading]);
    EXPECT_LE(OffsetFromHeading(kHeadings[c.heading]), 2.0);
    EXPECT_EQ(QApplication::focusWidget(), help.Browser());
  }
  // Alt+B goes back to the topic shown before, with the caret on its heading.
  help.ShowTopic(12);
  Press(help.Browser(), Qt::Key_Down, Qt::ControlModifier);
  Press(help.Browser(), Qt::Key_B, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return CaretLine() == "High scores"; }));
  EXPECT_EQ(MarkedTopic().toStdString(), "High scores");
}

// Reading on from one topic into the next makes that one the topic shown, where the list of topics then
// comes.
TEST_F(HelpWindowTest, TheTopicReadIsTheTopicShown) {
  help.ShowTopic(12);
  QApplication::setActiveWindow(&help);
  for (int line = 0; line < 200 && CaretLine() != kHeadings[6]; ++line) {
    EXPECT_EQ(MarkedTopic().toStdString(), kHeadings[5]);
    Press(help.Browser(), Qt::Key_Down);
  }
  EXPECT_EQ(MarkedTopic().toStdString(), kHeadings[6]);
  Press(help.Browser(), Qt::Key_Up);
  EXPECT_EQ(MarkedTopic().toStdString(), kHeadings[5]);
  Press(help.Browser(), Qt::Key_Down);
  Press(help.Browser(), Qt::Key_Down);
  Press(help.Browser(), Qt::Key_T, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), help.Topics());
  EXPECT_EQ(help.Topics()->currentItem()->text().toStdString(), kHeadings[6]);
}

// A link to another place of the help moves there; links to the web or to files outside the help
// folder leave the window where it was.
TEST_F(HelpWindowTest, OnlyLinksInsideTheHelpAreFollowed) {
  help.ShowTopic(1);
  emit help.Browser()->anchorClicked(QUrl("#scores"));
  EXPECT_EQ(Anchor(), "scores");
  EXPECT_LE(OffsetFromHeading("High scores"), 2.0);
  const QUrl before = help.Browser()->source();
  for (const char* link :
       {"https://example.org/", "file:///etc/passwd", "../../CMakeLists.txt", "mailto:someone@example.org"}) {
    SCOPED_TRACE(link);
    emit help.Browser()->anchorClicked(QUrl(link));
    EXPECT_EQ(help.Browser()->source(), before);
  }
  help.Browser()->backward();
  EXPECT_EQ(Anchor(), "main");
}

// A missing help file is reported once and opens no window.
// The keyboard reaches every command: Escape closes the window from the page or from a button, and each
// button and the list of topics has an access key of its own.
TEST_F(HelpWindowTest, TheKeyboardClosesItAndReachesEachButton) {
  const QList<QPushButton*> buttons = help.findChildren<QPushButton*>();
  for (QWidget* focus : {static_cast<QWidget*>(help.Browser()), static_cast<QWidget*>(buttons.front())}) {
    help.ShowTopic(1);
    QApplication::setActiveWindow(&help);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible()) << focus->metaObject()->className();
  }
  QStringList texts{help.findChild<QLabel*>()->text()};
  for (const QPushButton* button : buttons) texts << button->text();
  QSet<QChar> accessKeys;
  for (const QString& text : texts) {
    const qsizetype amp = text.indexOf('&');
    ASSERT_GE(amp, 0) << text.toStdString();
    EXPECT_FALSE(accessKeys.contains(text[amp + 1].toLower())) << text.toStdString();
    accessKeys.insert(text[amp + 1].toLower());
  }
  EXPECT_EQ(accessKeys.size(), 5);
}

// A help file that cannot be opened is reported once, saying what stands in its place; a FIFO is not
// taken for a missing file, nor waited on.
TEST(HelpWindowMissing, IsReportedOnceWithItsReason) {
  QTemporaryDir folder;
  const std::string fifo = folder.filePath("fifo.html").toStdString();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"/nonexistent/help/brinefall.html", "the file does not exist"},
      {folder.path().toStdString(), "it is a folder, not a file"},
      {fifo, "it is not a regular file"},
  };
  for (const auto& [file, reason] : cases) {
    testing::FakeMessageBoxes boxes;
    HelpWindow help{file, boxes};
    help.ShowTopic(1);
    help.ShowTopic(7);
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(boxes.shown,
              (std::vector<std::string>{"error: Cannot open the help file " + file + ": " + reason + "."}));
  }
}

}  // namespace
}  // namespace brinefall
