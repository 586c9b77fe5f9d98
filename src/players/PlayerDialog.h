#pragma once
// The Players dialog: lists the roster under "New Player" and lets the user pick an existing player,
// start a new one (the name dialog, then the country window) or remove one. Choosing an existing player
// loads the record and opens the country window for the opponent's country only. The face beside the
// list smiles and winks each time the New Game command opens the dialog. The dialog opens with the list
// focused on the current player (or the first one), so the arrow keys choose at once. Another copy of
// the game may change the roster while the list is shown: OK and Remove act on the record the row
// showed, found again by its content, and tell the player when it is gone.

#include <QDialog>
#include <filesystem>
#include <functional>

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Wording.h"
#include "players/Roster.h"

class QListWidget;
class QPushButton;

namespace brinefall {

class TAnimated;

class TPlayerDialog : public QDialog {
  Q_OBJECT

 public:
  // `askName` runs the name dialog and answers whether it ended with OK; `showCountryForm` runs the
  // country window. Players.txt lives in `workingFolder`.
  TPlayerDialog(Players& players, MessageBoxes& boxes, const Translator& words, HelpViewer& help,
                std::filesystem::path workingFolder, std::function<bool()> askName,
                std::function<void()> showCountryForm, QWidget* mainWindow);

  // What the New Game command does just before it shows the dialog: the face's animation from frame 0.
  void StartSmileAndWink();

  QListWidget* NameListBox() const { return nameListBox_; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* RemovePlayerBtn() const { return removePlayerBtn_; }
  QPushButton* HelpBtn() const { return helpBtn_; }
  QPushButton* CancelBtn() const { return cancelBtn_; }
  TAnimated* SmileAndWink() const { return smileAndWink_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillPlayerList();
  // The current player's row, else the first player's; row 0 for an empty roster.
  int StartRow() const;
  // Fills the list again and selects "New Player", as after a removal.
  void ShowRosterAfresh();
  // The selected row's record was changed or removed by another copy: says so and shows the roster anew.
  void TellPlayerGone();
  void NameListBoxClick();
  void NameListBoxDblClick();
  void OKBtnClick();
  // The choice of the selected row. Only the OK button always ends the dialog; a double click ends it
  // where the choice goes on to another window.
  void Choose(bool byOKButton);
  void RemovePlayerBtnClick();
  void HelpBtnClick();

  Players& players_;
  MessageBoxes& boxes_;
  const Translator& words_;
  HelpViewer& help_;
  std::filesystem::path workingFolder_;
  std::function<bool()> askName_;
  std::function<void()> showCountryForm_;
  QWidget* mainWindow_;
  std::vector<PlayerProfile> shown_;  // the roster as the list shows it, row k = record k - 1

  QListWidget* nameListBox_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* removePlayerBtn_ = nullptr;
  QPushButton* helpBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  TAnimated* smileAndWink_ = nullptr;
};

}  // namespace brinefall
