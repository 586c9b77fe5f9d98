#pragma once
// The ship placement dialog: before every game the human drags the five ships from the palette onto a
// 10 x 10 grid. A clicked palette picture follows the hidden pointer, the right button turns it, and a
// click on the grid drops it, snapped to the nearest cell corner, if it fits; a ship dragged from the
// palette with the button held drops where the button is let go. Random lays the ships not laid by hand
// at random. The dialog writes the PlayerGrid, the ShipTable and the ship count in GameState; with all
// five placed, OK asks the start-of-game questions and the game can begin.
//
// The dialog's own pixels (background, grid, placed ships, the ship being dragged) live in a canvas
// picture that the paint event copies to the screen. The dragged ship moves in one composed step: the
// background under its old place is restored and the new place saved and covered in a work picture
// spanning both, which then reaches the canvas in one copy, so nothing flickers.

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <array>
#include <optional>

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "platform/Pictures.h"
#include "setup/DifficultyDlg.h"
#include "setup/PlacementRules.h"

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
                HelpViewer& help, PictureLoader& pictures, TDifficultyDlg& difficultyDlg,
                QWidget* mainWindow = nullptr);

  QLabel* PaletteImage(ShipKind kind) const { return paletteImages_[kind]; }
  QPushButton* OKBtn() const { return okBtn_; }
  QPushButton* CancelBtn() const { return cancelBtn_; }
  QPushButton* HelpBtn() const { return helpBtn_; }
  QPushButton* RandomBtn() const { return randomBtn_; }
  // The dialog's pixels beneath its controls, as the screen shows them.
  const QImage& Canvas() const { return canvas_; }
  bool Dragging() const { return dragging_; }
  // The next opening keeps the ships the shared state has laid (a placement resumed from an earlier
  // run) instead of starting afresh.
  void KeepFleetOnNextOpening() { keepFleet_ = true; }
  int DragDirection() const { return dragDirection_; }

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
  void PaletteMouseDown(ShipKind kind, QPoint at, Qt::MouseButton button);
  void ButtonReleased(QPoint at, Qt::MouseButton button);
  void PickShip(ShipKind kind, QPoint topLeft);
  // Answers whether the key was the placement's; the rest go on to the buttons and the dialog.
  bool PlacementKey(const QKeyEvent& key);
  static std::optional<ShipKind> ShipOfKey(int key);
  void MoveByKey(QPoint step);
  void FollowTo(QPoint topLeft);
  void PutBack();
  void BeginDrag(int x, int y);
  void MoveDragImage();
  void PaintShip(int x, int y);
  void SwitchShipDir();
  void Turn(QPoint mouse);
  void Drop(QPoint mouse);
  void DrawGrid();
  void RedrawShips();
  void RedrawScreen();
  void OKBtnClick();
  void CancelBtnClick();
  void HelpBtnClick();
  void RandomBtnClick();
  QImage LoadDragPicture(ShipKind kind, int direction);
  // What a screen reader says of the held ship: which, which way, and the cell of its top-left end.
  QString ShipName(ShipKind kind) const;
  QString HeldShipNews() const;
  // Says the news of the placement grid to a screen reader, while a ship is held and once it is let go.
  void Tell(const QString& news);
  void TellReleased(const QString& news);
  QRect PictureRect(QPoint topLeft) const;

  BattleState& state_;
  Sound& sound_;
  SystemBeep& beep_;
  RandomSource& random_;
  MessageBoxes& boxes_;
  HelpViewer& help_;
  PictureLoader& pictures_;
  TDifficultyDlg& difficultyDlg_;
  FleetPlacement placement_;

  std::array<QLabel*, kShipKinds> paletteImages_{};
  QPushButton* okBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  QPushButton* helpBtn_ = nullptr;
  QPushButton* randomBtn_ = nullptr;
  DragLayer* dragLayer_ = nullptr;
  Announcer* announcer_ = nullptr;
  QPointer<QWidget> focusBeforeHold_;

  QImage canvas_;
  std::array<QImage, kShipKinds> dragPictures_;
  QImage saveUnder_;
  QImage workPicture_;
  QRect dragRect_;
  QPoint lastDragPos_;
  ShipKind shipIndex_ = 0;
  bool dragging_ = false;
  bool keepFleet_ = false;
  int dragDirection_ = kHorizontal;
  // Where the keys last held a ship; a ship picked by key that was not placed appears there.
  GridCell keyCell_;
  // The mouse button that picked the held ship up from the palette, while it is still down.
  Qt::MouseButton pickButton_ = Qt::NoButton;
  // The ships Random laid that lie where it laid them; pressing it again lays these afresh.
  std::array<bool, kShipKinds> laidAtRandom_{};
};

}  // namespace brinefall
