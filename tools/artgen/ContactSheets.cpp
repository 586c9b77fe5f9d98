/*
 * Lays the finished pictures out on PNG sheets for checking by eye. WriteContactSheets builds the
 * placement tables once and passes them to the scene builders, which start from Board, stamp
 * pictures on it at the tables' positions and return panels for Sheet to arrange. Loose pictures
 * go through PictureSheet instead, enlarged by Zoomed. Coordinates are natural pixels throughout,
 * and the scale travels as the images' device pixel ratio, so one layout serves both resolutions.
 */
#include "ContactSheets.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "Canvas.h"
#include "ShipPictures.h"
#include "core/BoardGeometry.h"

namespace brinefall::artgen {
namespace {

const QColor kMaroon(128, 0, 0);

int ScaleOf(const QImage& image) {
  return static_cast<int>(image.devicePixelRatio());
}

QString SheetPath(const QString& folder, const QString& stem, int scale) {
  return folder + "/" + ScaledName(stem, scale) + ".png";
}

// Sheets are only looked at, so they are written with quick compression.
void SaveSheet(const QImage& sheet, const QString& path) {
  SavePng(sheet, path, 80);
}

// A sheet of 2x pictures says so in its title.
QString Titled(const QString& title, int scale) {
  return scale == 1 ? title : QString("%1  [pictures at %2x]").arg(title).arg(scale);
}

// The game's stamp: the key colour masked, the picture stretched into the rectangle, clipped to the play
// area; empty or inverted rectangles draw nothing.
void Stamp(QImage& buffer, QRect rect, const QImage& picture) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  // The alpha channel is needed so that writing 0 below makes a pixel transparent.
  QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
  // The key is read from the picture's own bottom-left pixel, not from kKey, so a picture without
  // the key in that corner would lose whatever colour it has there.
  const QRgb key = masked.pixel(0, masked.height() - 1);
  for (int y = 0; y < masked.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x) {
      if (line[x] == key) line[x] = 0;
    }
  }
  QPainter painter(&buffer);
  painter.setClipRect(QRect(0, 0, 640, 370));
  // Smoothing is harmless to the edges because the key is already masked out; scaling first would
  // blend it into them.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect, masked);
}

// The tables work in natural pixels, so a 2x picture is stamped where its 1x twin would be.
void StampAt(QImage& buffer, int x, int y, const QImage& picture) {
  Stamp(buffer, QRect(QPoint(x, y), NaturalSize(picture)), picture);
}

// Shrink comes off width and height alike while the top-left corner stays put. A Shrink of 10
// makes a 46 x 46 picture 36 x 36; one of 14 leaves a 26 x 14 picture no height, so Stamp draws
// nothing.
void StampShrunk(QImage& buffer, const MarkPlace& place, const QImage& picture) {
  const QSize size = NaturalSize(picture);
  Stamp(buffer, QRect(place.X, place.Y, size.width() - place.Shrink, size.height() - place.Shrink), picture);
}

// Unlike a mark, a ship has a separate adjustment for each axis, and it is added: negative values
// make the picture smaller.
void StampShip(QImage& buffer, const ShipPlace& place, const QImage& picture) {
  const QSize size = NaturalSize(picture);
  Stamp(buffer, QRect(place.X, place.Y, size.width() + place.WidthAdjust, size.height() + place.HeightAdjust),
        picture);
}

// Gives the x of fan line k at height y by linear interpolation between the line's two ends. The
// ends must differ in Y, or this divides by zero.
double FanX(int k, double y) {
  const ScreenPoint top = FanLineTop(k), bottom = FanLineBottom(k);
  return top.X + (bottom.X - top.X) * (y - top.Y) / (bottom.Y - top.Y);
}

QImage Board(const ArtSet& art) {
  // The copy shares its pixels with art.sunset until the painter first writes, so the original
  // stays clean for the next panel.
  QImage buffer = art.sunset.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&buffer);
  painter.setPen(kMaroon);
  // Eleven lines bound ten cells. The target grid has a pitch of 25 x 22 from (195, 1), which puts
  // its last lines at x = 445 and y = 221.
  for (int k = 0; k <= 10; ++k) {
    painter.drawLine(195, 1 + 22 * k, 444, 1 + 22 * k);
    painter.drawLine(195 + 25 * k, 1, 195 + 25 * k, 220);
    const ScreenPoint top = FanLineTop(k), bottom = FanLineBottom(k);
    painter.drawLine(top.X, top.Y, bottom.X, bottom.Y);
  }
  // drawLine paints its end point too, hence Right - 1.
  for (const CrossLine& line : BuildCrossLines()) painter.drawLine(line.Left, line.Y, line.Right - 1, line.Y);
  return buffer;
}

