// The help window: each topic opens at its own place in the game's help file, links inside the help
// move within it, and links that lead elsewhere are not followed.
#include "platform/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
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
    const double top = document->documentLayout()->blockBoundingRect(heading).top();
    const QScrollBar* bar = help.Browser()->verticalScrollBar();
    return std::abs(bar->value() - std::min<double>(top, bar->maximum()));
  }
  QString Anchor() const { return help.Browser()->source().fragment(); }

  testing::FakeMessageBoxes boxes;
  HelpWindow help{HelpFile(), boxes};
};

// Every topic the game asks for opens the help at the heading of that topic.
TEST_F(HelpWindowTest, EachTopicOpensAtItsPlace) {
  const std::pair<int, const char*> topics[] = {{1, "The main window and how to play"},
                                                {7, "Choosing and managing players"},
                                                {8, "Placing your ships"},
                                                {9, "The difficulty levels and the first shot"},
                                                {12, "High scores"},
                                                {13, "Playing a friend across the network"},
                                                {1, "The main window and how to play"},
                                                {3, "Brinefall Sea Help"}};
  for (const auto& [topic, heading] : topics) {
    SCOPED_TRACE(topic);
    help.ShowTopic(topic);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(Anchor(), HelpWindow::AnchorOfTopic(topic));
    EXPECT_LE(OffsetFromHeading(heading), 2.0);
  }
  EXPECT_TRUE(boxes.shown.empty());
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
// button has an access key of its own.
TEST_F(HelpWindowTest, TheKeyboardClosesItAndReachesEachButton) {
  const QList<QPushButton*> buttons = help.findChildren<QPushButton*>();
  for (QWidget* focus : {static_cast<QWidget*>(help.Browser()), static_cast<QWidget*>(buttons.front())}) {
    help.ShowTopic(1);
    QApplication::setActiveWindow(&help);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible()) << focus->metaObject()->className();
  }
  QSet<QChar> accessKeys;
  for (const QPushButton* button : buttons) {
    const QString text = button->text();
    const qsizetype amp = text.indexOf('&');
    ASSERT_GE(amp, 0) << text.toStdString();
    EXPECT_FALSE(accessKeys.contains(text[amp + 1].toLower())) << text.toStdString();
    accessKeys.insert(text[amp + 1].toLower());
  }
  EXPECT_EQ(accessKeys.size(), 3);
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
