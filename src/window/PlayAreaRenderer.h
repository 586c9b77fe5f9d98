#pragma once
// Draws the play area: the flat target grid with the human's shots, and below it the home board in
// perspective with the human's fleet and the computer's shots. Everything goes into the off-screen back
// buffer, which reaches the window in one piece, so no half-drawn state is ever visible.

#include <QImage>
#include <array>
#include <functional>
#include <string>

#include "core/BoardGeometry.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Presentation.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "platform/Pictures.h"

class QPainter;

namespace brinefall {

inline constexpr int kPlayAreaWidth = 640;
inline constexpr int kPlayAreaHeight = 370;

struct PlayAreaServices {
  BattleState& State;
  Sound& Audio;
  Clock& Time;
  RandomSource& Random;
  PictureLoader& Loader;
  // Copies the back buffer to the window now (when the window is visible).
  std::function<void()> Present;
  // The play area as the window shows it, with the labels and flags over it.
  std::function<QImage()> GrabScreen;
  // The modal box that tells the human where the opponent's ships were.
  std::function<void(const std::string&)> RevealBox;
};

// The keyboard's aim on the target grid: a frame around the cell at `row`, `column`, drawn with the
// painter that shows the play area, in window units, over whatever the back buffer holds there.
void DrawTargetHighlight(QPainter& painter, int row, int column);

class PlayAreaRenderer : public PlayArea {
 public:
  explicit PlayAreaRenderer(PlayAreaServices services);

  // Loads the markers, the debris and the backdrop, and builds the placement tables.
  void LoadPictures();
  // Frees every picture; from then on nothing draws.
  void ReleasePictures();

  const QImage& BackBuffer() const { return backBuffer_; }
  // The home board's ship pictures, loaded at each game start.
  std::array<QImage, kShipKinds>& ShipPictures() { return shipPictures_; }
  const MarkPlaces& Marks() const { return markPlaces_; }
  const ShipPlaces& Places() const { return shipPlaces_; }
  // Copies the backdrop into the back buffer.
  void ShowBackdrop();

  // PlayArea
  PictureSize SizeOf(Picture picture) override;
  void StampPicture(const Rect& rect, Picture picture) override;
  void UpdateScreen() override;
  void RenderShips() override;
  void RebuildScreen() override;
  void DrawHitsMisses() override;
  void MakeGrid(int pass, int delayMs) override;
  void ShowPlayerShips() override;
  void ReloadBackdrop() override;
  void CaptureBackdrop() override;
  void ShipExplode(ShipKind kind) override;

  void PaintShip(ShipKind kind);
  void DrawHits(ShipKind kind);
  void DrawSunk(ShipKind kind);

 private:
  const QImage& PictureOf(Picture picture) const;
  void Stamp(const Rect& rect, const QImage& picture);
  void StampAt(const MarkPlace& place, const QImage& picture);

  PlayAreaServices s_;
  bool released_ = false;
  QImage backBuffer_;
  QImage backdrop_;
  QImage hitMarker_, missMarker_, hitMarker2_, missMarker2_, sunkMarker_;
  std::array<QImage, 5> explosionPictures_;
  std::array<QImage, kShipKinds> shipPictures_;
  MarkPlaces markPlaces_{};
  ShipPlaces shipPlaces_{};
};

}  // namespace brinefall
