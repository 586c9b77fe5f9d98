#include "window/PlayAreaRenderer.h"
#include "core/Wording.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace brinefall {
namespace {

constexpr const char* kBackdropFile = "support/sunset4.bmp";

// One-pixel solid line that leaves out its last point, as the grid drawing expects.
void DrawPlainLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (x0 != x1 || y0 != y1) {
    if (x0 >= 0 && y0 >= 0 && x0 < image.width() && y0 < image.height()) image.setPixel(x0, y0, colour);
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x0 += sx;
    }
    if (doubled <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// The cells of a ship in the order the board visits them: a vertical ship from its farthest row to its
// anchor, a horizontal one left to right.
struct ShipCells {
  int firstRow, firstColumn, stepRow, stepColumn, length;
  int Row(int i) const { return firstRow + i * stepRow; }
  int Column(int i) const { return firstColumn + i * stepColumn; }
};

ShipCells CellsOf(const ShipRecord& ship) {
  if (ship.Direction == kVertical) return {ship.Row - ship.Length + 1, ship.Column, 1, 0, ship.Length};
  return {ship.Row, ship.Column, 0, 1, ship.Length};
}

bool CellsOnBoard(const ShipCells& cells) {
  return BoardGrid::OnBoard(cells.Row(0), cells.Column(0)) &&
         BoardGrid::OnBoard(cells.Row(cells.length - 1), cells.Column(cells.length - 1));
}

// The same line on a picture with more device pixels to the unit: one unit wide, its ends square, through
// the centres of the units it covers, so that its straight runs cover exactly the units the plain line
// covers and its slopes step by device pixels instead of by whole units.
void DrawLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
  if (image.devicePixelRatio() == 1) {
    DrawPlainLine(image, x0, y0, x1, y1, colour);
    return;
  }
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  if (steps == 0) return;
  const QPointF first(x0 + 0.5, y0 + 0.5);
  const QPointF last = first + QPointF(x1 - x0, y1 - y0) * (steps - 1) / steps;
  // A whole number of device pixels across, so that at a fractional ratio every line is as heavy.
  const double ratio = image.devicePixelRatio();
  QPainter painter(&image);
  painter.setPen(
      QPen(QColor(colour), std::max(1.0, std::round(ratio)) / ratio, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(first, last);
}

}  // namespace

void DrawTargetHighlight(QPainter& painter, int row, int column) {
  // The frame lies over the cell's grid lines and a pixel beyond, a light band inside a dark one, so it
  // stands out on the evening sky and on every marker alike.
  const ScreenPoint corner = FindXYCoord(column, row);
  const QRect lines(corner.X - 1, corner.Y - 1, kTargetCellWidth + 1, kTargetCellHeight + 1);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::NoBrush);
  for (const auto& [grow, colour] : {std::pair{1, QColor(0, 0, 64)}, std::pair{0, QColor(255, 255, 96)},
                                     std::pair{-1, QColor(255, 255, 96)}, std::pair{-2, QColor(0, 0, 64)}}) {
    const QRect band = lines.adjusted(-grow, -grow, grow, grow);
    painter.setPen(QPen(colour, 1));
    painter.drawRect(band.adjusted(0, 0, -1, -1));
  }
  painter.restore();
}

PlayAreaRenderer::PlayAreaRenderer(PlayAreaServices services) : s_(std::move(services)) {}

void PlayAreaRenderer::LoadPictures() {
  released_ = false;
  hitMarker_ = s_.Loader.LoadTransparent("support/hit.bmp");
  missMarker_ = s_.Loader.LoadTransparent("support/miss.bmp");
  sunkMarker_ = s_.Loader.LoadTransparent("support/sunk.bmp");
  hitMarker2_ = s_.Loader.LoadTransparent("support/hit2.bmp");
  missMarker2_ = s_.Loader.LoadTransparent("support/miss2.bmp");
  for (int k = 1; k <= 5; ++k) {
    explosionPictures_[k - 1] = s_.Loader.LoadTransparent("support/ex" + std::to_string(k) + ".bmp");
  }
  shipPlaces_ = BuildShipPlaces(s_.State.Ships);
  markPlaces_ = BuildMarkPlaces();
  backdrop_ = s_.Loader.Load(kBackdropFile).convertToFormat(QImage::Format_RGB32);
  // The back buffer has the screen's device pixels, so that everything drawn into it is sharp there.
  const double ratio = s_.Loader.Ratio() > 1 ? s_.Loader.Ratio() : 1;
  backBuffer_ = QImage(static_cast<int>(std::ceil(kPlayAreaWidth * ratio)),
                       static_cast<int>(std::ceil(kPlayAreaHeight * ratio)), QImage::Format_RGB32);
  backBuffer_.setDevicePixelRatio(ratio);
  backBuffer_.fill(Qt::black);
}

void PlayAreaRenderer::ReleasePictures() {
  released_ = true;
  for (QImage* picture :
       {&hitMarker_, &missMarker_, &sunkMarker_, &hitMarker2_, &missMarker2_, &backdrop_, &backBuffer_}) {
    *picture = QImage();
  }
  explosionPictures_ = {};
  shipPictures_ = {};
}

void PlayAreaRenderer::ShowBackdrop() {
  if (released_) return;
  backBuffer_.fill(Qt::black);
  QPainter painter(&backBuffer_);
  painter.drawImage(0, 0, backdrop_);
}

const QImage& PlayAreaRenderer::PictureOf(Picture picture) const {
  switch (picture) {
    case Picture::HitMarker:
      return hitMarker_;
    case Picture::MissMarker:
      return missMarker_;
    case Picture::HitMarker2:
      return hitMarker2_;
    case Picture::MissMarker2:
      return missMarker2_;
    case Picture::SunkMarker:
      break;
  }
  return sunkMarker_;
}

PictureSize PlayAreaRenderer::SizeOf(Picture picture) {
  const QSize size = LogicalSize(PictureOf(picture));
  return {size.width(), size.height()};
}

void PlayAreaRenderer::Stamp(const Rect& rect, const QImage& picture) {
  // A picture shrunk to nothing draws nothing, and no stamp reaches outside the play area.
  if (released_ || picture.isNull() || rect.Width <= 0 || rect.Height <= 0) return;
  QPainter painter(&backBuffer_);
  painter.setClipRect(0, 0, kPlayAreaWidth, kPlayAreaHeight);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(rect.Left, rect.Top, rect.Width, rect.Height), picture);
}