// Tints the home-board cells a ship covers, so a sheet shows whether the picture stands on them.
void MarkCells(QImage& buffer, int row0, int row1, int column0, int column1) {
  const auto lines = BuildCrossLines();
  QPainter painter(&buffer);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 120, 70));
  const double yTop = lines[row0].Y, yBottom = lines[row1 + 1].Y;
  QPolygonF quad;
  // The corners go round the shape, because crossing over would give a bow tie instead of a cell
  // block.
  quad << QPointF(FanX(column0, yTop), yTop) << QPointF(FanX(column1 + 1, yTop), yTop)
       << QPointF(FanX(column1 + 1, yBottom), yBottom) << QPointF(FanX(column0, yBottom), yBottom);
  painter.drawPolygon(quad);
}

// Arranges the panels row by row under a title. There must be at least one, and all are expected
// to match the first, which sets the cell size and the sheet's scale.
QImage Sheet(const std::vector<QImage>& panels, int columns, const QString& title) {
  // Rounds up, so five panels in two columns take (5 + 1) / 2 = 3 rows.
  const int rows = (static_cast<int>(panels.size()) + columns - 1) / columns;
  const QSize panel = NaturalSize(panels.front());
  const int w = panel.width(), h = panel.height();
  QImage sheet = NewOpaque(columns * (w + 6) + 6, rows * (h + 6) + 30, ScaleOf(panels.front()));
  sheet.fill(QColor(40, 40, 48));
  QPainter painter(&sheet);
  painter.setPen(Qt::white);
  painter.setFont(QFont("Liberation Sans", 14, QFont::Bold));
  painter.drawText(8, 20, Titled(title, ScaleOf(sheet)));
  for (size_t i = 0; i < panels.size(); ++i) {
    // With 640 x 370 panels in two columns, panel 3 falls in column 1 of row 1, at x = 6 + 646 =
    // 652 and y = 28 + 376 = 404.
    painter.drawImage(6 + static_cast<int>(i % columns) * (w + 6),
                      28 + static_cast<int>(i / columns) * (h + 6), panels[i]);
  }
  return sheet;
}

void HomeSheets(const ArtSet& art, const ShipPlaces& places, const QString& folder) {
  for (int kind = 0; kind < 5; ++kind) {
    const int length = kShipLengths[kind];
    std::vector<QImage> vertical;
    // A vertical ship is anchored at its highest row and extends towards row 0, so the smallest
    // usable anchor is length - 1. A length of 4 gives rows 9 to 3, seven panels.
    for (int row = 9; row >= length - 1; --row) {
      QImage panel = Board(art);
      // Tints go down in a loop of their own, so none is laid over a neighbour's ship already
      // stamped.
      for (int column = 0; column < 10; ++column) MarkCells(panel, row - length + 1, row, column, column);
      for (int column = 0; column < 10; ++column) {
        StampShip(panel, places.At(kind, row, column, kVertical), art.receding[kind][column]);
      }
      vertical.push_back(panel);
    }
    SaveSheet(
        Sheet(vertical, 2,
              QString("%1v: every column, anchor rows 9 down to %2").arg(kShipLetters[kind]).arg(length - 1)),
        SheetPath(folder, QString("home_%1_vertical").arg(kShipLetters[kind]), art.scale));
    std::vector<QImage> horizontal;
    // A horizontal ship is anchored at its lowest column, so with length 4 the anchors run from 0
    // to 6.
    for (int column = 0; column <= 10 - length; ++column) {
      QImage panel = Board(art);
      for (int row = 0; row < 10; ++row) MarkCells(panel, row, row, column, column + length - 1);
      for (int row = 0; row < 10; ++row) {
        // One broadside picture serves all rows and is resized by the table, while a vertical ship
        // has a picture for each column.
        StampShip(panel, places.At(kind, row, column, kHorizontal), art.broadside[kind]);
      }
      horizontal.push_back(panel);
    }
    SaveSheet(
        Sheet(horizontal, 2,
              QString("%1h: every row, anchor columns 0 to %2").arg(kShipLetters[kind]).arg(10 - length)),
        SheetPath(folder, QString("home_%1_horizontal").arg(kShipLetters[kind]), art.scale));
  }
}

