#pragma once
// The high score window ("High Scores"): the ten best wins from highscr.txt, read again at every
// opening, with the place numbers and three coloured columns (score, name, country), and a button that
// erases the table after a confirmation. The profile sound plays while it is open, whatever the sound
// switch says.

#include <QDialog>
#include <filesystem>

#include "core/Desktop.h"
#include "core/Sound.h"
#include "core/Wording.h"
#include "players/RecordFile.h"

class QPushButton;

namespace brinefall {

class ScoreColumn;
class ScoreRows;

class THighScoreForm : public QDialog {
  Q_OBJECT

 public:
  THighScoreForm(MessageBoxes& boxes, const Translator& words, HelpViewer& help, Sound& sound,
                 std::filesystem::path workingFolder, QWidget* mainWindow);

  ScoreColumn* MemoScore() const { return memoScore_; }
  ScoreColumn* MemoName() const { return memoName_; }
  ScoreColumn* MemoCountry() const { return memoCountry_; }
  QPushButton* OkBtn() const { return okBtn_; }
  QPushButton* EraseBtn() const { return eraseBtn_; }
  QPushButton* HelpBtn() const { return helpBtn_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void FormActivate();
  void EraseBtnClick();
  void BitBtn2Click();
  void ShowRows(const std::vector<Record>& rows);

  MessageBoxes& boxes_;
  const Translator& words_;
  HelpViewer& help_;
  Sound& sound_;
  std::filesystem::path workingFolder_;
  QWidget* mainWindow_;
  ScoreColumn* memoScore_ = nullptr;
  ScoreColumn* memoName_ = nullptr;
  ScoreColumn* memoCountry_ = nullptr;
  ScoreRows* rows_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* eraseBtn_ = nullptr;
  QPushButton* helpBtn_ = nullptr;
};

}  // namespace brinefall
