#pragma once
// The technical notes dialog: for one ship kind, a clip of the ship, its nine lines of particulars, the
// player's flag and a DAMAGE gauge that fills up to the damage the human's ship of that kind has taken
// in this game. With sound on the gauge counts up with a beep per step and the clip plays; when it has
// played to its end, the lines flash one after another until OK. With sound off the clip shows one
// still frame and the lines flash at once. The sea sound is closed while the notes are open.

#include <QDialog>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Sound.h"
#include "core/Wording.h"
#include "reference/ShipNotes.h"

class QLabel;
class QPushButton;

namespace brinefall {

class ClipPlayer;
class PieGauge;

struct TechNoteServices {
  const ShipTable& ships;  // the human's fleet: its hits in this game
  const Players& players;  // the human's flag
  Sound& sound;
  Clock& clock;
  SystemBeep& beep;
  MessageBoxes& boxes;
  const Translator& words;
  std::filesystem::path dataFolder;
  // True once the program is closing: the waits and the flashing then end at once.
  std::function<bool()> programClosing = [] { return false; };
};

class TTechNoteDlg : public QDialog {
 public:
  // `mainWindow` gives the corner the dialog opens at.
  TTechNoteDlg(TechNoteServices services, QWidget* mainWindow);

  // Shows the notes of the ship letter 'C', 'B', 'R', 'S' or 'D' modally; returns when they close.
  void ShowNotes(char shipLetter);

  char TechNoteShip = 'C';
  bool OkPressed = false;

  // Every way of closing (OK, the close box, Escape) ends the flashing and runs FormClose.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormActivate();
  void PlaceOnMainWindow();
  void Pie();
  void LabelFlash();
  void NoteDelay(std::uint32_t ms);
  void MovieNotify();
  void FlashUntilOk();
  void OKBtnClick() { OkPressed = true; }
  void FormClose();
  void SetLineColour(QLabel* label, const QColor& colour);

  TechNoteServices services_;
  QWidget* mainWindow_;
  ClipPlayer* Movie = nullptr;  // also the video area Panel1
  PieGauge* Damage = nullptr;
  std::array<QLabel*, kNoteLines> Labels{};
  QPushButton* OKBtn = nullptr;
  QPixmap flag_;
  bool closed_ = true;
};

}  // namespace brinefall