// One ship of the sample fleet: kind indexes the art arrays, row and column name the anchor cell,
// and direction is kVertical or kHorizontal.
struct Ship {
  int kind, row, column, direction;
};

// A game in progress: the fleet of the placement example, shots on both boards, a sunk ship, the names.
QImage GameScene(const ArtSet& art, const ShipPlaces& places, const MarkPlaces& marks, bool reveal) {
  QImage buffer = Board(art);
  {
    // The block ends this painter before the stamps begin, because each Stamp opens its own and an
    // image accepts only one active painter.
    QPainter painter(&buffer);
    QFont name("Liberation Sans");
    name.setPixelSize(16);
    name.setBold(true);
    name.setItalic(true);
    painter.setFont(name);
    painter.setPen(Qt::black);
    painter.drawText(8, 32, "Lt. Pat Brine");
    painter.drawText(498, 32, "Adm. Grump");
    name.setBold(false);
    painter.setFont(name);
    painter.drawText(16, 144, "Canada");
    painter.drawText(488, 144, "Britain");
    // The flag indices follow kCountryCodes, 2 for Canada and 1 for Britain, and must agree with
    // the names drawn above.
    painter.drawImage(35, 48, art.flags[2]);
    painter.drawImage(480, 48, art.flags[1]);
  }
  // In draw order: far ships first.
  const Ship fleet[] = {{1, 3, 9, kVertical},
                        {0, 2, 3, kHorizontal},
                        {2, 5, 0, kHorizontal},
                        {3, 8, 5, kVertical},
                        {4, 9, 8, kHorizontal}};
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      // A fixed scatter with at most one miss in a row: row 0 has it at column 0, row 1 at column
      // 5 (7 + 15 = 22), and row 2 has none. Drawn before the fleet, so ships cover the splashes.
      if ((r * 7 + c * 3) % 11 == 0) StampShrunk(buffer, marks.Miss[r][c], art.miss2);
    }
  }
  for (const Ship& ship : fleet) {
    if (ship.kind == 2) {
      // The sunk ship shows as patches on its cells instead of a picture. The loop assumes three
      // cells from column 0, so moving this ship in the fleet means changing it as well.
      for (int c = 0; c < 3; ++c) StampShrunk(buffer, marks.Sunk[ship.row][c], art.sunk);
      continue;
    }
    const QImage& picture =
        ship.direction == kVertical ? art.receding[ship.kind][ship.column] : art.broadside[ship.kind];
    StampShip(buffer, places.At(ship.kind, ship.row, ship.column, ship.direction), picture);
    // Each fire follows its own ship at once, so ships stamped later can still overlap it. Mark
    // tables are indexed by row, then column.
    if (ship.kind == 0) StampShrunk(buffer, marks.Hit[2][5], art.hit2);
    if (ship.kind == 1) StampShrunk(buffer, marks.Hit[2][9], art.hit2);
    if (ship.kind == 4) StampShrunk(buffer, marks.Hit[9][9], art.hit2);
  }
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      // Takes the column first, the reverse of the mark tables.
      const ScreenPoint p = FindXYCoord(c, r);
      // Remainder 0 is a hit, 1 and 2 are misses, and the rest stay empty. In row 0, column 0
      // gives 0, a hit; column 1 gives 5, nothing; column 2 gives 10 % 9 = 1, a miss.
      const int v = (r * 13 + c * 5) % 9;
      const QImage* marker = v == 0 ? &art.hit : v < 3 ? &art.miss : nullptr;
      // Only cells without a shot are revealed, so hits and misses stay visible. Row 3, column 2
      // gives 49 % 9 = 4 and therefore gets the marker.
      if (reveal && marker == nullptr && (c == 2 && r >= 3 && r <= 7)) marker = &art.show;
      if (reveal && marker == nullptr && (r == 8 && c >= 5 && c <= 7)) marker = &art.show;
      if (marker) StampAt(buffer, p.X, p.Y, *marker);
    }
  }
  return buffer;
}

