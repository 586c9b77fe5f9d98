#pragma once
// The start-of-game dialog: before every game it asks how hard the computer shall play and whether the
// human fires first. One object serves every game, so the chosen level and its radio button carry over
// from game to game; closing it through the close box changes nothing.

#include <QDialog>
#include <array>

#include "core/Desktop.h"
#include "core/GameState.h"

class QRadioButton;
class QPushButton;

namespace brinefall {

// Easy, Intermediate, Difficult, Most Difficult, Expert and the level that learns the player's habits.
inline constexpr int kDifficultyLevels = 6;

class TDifficultyDlg : public QDialog {
  Q_OBJECT

 public:
  // `difficultyLevel` is the computer's level (1..6); it becomes 2 here, matching the button selected.
  TDifficultyDlg(BattleState& state, int& difficultyLevel, HelpViewer& help, QWidget* parent = nullptr);

  QRadioButton* RadioButton(int level) const { return radioButtons_[level - 1]; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* CancelBtn() const { return cancelBtn_; }
  QPushButton* HelpBtn() const { return helpBtn_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OKBtnClick();
  void CancelBtnClick();
  void HelpBtnClick();

  BattleState& state_;
  int& difficultyLevel_;
  HelpViewer& help_;
  std::array<QRadioButton*, kDifficultyLevels> radioButtons_{};
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  QPushButton* helpBtn_ = nullptr;
};

}  // namespace brinefall
