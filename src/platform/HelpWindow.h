#pragma once
// The game's help window: the help file of the game shown in a text browser, opened at the place of
// the topic that a window asks for, with the list of its topics beside it. The list, Ctrl+Down and
// Ctrl+Up in the page and the Keys button move from topic to topic, so that a player who listens to
// the help rather than reads it never has to hear it from the top. Links inside the help move within
// it; links that lead out of the help folder (the web, other files) are not followed.

#include <QString>
#include <QUrl>
#include <QWidget>
#include <filesystem>

#include "core/Desktop.h"

class QListWidget;
class QTextBrowser;

namespace brinefall {

class Announcer;

class HelpWindow : public QWidget, public HelpViewer {
 public:
  // `placeOver` is the window the help opens centred on; `news` tells a screen reader the topic that a
  // button shows while the keys stay in the page.
  HelpWindow(std::filesystem::path helpFile, MessageBoxes& boxes, const QWidget* placeOver = nullptr,
             Announcer* news = nullptr);

  // Topics 1 main window, 7 players, 8 ship placement, 9 start of game, 12 high scores, 13 network game,
  // kHelpKeysTopic the keys; any other number opens the contents.
  void ShowTopic(int context) override;
  static QString AnchorOfTopic(int context);

  QTextBrowser* Browser() const { return browser_; }
  QListWidget* Topics() const { return topics_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowLink(const QUrl& link);
  bool InsideHelp(const QUrl& url) const;
  QUrl HelpUrl(const QString& anchor) const;
  // Fills the list of topics from the headings of the page shown, in the player's language.
  void ListTopics();
  // Shows the topic of `anchor` with the page's caret at its heading, where a screen reader starts
  // reading.
  void MarkTopic(const QString& anchor);
  // Marks the topic of the list's `row` as the one shown: in bold, and the page named by it.
  void MarkRow(int row);
  // The list's row of the topic the page's caret is in.
  int TopicAtCaret() const;
  void MoveByTopics(int steps);
  // Gives the page the keys at the topic shown, told to a screen reader even if the page had them.
  void ReadTopic();

  std::filesystem::path helpFile_;
  MessageBoxes& boxes_;
  const QWidget* placeOver_;
  Announcer* news_;
  QTextBrowser* browser_;
  QListWidget* topics_;
  int shownTopic_ = -1;
  bool reported_ = false;
  bool placed_ = false;
};

}  // namespace brinefall
