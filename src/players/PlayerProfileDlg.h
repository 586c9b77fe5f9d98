#pragma once
// The player profile dialog: the current player's name, country, rank and flag beside a face that
// winks when the dialog is closed with OK. The profile sound plays while it is open, whatever the sound
// switch says.

#include <QDialog>

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Sound.h"
#include "core/Wording.h"

class QLabel;
class QPushButton;

namespace brinefall {

class TAnimated;

class TPlayerProfileDlg : public QDialog {
  Q_OBJECT

 public:
  TPlayerProfileDlg(const Players& players, const Translator& words, Sound& sound, Clock& clock,
                    QWidget* mainWindow);

  QLabel* NameLabel() const { return name_; }
  QLabel* CountryLabel() const { return country_; }
  QLabel* RankLabel() const { return rank_; }
  QPushButton* OKBtn() const { return okBtn_; }
  TAnimated* ProfileWink() const { return profileWink_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void done(int result) override;

 private:
  void ProfileActivate();
  void OKBtnClick();
  void Wink();
  void CentreLabel(QLabel* label, const std::string& text, int centreX);

  const Players& players_;
  const Translator& words_;
  Sound& sound_;
  Clock& clock_;
  QWidget* mainWindow_;
  QLabel* name_ = nullptr;
  QLabel* country_ = nullptr;
  QLabel* rank_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  TAnimated* profileWink_ = nullptr;
};

}  // namespace brinefall
