/*
 * Keeps the face in a picture of whole-number scale and moves the carried ship over it by saving
 * and restoring what it covers. SaveUnder comes before the ship is first drawn, Carry then renews
 * the saved piece at each move, and Uncover puts it back. Painters work in window units, while
 * copies are cut in pixels.
 */
#include "setup/PlacementCanvas.h"

#include <cmath>

#include "core/Board.h"
#include "platform/Pictures.h"
#include "setup/PlacementRules.h"

namespace brinefall {
namespace {

constexpr QColor kMaroon{128, 0, 0};

int WholeScale(double ratio) {
  // A ratio of 1.25 gives 2; 1 or less gives 1.
  return ratio > 1 ? static_cast<int>(std::ceil(ratio)) : 1;
}

}  // namespace

PlacementCanvas::PlacementCanvas(QSize size, double ratio)
    : canvas_(size * WholeScale(ratio), QImage::Format_RGB32) {
  canvas_.setDevicePixelRatio(WholeScale(ratio));
}

// The part of a picture at the canvas's scale under a rectangle in the window's units.
QImage PlacementCanvas::CopyOf(const QImage& from, const QRect& place) const {
  const int scale = static_cast<int>(canvas_.devicePixelRatio());
  // QImage::copy counts in pixels, so at scale 2 a 30 x 40 place at (10, 20) is cut as 60 x 80 at
  // (20, 40).
  QImage part = from.copy(QRect(place.topLeft() * scale, place.size() * scale));
  part.setDevicePixelRatio(scale);
  return part;
}

void PlacementCanvas::Fill(const QColor& background) {
  canvas_.fill(background);
}

void PlacementCanvas::DrawGrid() {
  QPainter painter(&canvas_);
  for (int k = 0; k <= kBoardSize; ++k) {
    painter.fillRect(kPlacementGridLeft + kPlacementCellWidth * k, kPlacementGridTop, 1,
                     kPlacementCellHeight * kBoardSize, kMaroon);
    painter.fillRect(kPlacementGridLeft, kPlacementGridTop + kPlacementCellHeight * k,
                     kPlacementCellWidth * kBoardSize, 1, kMaroon);
  }
}

void PlacementCanvas::Draw(QPoint at, const QImage& picture) {
  QPainter(&canvas_).drawImage(at, picture);
}

void PlacementCanvas::SaveUnder(const QRect& place) {
  saveUnder_ = CopyOf(canvas_, place);
}

QRect PlacementCanvas::Carry(QPoint from, const QRect& to, const QImage& picture) {
  const QRect old(from, to.size());
  const QRect both = old.united(to);
  if (both.isEmpty()) return {};
  workPicture_ = CopyOf(canvas_, both);
  QPainter work(&workPicture_);
  work.drawImage(old.topLeft() - both.topLeft(), saveUnder_);
  // Taken after the old place is restored and before the ship is drawn; otherwise, where the two
  // places overlap, the ship's own pixels would be saved as background. Moving a 20 x 20 ship from
  // (10, 10) to (13, 10) makes the work picture 23 x 20 and cuts the new piece at (3, 0).
  saveUnder_ = CopyOf(workPicture_, to.translated(-both.topLeft()));
  work.drawImage(to.topLeft() - both.topLeft(), picture);
  work.end();
  QPainter(&canvas_).drawImage(both.topLeft(), workPicture_);
  return both;
}

QRect PlacementCanvas::Uncover(QPoint at) {
  QPainter(&canvas_).drawImage(at, saveUnder_);
  return QRect(at, LogicalSize(saveUnder_));
}

void PlacementCanvas::Forget() {
  saveUnder_ = QImage();
  workPicture_ = QImage();
}

void PlacementCanvas::PaintOn(QPainter& painter, const QRect& area) const {
  const int scale = static_cast<int>(canvas_.devicePixelRatio());
  painter.drawImage(area, canvas_, QRect(area.topLeft() * scale, area.size() * scale));
}

}  // namespace brinefall