void PlayAreaRenderer::StampPicture(const Rect& rect, Picture picture) {
  Stamp(rect, PictureOf(picture));
}

void PlayAreaRenderer::StampAt(const MarkPlace& place, const QImage& picture) {
  const QSize size = LogicalSize(picture);
  Stamp({place.X, place.Y, size.width() - place.Shrink, size.height() - place.Shrink}, picture);
}

void PlayAreaRenderer::UpdateScreen() {
  if (!released_) s_.Present();
}

void PlayAreaRenderer::PaintShip(ShipKind kind) {
  const ShipRecord& ship = s_.State.Ships[kind];
  if (!CellsOnBoard(CellsOf(ship))) return;
  const QImage& picture = shipPictures_[kind];
  const ShipPlace& place = shipPlaces_.At(kind, ship.Row, ship.Column, ship.Direction);
  const QSize size = LogicalSize(picture);
  Stamp({place.X, place.Y, size.width() + place.WidthAdjust, size.height() + place.HeightAdjust}, picture);
  DrawHits(kind);
}

void PlayAreaRenderer::DrawHits(ShipKind kind) {
  const ShipCells cells = CellsOf(s_.State.Ships[kind]);
  if (!CellsOnBoard(cells)) return;
  // A vertical ship is visited from its anchor, the nearest row, to the farthest.
  for (int i = 0; i < cells.length; ++i) {
    const int index = cells.stepRow ? cells.length - 1 - i : i;
    const int row = cells.Row(index);
    const int column = cells.Column(index);
    if (s_.State.PlayerGrid.at(row, column).Mark == 'H') StampAt(markPlaces_.Hit[row][column], hitMarker2_);
  }
}

void PlayAreaRenderer::DrawSunk(ShipKind kind) {
  const ShipCells cells = CellsOf(s_.State.Ships[kind]);
  if (!CellsOnBoard(cells)) return;
  for (int i = 0; i < cells.length; ++i) {
    const int index = cells.stepRow ? cells.length - 1 - i : i;
    StampAt(markPlaces_.Sunk[cells.Row(index)][cells.Column(index)], sunkMarker_);
  }
}

void PlayAreaRenderer::RenderShips() {
  for (int order = 1; order <= kShipKinds; ++order) {
    for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
      const ShipRecord& ship = s_.State.Ships[kind];
      if (ship.DrawOrder != order) continue;
      if (BoardGrid::OnBoard(ship.Row, ship.Column) &&
          s_.State.PlayerGrid.at(ship.Row, ship.Column).Mark == 'S') {
        DrawSunk(kind);
      } else {
        PaintShip(kind);
      }
    }
  }
  UpdateScreen();
}