// The explosion of the home-board effect: five passes of debris over a vertical and a horizontal ship.
QImage ExplosionScene(const ArtSet& art, const ShipPlaces& places, const MarkPlaces& marks, int pass) {
  QImage buffer = Board(art);
  StampShip(buffer, places.At(0, 8, 2, kVertical), art.receding[0][2]);
  StampShip(buffer, places.At(1, 6, 5, kHorizontal), art.broadside[1]);
  // The seed is the same for any number of passes, so the five-pass panel begins with exactly the
  // debris of the one-pass panel.
  Rng rng(3);
  // Falls by 4 with each piece and carries over between passes, so debris drifts right: pass 1
  // uses 25, 21, 17, 13 and 9, and pass 2 starts at 5.
  int shift = 25;
  for (int p = 1; p <= pass; ++p) {
    for (int i = 0; i < 5; ++i) {
      // The first pass visits rows 4 to 8 once each; later ones pick among them at random, so a
      // cell may repeat.
      const int row = p == 1 ? 4 + i : 4 + rng.Int(5);
      const MarkPlace& place = marks.Sunk[row][2];
      const QImage& piece = art.debris[rng.Int(5)];
      StampAt(buffer, place.X - shift, place.Y - 20, piece);
      shift -= 4;
    }
    for (int i = 0; i < 4; ++i) {
      const int column = p == 1 ? 5 + i : 5 + rng.Int(4);
      const MarkPlace& place = marks.Sunk[6][column];
      const QImage& piece = art.debris[rng.Int(5)];
      const int a = rng.Int(10), b = rng.Int(10);
      // The jitter of 0 to 9 puts a piece 35 to 26 pixels left of the mark's place and 45 to 36
      // above it.
      StampAt(buffer, place.X - 35 + a, place.Y - 45 + b, piece);
    }
  }
  return buffer;
}

// Each pixel of the picture becomes factor x factor pixels; the sheet's scale is kept.
QImage Zoomed(const QImage& image, int factor) {
  // Works in device pixels and without smoothing, so single pixels stay visible as blocks. A 48 x
  // 42 picture at ratio 2, enlarged 3 times, becomes 144 x 126, or 72 x 63 natural.
  QImage big = image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                            Qt::FastTransformation);
  big.setDevicePixelRatio(image.devicePixelRatio());
  return big;
}

// Small pictures enlarged, on a light and a dark ground, each under its name; a name longer than its
// picture widens the picture's place, so names never run into one another.
QImage PictureSheet(const std::vector<NamedImage>& pictures, int zoom, const QString& title) {
  const QFont labelFont("Liberation Sans", 8);
  const QFontMetrics label(labelFont);
  auto placeWidth = [&](const NamedImage& p) {
    // A picture 24 wide at zoom 3 takes 72 + 16 = 88, unless its name is wider. The measuring and
    // the drawing loop both use this, so the sheet always has room for what is drawn.
    return std::max(NaturalSize(p.image).width() * zoom, label.horizontalAdvance(p.name)) + 16;
  };
  int width = 12, height = 0;
  for (const NamedImage& p : pictures) {
    width += placeWidth(p);
    height = std::max(height, NaturalSize(p.image).height() * zoom);
  }
  // Leaves room for the title when the pictures are few or narrow.
  width = std::max(width, 400);
  // The list must not be empty, since its first picture sets the scale. For debris 64 high at zoom
  // 3, height is 192: the sheet is 464 high and its light ground runs from 242 to the bottom.
  QImage sheet = NewOpaque(width, 2 * height + 80, ScaleOf(pictures.front().image));
  sheet.fill(QColor(40, 40, 48));
  QPainter painter(&sheet);
  painter.fillRect(0, 40 + height + 10, width, height + 30, QColor(214, 214, 206));
  painter.setPen(Qt::white);
  painter.setFont(QFont("Liberation Sans", 12, QFont::Bold));
  painter.drawText(8, 18, Titled(title, ScaleOf(sheet)));
  painter.setFont(labelFont);
  int x = 12;
  for (const NamedImage& p : pictures) {
    const QImage big = Zoomed(p.image, zoom);
    painter.drawImage(x, 30, big);
    painter.drawImage(x, 50 + height, big);
    painter.drawText(x, 44 + height, p.name);
    x += placeWidth(p);
  }
  return sheet;
}

