#pragma once
// The country window ("Countries"): a world map over the main window with the twelve countries' flags,
// drawn one by one, and a button under each. A new player first picks the country to defend (which
// adds the player to the roster and, once saved, makes NewPlayerName the current player); then the opponent's
// country is picked, which also names the opponent, and the window closes into ship placement.

#include <QDialog>
#include <QImage>
#include <array>
#include <filesystem>
#include <functional>

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Wording.h"
#include "platform/Pictures.h"
#include "players/Countries.h"

class QPushButton;

namespace brinefall {

class Announcer;

class TFlagForm : public QDialog {
  Q_OBJECT

 public:
  // The map comes from the data folder through `pictures` (a missing map is reported now, and the window
  // shows grey); Players.txt and badguys.txt live in `workingFolder`. `showShipPlacement` runs when the
  // window closes with an opponent's country chosen.
  // The chosen country is told to a screen reader through `news`.
  TFlagForm(Players& players, MessageBoxes& boxes, const Translator& words, Clock& clock,
            PictureLoader& pictures, Announcer& news, std::filesystem::path workingFolder,
            std::function<void()> showShipPlacement, QWidget* mainWindow);

  QPushButton* CountryButton(int country) const { return buttons_[country]; }
  bool FlagsShown() const { return flagsShown_; }
  // How many flags stand on the map so far in this showing.
  int FlagsDrawn() const { return flagsDrawn_; }

  // A picked country, as its button does.
  void ButtonChosen(int country);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void FitOuterSize();
  void FormActivate();

  Players& players_;
  MessageBoxes& boxes_;
  const Translator& words_;
  Clock& clock_;
  Announcer& news_;
  std::filesystem::path workingFolder_;
  std::function<void()> showShipPlacement_;
  QWidget* mainWindow_;
  QImage worldPicture_;
  std::array<QPushButton*, kCountryCount> buttons_{};
  bool flagsShown_ = false;
  int flagsDrawn_ = 0;
  bool activationPending_ = false;
};

}  // namespace brinefall
