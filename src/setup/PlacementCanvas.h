#pragma once
// The placement dialog's own pixels (background, grid, placed ships and the ship being carried) in one
// picture, which the dialog's paint event copies to the screen. The carried ship moves in one composed
// step: the background under its old place is restored and the new place saved and covered in a work
// picture spanning both, which then reaches the canvas in one copy, so nothing flickers.

#include <QImage>
#include <QPainter>
#include <QRect>

namespace brinefall {

class PlacementCanvas {
 public:
  // A face of `size` in the window's units, drawn at a whole number of pixels to the unit (the screen's
  // `ratio` rounded up), so that a piece saved from under the carried ship always goes back onto the
  // pixels it came from.
  PlacementCanvas(QSize size, double ratio);

  const QImage& Image() const { return canvas_; }
  double Ratio() const { return canvas_.devicePixelRatio(); }

  // The face without the carried ship: the background, the grid, then each placed ship's picture.
  void Fill(const QColor& background);
  void DrawGrid();
  void Draw(QPoint at, const QImage& picture);

  // Saves what lies under `place`, where a carried picture is about to be drawn.
  void SaveUnder(const QRect& place);
  // Moves the carried picture from `from` (where the saved piece came from; the piece is taken to be of
  // `to`'s size) to `to`. Answers the area that changed; nothing changes for a picture without a size.
  QRect Carry(QPoint from, const QRect& to, const QImage& picture);
  // Puts the saved piece back at `at`; answers the area that changed.
  QRect Uncover(QPoint at);
  // Lets go of the working pictures.
  void Forget();

  // Copies the area `area` of the window to `painter`.
  void PaintOn(QPainter& painter, const QRect& area) const;

 private:
  QImage CopyOf(const QImage& from, const QRect& place) const;

  QImage canvas_;
  QImage saveUnder_;
  QImage workPicture_;
};

}  // namespace brinefall
