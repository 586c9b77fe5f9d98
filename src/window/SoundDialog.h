#pragma once
// The Sounds dialog: switches sound on and off and chooses the Standard or the Crazy set. A choice takes
// effect the moment it is clicked; the dialog keeps its state between showings, so it always shows the
// current choice.

#include <QDialog>

#include "core/Sound.h"

class QRadioButton;
class QPushButton;

namespace brinefall {

class TSoundDlg : public QDialog {
 public:
  explicit TSoundDlg(Sound& sound, QWidget* parent = nullptr);

  QRadioButton* SoundOnButton() const { return soundOn_; }
  QRadioButton* SoundOffButton() const { return soundOff_; }
  QRadioButton* CrazyButton() const { return crazy_; }
  QRadioButton* StandardButton() const { return standard_; }
  QPushButton* OKBtn() const { return ok_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void RadioGroup1Click();
  void RadioGroup2Click();

  Sound& sound_;
  QRadioButton* soundOn_ = nullptr;
  QRadioButton* soundOff_ = nullptr;
  QRadioButton* crazy_ = nullptr;
  QRadioButton* standard_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace brinefall
