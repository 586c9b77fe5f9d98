#pragma once
// Where things land on the play area: the flat target grid above and the home board below it, drawn as a
// trapezoid that widens towards the viewer. The tables here say at which pixel a marker or a ship picture
// of the home board is stamped and how much it shrinks with distance; the window, the explosion effect and
// the art generator's contact sheets all draw through them, so they are plain values built once.

#include <array>
#include <cstdint>

#include "core/Board.h"
#include "core/Presentation.h"

namespace brinefall {

struct ScreenPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// A marker of natural size W x H drawn here covers (X, Y) to (X + W - Shrink, Y + H - Shrink).
struct MarkPlace {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Shrink = 0;
  bool operator==(const MarkPlace&) const = default;
};

// Indexed [row][column] of the PlayerGrid: Hit for the home-board hit marker, Miss for the home-board miss
// marker, Sunk for the sunk marker and the explosion's debris.
struct MarkPlaces {
  MarkPlace Hit[kBoardSize][kBoardSize];
  MarkPlace Miss[kBoardSize][kBoardSize];
  MarkPlace Sunk[kBoardSize][kBoardSize];
};

// A ship picture of natural size W x H is stretched into (X, Y) to (X + W + WidthAdjust, Y + H +
// HeightAdjust); both adjustments are equal and 0 or negative.
struct ShipPlace {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t WidthAdjust = 0;
  std::int32_t HeightAdjust = 0;
  bool operator==(const ShipPlace&) const = default;
};

// Every anchor a ship can take during a game is filled: a vertical ship of length L is anchored at its
// nearest cell (rows L - 1 .. 9), a horizontal one at its left cell (columns 0 .. 10 - L). The rest stay 0.
struct ShipPlaces {
  ShipPlace Place[kShipKinds][kBoardSize][kBoardSize][2];  // [kind][row][column][Direction - 1]

  const ShipPlace& At(ShipKind kind, int row, int column, std::int32_t direction) const {
    return Place[kind][row][column][direction - 1];
  }
  ShipPlace& At(ShipKind kind, int row, int column, std::int32_t direction) {
    return Place[kind][row][column][direction - 1];
  }
};

MarkPlaces BuildMarkPlaces();

// Reads the ships' lengths from the table, which must already be set.
ShipPlaces BuildShipPlaces(const ShipTable& table);

// Whether a ship of the given length can be anchored at (row, column) in that direction during a game.
bool IsGameAnchor(int length, int row, int column, std::int32_t direction);

// The target grid on the play area: its picture's top-left corner, where its first lines cross, and a
// cell's size from one grid line to the next. A cell's inside begins a pixel past its lines.
inline constexpr ScreenPoint kTargetGridCorner{195, 1};
inline constexpr int kTargetCellWidth = 25;
inline constexpr int kTargetCellHeight = 22;

// Where the target grid takes presses and keys on the play area: from its left line and below its top
// line, ten cells each way.
inline constexpr Rect kTargetGridArea{kTargetGridCorner.X, kTargetGridCorner.Y + 1,
                                      kBoardSize* kTargetCellWidth, kBoardSize* kTargetCellHeight};

// The inner top-left pixel of a target-grid cell, where its markers are drawn.
ScreenPoint FindXYCoord(int column, int row);

// A target-grid cell's inside: from FindXYCoord up to its next lines.
Rect TargetCellRect(int row, int column);

struct AimedCell {
  int Column = 0;
  int Row = 0;
  ScreenPoint Corner;  // FindXYCoord of the cell
};

// Maps a press on the target grid, given in play-area pixels (the grid picture's point moved by
// kTargetGridCorner), to its cell. Presses on the grid's first pixel column or row still belong to cell 0.
AimedCell FindCoord(ScreenPoint press);

// The home board's eleven row boundaries, from the far edge (k = 0) to the near edge (k = 10).
struct CrossLine {
  int Y = 0;
  int Left = 0;
  int Right = 0;
  bool operator==(const CrossLine&) const = default;
};
std::array<CrossLine, kBoardSize + 1> BuildCrossLines();

// Column boundary k of the home board runs from (195 + 25k, 221) to (40 + 56k, 366), continuing the
// target grid's vertical k.
ScreenPoint FanLineTop(int k);
ScreenPoint FanLineBottom(int k);

// The home board's bounding box on the play area, from its far edge under the target grid to its near
// edge, both outer column boundaries included.
Rect HomeBoardArea();

// The bounding box on the play area of the home-board cell between cross lines `row` and `row` + 1 and
// column boundaries `column` and `column` + 1.
Rect HomeCellBounds(int row, int column);

}  // namespace brinefall
