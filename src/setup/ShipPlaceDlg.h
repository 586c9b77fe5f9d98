#pragma once
// The ship placement dialog: before every game the human drags the five ships from the palette onto a
// 10 x 10 grid. A clicked palette picture follows the hidden pointer, held where it was taken; the right
// button turns it about that cell, and a click on the grid drops it, its picture snapped to the nearest
// cell corner, if it fits; a ship dragged from the palette with the button held drops where the button
// is let go. Random lays the ships not laid by hand at random. The dialog writes the PlayerGrid, the
// ShipTable and the ship count in GameState; with all five placed, OK asks the start-of-game questions and
// the game can begin.
//
// The dialog builds the controls and wires the parts beside it: the held ship's state and what each
// press means (ShipHold), the keys (PlacementKeys), Random's bookkeeping (RandomLaying), the pixels
// (PlacementCanvas) and what a screen reader hears (PlacementNarration).

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "platform/Pictures.h"
#include "setup/DifficultyDlg.h"
#include "setup/PlacementCanvas.h"
#include "setup/PlacementNarration.h"
#include "setup/PlacementRules.h"
#include "setup/RandomLaying.h"
#include "setup/ShipHold.h"

class QLabel;
class QPushButton;

namespace brinefall {

class Announcer;

class TShipPlaceDlg : public QDialog {
  Q_OBJECT

 public:
  // `mainWindow` is the dialog's parent; the dialog opens at its top-left corner.
  // Random draws from `random`.
  TShipPlaceDlg(BattleState& state, Sound& sound, SystemBeep& beep, RandomSource& random, MessageBoxes& boxes,
                HelpViewer& help, PictureLoader& pictures, TDifficultyDlg& difficultyDlg, Announcer& news,
                QWidget* mainWindow = nullptr);

  QLabel* PaletteImage(ShipKind kind) const { return paletteImages_[kind]; }
  QLabel* RuleNote() const { return ruleNote_; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* CancelBtn() const { return cancelBtn_; }
  QPushButton* HelpBtn() const { return helpBtn_; }
  QPushButton* RandomBtn() const { return randomBtn_; }
  // What OK asks once the fleet is complete: the start-of-game dialog unless another question is given
  // (a network game's, or none); an empty function brings the start-of-game dialog back.
  void SetStartQuestion(std::function<void()> ask) { startQuestion_ = std::move(ask); }
  // The dialog's pixels beneath its controls, as the screen shows them.
  const QImage& Canvas() const { return canvas_.Image(); }
  bool Dragging() const { return hold_.Holding(); }
  // The next opening keeps the ships the shared state has laid (a placement resumed from an earlier
  // run) instead of starting afresh.
  void KeepFleetOnNextOpening() { keepFleet_ = true; }
  int DragDirection() const { return hold_.Direction(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  // Escape and the close box cancel, as the Cancel button does.
  void reject() override;

 private:
  class DragLayer;

  void BuildControls();
  void FormActivate();
  void Press(ShipHold::Act act, QPoint at, std::optional<ShipKind> palette = std::nullopt);
  // Answers whether the key was the placement's; the rest go on to the buttons and the dialog.
  bool PlacementKey(const QKeyEvent& key);
  // Takes `kind` up with the pointer at `pointer`, held where `inPalette` lies in its palette picture
  // (the keys hold it by its corner: {0, 0}).
  void PickUp(ShipKind kind, QPoint pointer, QPoint inPalette);
  void FollowTo(QPoint pointer);
  void PutBack();
  void Turn(QPoint mouse);
  void Drop(QPoint mouse);
  // Moves the held ship's picture from where it was last drawn to `to`, the layer's copy with it.
  void Carry(const QRect& to);
  void RedrawScreen();
  void OKBtnClick();
  void CancelBtnClick();
  void HelpBtnClick();
  void RandomBtnClick();
  QImage LoadDragPicture(ShipKind kind, int direction);
  QRect PictureRect(QPoint corner) const;
  QPoint HeldCorner() const { return {hold_.Corner().X, hold_.Corner().Y}; }

  BattleState& state_;
  Sound& sound_;
  SystemBeep& beep_;
  RandomSource& random_;
  MessageBoxes& boxes_;
  HelpViewer& help_;
  PictureLoader& pictures_;
  TDifficultyDlg& difficultyDlg_;
  std::function<void()> startQuestion_;
  Announcer& news_;
  FleetPlacement placement_;
  ShipHold hold_;
  RandomLaying randomLaying_;
  PlacementCanvas canvas_;

  std::array<QLabel*, kShipKinds> paletteImages_{};
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  QPushButton* helpBtn_ = nullptr;
  QPushButton* randomBtn_ = nullptr;
  QLabel* ruleNote_ = nullptr;
  DragLayer* dragLayer_ = nullptr;
  std::optional<PlacementNarration> narration_;

  std::array<QImage, kShipKinds> dragPictures_;
  bool keepFleet_ = false;
};

}  // namespace brinefall
