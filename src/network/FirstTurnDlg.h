#pragma once
// The start-of-game question of a network game, asked of the hosting player once the fleet is placed:
// who fires first, this player, the other one, or a fair draw that neither copy can steer. There is no
// level to choose against a friend. The joining player is not asked; the host's choice is told them.

#include <QDialog>

#include "core/Desktop.h"

class QLabel;
class QPushButton;

namespace brinefall {

class TFirstTurnDlg : public QDialog {
  Q_OBJECT

 public:
  enum class Choice { Mine, Theirs, Draw };

  TFirstTurnDlg(HelpViewer& help, QWidget* parent = nullptr);

  // Asks, naming the other player; closing through the close box leaves it to the draw.
  Choice Ask(const QString& peerName);

  QLabel* Question() const { return question_; }
  QPushButton* YesBtn() const { return yesBtn_; }
  QPushButton* NoBtn() const { return noBtn_; }
  QPushButton* DrawBtn() const { return drawBtn_; }
  QPushButton* HelpBtn() const { return helpBtn_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  HelpViewer& help_;
  Choice choice_ = Choice::Draw;
  QLabel* question_ = nullptr;
  QLabel* note_ = nullptr;
  QPushButton* yesBtn_ = nullptr;
  QPushButton* noBtn_ = nullptr;
  QPushButton* drawBtn_ = nullptr;
  QPushButton* helpBtn_ = nullptr;
};

}  // namespace brinefall
