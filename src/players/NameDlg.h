#pragma once
// The name dialog: asks a new player's name, at most 20 characters, with no control characters (they
// would split the roster's one-field-per-line records). OK with an empty name beeps and stays open;
// otherwise the name is kept exactly as typed as NewPlayerName (the country window makes it the current
// player once the record is saved) and the dialog closes with OK. Cancel leaves it as it was.

#include <QDialog>

#include "core/Desktop.h"
#include "core/GameState.h"

class QLineEdit;
class QPushButton;

namespace brinefall {

inline constexpr int kMaxNameLength = 20;

class TNameDlg : public QDialog {
  Q_OBJECT

 public:
  TNameDlg(Players& players, SystemBeep& beep, QWidget* mainWindow);

  QLineEdit* NameEdit() const { return nameEdit_; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* CancelBtn() const { return cancelBtn_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OKBtnClick();

  Players& players_;
  SystemBeep& beep_;
  QWidget* mainWindow_;
  QLineEdit* nameEdit_ = nullptr;
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
};

}  // namespace brinefall