void PlayAreaRenderer::DrawHitsMisses() {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (s_.State.PlayerGrid.at(row, column).Mark == 'M')
        StampAt(markPlaces_.Miss[row][column], missMarker2_);
      const char mark = s_.State.ComputerGrid.at(row, column).Mark;
      if (mark != ' ') {
        const ScreenPoint corner = FindXYCoord(column, row);
        const QSize size = LogicalSize(missMarker_);
        Stamp({corner.X, corner.Y, size.width(), size.height()}, mark == 'M' ? missMarker_ : hitMarker_);
      }
    }
  }
}

void PlayAreaRenderer::RebuildScreen() {
  ShowBackdrop();
  DrawHitsMisses();
  RenderShips();
}

void PlayAreaRenderer::MakeGrid(int pass, int delayMs) {
  const QRgb colour = pass == 0 ? qRgb(0, 0, 0) : qRgb(128, 0, 0);
  const char* sound = pass == 0 ? "sounds/grid.wav" : "sounds/flag2.wav";
  const auto crossLines = BuildCrossLines();
  for (int k = 0; k <= kBoardSize; ++k) {
    if (delayMs > 0) {
      s_.Audio.System().Stop();
      s_.Audio.System().Play(sound);
      s_.Time.HandlePendingEvents();
    }
    if (released_) return;
    const ScreenPoint grid = kTargetGridCorner;
    const int across = grid.Y + kTargetCellHeight * k;
    DrawLine(backBuffer_, grid.X, across, grid.X + kTargetCellWidth * kBoardSize, across, colour);
    const ScreenPoint top = FanLineTop(k);
    const ScreenPoint bottom = FanLineBottom(k);
    DrawLine(backBuffer_, grid.X + kTargetCellWidth * k, grid.Y, top.X, top.Y, colour);
    DrawLine(backBuffer_, top.X, top.Y, bottom.X, bottom.Y, colour);
    DrawLine(backBuffer_, crossLines[k].Left, crossLines[k].Y, crossLines[k].Right, crossLines[k].Y, colour);
    s_.Time.WaitBlocking(static_cast<std::uint32_t>(delayMs));
    UpdateScreen();
  }
}

void PlayAreaRenderer::ShowPlayerShips() {
  QImage reveal = s_.Loader.LoadTransparent("support/show.bmp");
  const QSize size = LogicalSize(reveal);
  for (int column = 0; column < kBoardSize; ++column) {
    for (int row = 0; row < kBoardSize; ++row) {
      const Cell& cell = s_.State.ComputerGrid.at(row, column);
      if (cell.Ship == ' ' || cell.Mark == 'H') continue;
      const ScreenPoint corner = FindXYCoord(column, row);
      Stamp({corner.X, corner.Y, size.width(), size.height()}, reveal);
    }
  }
  UpdateScreen();
  s_.RevealBox(QCoreApplication::translate("PlayArea", "Your opponent's ships are in green.").toStdString());
}

void PlayAreaRenderer::ReloadBackdrop() {
  if (released_) return;
  backdrop_ = s_.Loader.Load(kBackdropFile).convertToFormat(QImage::Format_RGB32);
  ShowBackdrop();
}

void PlayAreaRenderer::CaptureBackdrop() {
  if (released_) return;
  const QImage screen = s_.GrabScreen();
  if (!screen.isNull()) backdrop_ = screen.convertToFormat(QImage::Format_RGB32);
  ShowBackdrop();
}

void PlayAreaRenderer::ShipExplode(ShipKind kind) {
  Sound& audio = s_.Audio;
  audio.MediaPlayer1().Open("sounds/explosn3.wav");
  if (audio.SoundOn) {
    audio.SoundStop();
    audio.MediaPlayer1().Play();
    s_.Time.HandlePendingEvents();
  }
  const ShipRecord& ship = s_.State.Ships[kind];
  const ShipCells cells = CellsOf(ship);
  if (!CellsOnBoard(cells)) return;
  const bool vertical = ship.Direction == kVertical;
  int shift = 25;
  for (int pass = 1; pass <= 5; ++pass) {
    for (int visit = 0; visit < cells.length; ++visit) {
      const QImage& piece = explosionPictures_[s_.Random.Random(5)];
      const int index = pass == 1 ? visit : s_.Random.Random(cells.length);
      const MarkPlace& place = markPlaces_.Sunk[cells.Row(index)][cells.Column(index)];
      int left = 0;
      int top = 0;
      if (vertical) {
        left = place.X - shift;
        top = place.Y - 20;
        shift -= 4;
      } else {
        const int a = s_.Random.Random(10);
        const int b = s_.Random.Random(10);
        left = place.X - 35 + a;
        top = place.Y - 45 + b;
      }
      const QSize size = LogicalSize(piece);
      Stamp({left, top, size.width(), size.height()}, piece);
      UpdateScreen();
    }
  }
}

}  // namespace brinefall