QImage MapWithFlags(const ArtSet& art) {
  QImage sheet = art.world.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&sheet);
  QFont font("Liberation Sans");
  font.setPixelSize(13);
  painter.setFont(font);
  const char* captions[12] = {"Australia", "Britain", "Canada",    "China", "Cuba",  "El Salvador",
                              "France",    "Germany", "Guatemala", "Iraq",  "Japan", "USA"};
  // Flags and captions share the index, so their orders must match. Index 5 is column 1 of row 1:
  // flag at (174, 184), button at (205, 256), five pixels wider than the others for its longer
  // caption.
  for (int i = 0; i < 12; ++i) {
    const int x = 14 + 160 * (i % 4), y = 40 + 144 * (i / 4);
    painter.drawImage(x, y, art.flags[i]);
    const int bx = 45 + 160 * (i % 4), by = 112 + 144 * (i / 4);
    const QRect button(bx, by, i == 5 ? 78 : 73, 25);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(QColor(224, 224, 224));
    // The one-pixel outline adds a pixel to the right and bottom, so the rectangle gives one up to
    // stay inside the button.
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(button, Qt::AlignCenter, captions[i]);
  }
  return sheet;
}

}  // namespace

// Writes the whole set for one scale. A sheet that cannot be saved throws out of here, and the
// sheets after it are not written.
void WriteContactSheets(const ArtSet& art, const QString& folder) {
  auto sheetFile = [&](const QString& stem) { return SheetPath(folder, stem, art.scale); };
  ShipTable table{};
  // The lengths must be in the zeroed table before BuildShipPlaces reads it.
  SetShipLengths(table);
  const ShipPlaces places = BuildShipPlaces(table);
  const MarkPlaces marks = BuildMarkPlaces();
  HomeSheets(art, places, folder);
  SaveSheet(
      Sheet({GameScene(art, places, marks, false), GameScene(art, places, marks, true)}, 2,
            "A game: fleet, shots on both boards, a sunk cruiser; right: the opponent's fleet revealed"),
      sheetFile("game"));
  SaveSheet(Sheet({ExplosionScene(art, places, marks, 1), ExplosionScene(art, places, marks, 5)}, 2,
                  "Explosion debris over a vertical and a horizontal ship: first pass, all five passes"),
            sheetFile("explosion"));
  SaveSheet(PictureSheet({{"hit", art.hit},
                          {"miss", art.miss},
                          {"show", art.show},
                          {"hit2", art.hit2},
                          {"miss2", art.miss2},
                          {"sunk", art.sunk},
                          {"ex1", art.debris[0]},
                          {"ex2", art.debris[1]},
                          {"ex3", art.debris[2]},
                          {"ex4", art.debris[3]},
                          {"ex5", art.debris[4]}},
                         3, "Markers and debris, enlarged 3 times"),
            sheetFile("markers"));
  std::vector<NamedImage> drags;
  // Three entries for each kind, horizontal, vertical and palette, so a ship's small pictures
  // stand side by side.
  for (int kind = 0; kind < 5; ++kind) {
    drags.push_back({QString("%1pl").arg(kShipLetters[kind]), art.drag[kind][0]});
    drags.push_back({QString("%1plv").arg(kShipLetters[kind]), art.drag[kind][1]});
    drags.push_back({QString("palette %1").arg(kShipLetters[kind]), art.palette[kind]});
  }
  SaveSheet(PictureSheet(drags, 2, "Drag pictures and palette, enlarged 2 times"), sheetFile("placement"));
  std::vector<NamedImage> ships;
  for (int kind = 0; kind < 5; ++kind)
    ships.push_back({QString("%1h").arg(kShipLetters[kind]), art.broadside[kind]});
  SaveSheet(PictureSheet(ships, 1, "Broadside pictures at natural size"), sheetFile("broadside"));
  // One sheet for each kind, with its ten column pictures in order, so the change of slant from
  // column to column can be compared.
  for (int kind = 0; kind < 5; ++kind) {
    std::vector<NamedImage> columns;
    for (int c = 0; c < 10; ++c)
      columns.push_back({QString("%1%2v").arg(kShipLetters[kind]).arg(c), art.receding[kind][c]});
    SaveSheet(PictureSheet(columns, 1, "Receding pictures at natural size"),
              sheetFile(QString("receding_%1").arg(kShipLetters[kind])));
  }
  SaveSheet(MapWithFlags(art), sheetFile("countries"));
  SaveSheet(PictureSheet(art.interface, 2, "Interface pictures, enlarged 2 times"), sheetFile("interface"));
}

}  // namespace brinefall::artgen
