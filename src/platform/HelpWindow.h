#pragma once
// The game's help window: the help file of the game shown in a text browser, opened at the place of
// the topic that a window asks for. Links inside the help move within it; links that lead out of the
// help folder (the web, other files) are not followed.

#include <QString>
#include <QUrl>
#include <QWidget>
#include <filesystem>

#include "core/Desktop.h"

class QTextBrowser;

namespace brinefall {

class HelpWindow : public QWidget, public HelpViewer {
 public:
  HelpWindow(std::filesystem::path helpFile, MessageBoxes& boxes, QWidget* parent = nullptr);

  // Topics 1 main window, 7 players, 8 ship placement, 9 start of game, 12 high scores, 13 network game;
  // any other number opens the contents.
  void ShowTopic(int context) override;
  static QString AnchorOfTopic(int context);

  QTextBrowser* Browser() const { return browser_; }

 private:
  void FollowLink(const QUrl& link);
  bool InsideHelp(const QUrl& url) const;
  QUrl HelpUrl(const QString& anchor) const;

  std::filesystem::path helpFile_;
  MessageBoxes& boxes_;
  QTextBrowser* browser_;
  bool reported_ = false;
};

}  // namespace brinefall
