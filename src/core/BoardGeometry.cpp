#include "core/BoardGeometry.h"

#include <algorithm>

#include <cmath>

namespace brinefall {
namespace {

struct RowRule {
  int X0, DX, Y, Shrink;
};

// Per home-board row: Hit, Miss and Sunk places.
constexpr RowRule kMarkRules[kBoardSize][3] = {
    {{189, 27, 210, 28}, {195, 26, 225, 9}, {191, 26, 225, 11}},
    {{179, 29, 225, 27}, {182, 29, 236, 9}, {176, 29, 236, 12}},
    {{163, 32, 233, 25}, {172, 31, 248, 9}, {169, 31, 248, 9}},
    {{152, 35, 245, 23}, {159, 34, 260, 8}, {156, 34, 260, 8}},
    {{140, 37, 260, 22}, {145, 37, 275, 8}, {142, 37, 275, 8}},
    {{122, 41, 270, 18}, {130, 40, 288, 8}, {127, 40, 288, 8}},
    {{104, 44, 280, 12}, {112, 44, 303, 7}, {108, 44, 303, 7}},
    {{85, 48, 290, 6}, {97, 47, 318, 5}, {94, 47, 318, 5}},
    {{65, 52, 305, 2}, {79, 51, 334, 3}, {76, 51, 334, 3}},
    {{55, 54, 323, 0}, {64, 54, 350, 0}, {58, 54, 350, 0}},
};

// A vertical ship's walk from its nearest anchor (row 9) into the depth: start X, Y, S and their steps.
struct VerticalStart {
  double X, Y, S, DX, DY, DS;
};

constexpr VerticalStart kVerticalStarts[kBoardSize][kShipKinds] = {
    {{50, 270, -8, 19, -14.5, 3.5},
     {62, 277, -8, 18, -15, 3},
     {62, 292, -8, 19, -16, 3},
     {67, 306, -8, 18.5, -17, 3},
     {62, 316, -8, 20, -17.5, 3}},
    {{105, 265, -8, 14.9, -13, 4.9},
     {117, 275, -8, 14, -14, 4},
     {114, 292, -8, 15, -16, 3},
     {120, 305, -8, 15, -17, 3},
     {118, 315, -8, 15, -17.4, 3}},
    {{160, 262, -8, 11, -13, 4.5},
     {170, 280, -8, 10, -16, 3},
     {169, 292, -8, 11, -16, 3},
     {173, 305, -8, 11, -16, 3.2},
     {170, 315, -8, 11.5, -17.4, 3}},
    {{213, 265, -8, 7, -13, 4.5},
     {222, 276, -8, 7, -15, 3.5},
     {220, 292, -8, 8, -16, 3.5},
     {231, 304, -8, 6.5, -16.5, 3.2},
     {223, 315, -8, 7.5, -17.2, 3}},
    {{270, 267, -8, 3, -13, 4.5},
     {275, 276, -8, 3, -14.2, 4.5},
     {275, 290, -8, 3.5, -15.7, 3.5},
     {278, 302, -8, 3, -16.5, 3.2},
     {278, 315, -8, 3, -17.2, 3.5}},
    {{267, 267, -8, 2.5, -11.5, 5.5},
     {261, 276, -8, 2.6, -12, 5.5},
     {259, 290, -8, 2.5, -13.5, 5},
     {254, 302, -8, 2.8, -14, 5},
     {255, 315, -8, 3, -14, 5.5}},
    {{322, 265, -8, -1.6, -13, 4.5},
     {315, 274, -8, -1.5, -14.2, 4},
     {315, 292, -8, -1.5, -15.5, 3.5},
     {306, 304, -8, -1.5, -16.5, 3.2},
     {308, 316, -8, -0.6, -17.2, 3.5}},
    {{377, 262, -8, -6.2, -13, 4.5},
     {367, 278, -6, -6, -15, 3.6},
     {369, 292, -8, -6.6, -16, 3},
     {363, 305, -8, -6, -16, 3.2},
     {365, 315, -8, -6, -17.4, 3}},
    {{432, 265, -8, -9, -13, 4.9},
     {420, 275, -8, -9.3, -14, 4},
     {420, 292, -8, -10, -16, 3},
     {415, 305, -8, -10, -17, 3},
     {417, 315, -8, -10, -17.4, 3}},
    {{486, 270, -8, -13.5, -14.5, 3.5},
     {476, 277, -8, -13, -14.5, 4},
     {471, 292, -8, -14, -16, 3},
     {469, 302, -8, -13.5, -16, 3.5},
     {469, 315, -8, -11.5, -16.3, 4}},
};

// A horizontal ship's row: X of anchor column 0, Y, X step per column, and the shrink.
struct HorizontalRow {
  int X0, Y, DX, S;
};

constexpr HorizontalRow kHorizontalRows[kBoardSize][kShipKinds] = {
    {{184, 200, 27, -145},
     {186, 193, 27, -110},
     {188, 202, 27, -88},
     {183, 205, 27, -88},
     {186, 212, 27, -64}},
    {{172, 210, 29, -135},
     {175, 203, 29, -105},
     {176, 211, 29, -82},
     {173, 215, 29, -82},
     {176, 222, 29, -58}},
    {{161, 220, 32, -125},
     {159, 211, 32, -92},
     {159, 219, 32, -70},
     {156, 225, 32, -70},
     {159, 232, 32, -50}},
    {{143, 228, 35, -105},
     {144, 220, 35, -80},
     {144, 228, 35, -60},
     {141, 234, 35, -60},
     {143, 243, 35, -42}},
    {{128, 238, 38, -90}, {126, 227, 38, -65}, {131, 238, 38, -53}, {130, 246, 38, -53}, {129, 256, 38, -40}},
    {{118, 248, 41, -75}, {114, 239, 41, -55}, {116, 250, 41, -45}, {112, 259, 41, -45}, {113, 268, 41, -32}},
    {{92, 262, 45, -55}, {96, 250, 45, -40}, {102, 265, 44, -38}, {96, 271, 45, -38}, {100, 280, 44, -26}},
    {{75, 272, 48, -38}, {80, 262, 48, -30}, {87, 276, 47, -26}, {85, 283, 47, -26}, {80, 295, 48, -20}},
    {{57, 282, 52, -18}, {63, 274, 52, -18}, {68, 288, 51, -18}, {68, 300, 51, -18}, {68, 310, 51, -18}},
    {{43, 298, 55, -1}, {43, 285, 55, -1}, {43, 300, 55, -1}, {43, 312, 55, -1}, {43, 320, 55, -1}},
};

// Rounds to the nearest integer with ties to the even one (the default floating-point rounding mode).
int Nearest(double v) {
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

MarkPlaces BuildMarkPlaces() {
  MarkPlaces places{};
  for (int row = 0; row < kBoardSize; ++row) {
    MarkPlace(*targets[3])[kBoardSize] = {places.Hit, places.Miss, places.Sunk};
    for (int which = 0; which < 3; ++which) {
      const RowRule& rule = kMarkRules[row][which];
      for (int column = 0; column < kBoardSize; ++column) {
        targets[which][row][column] = {rule.X0 + column * rule.DX, rule.Y, rule.Shrink};
      }
    }
  }
  return places;
}

bool IsGameAnchor(int length, int row, int column, std::int32_t direction) {
  if (!BoardGrid::OnBoard(row, column)) return false;
  if (direction == kVertical) return row >= length - 1;
  if (direction == kHorizontal) return column <= kBoardSize - length;
  return false;
}

ShipPlaces BuildShipPlaces(const ShipTable& table) {
  ShipPlaces places{};
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    const int length = table[kind].Length;
    for (int column = 0; column < kBoardSize; ++column) {
      const VerticalStart& start = kVerticalStarts[column][kind];
      const double factor = column == 5 ? 0.98 : 0.92;
      const double shrinkFactor = column == 5 ? 0.98 : 1.1;
      int x = static_cast<int>(start.X), y = static_cast<int>(start.Y), s = static_cast<int>(start.S);
      double dx = start.DX, dy = start.DY, ds = start.DS;
      for (int row = kBoardSize - 1; row >= length - 1; --row) {
        places.At(kind, row, column, kVertical) = {x, y, s, s};
        x += Nearest(dx);
        y += Nearest(dy);
        s -= Nearest(ds);
        dx *= factor;
        dy *= factor;
        ds *= shrinkFactor;
      }
    }
    for (int row = 0; row < kBoardSize; ++row) {
      const HorizontalRow& rule = kHorizontalRows[row][kind];
      for (int column = 0; column <= kBoardSize - length; ++column) {
        places.At(kind, row, column, kHorizontal) = {rule.X0 + column * rule.DX, rule.Y, rule.S, rule.S};
      }
    }
  }
  return places;
}

ScreenPoint FindXYCoord(int column, int row) {
  return {kTargetGridCorner.X + 1 + kTargetCellWidth * column,
          kTargetGridCorner.Y + 1 + kTargetCellHeight * row};
}

Rect TargetCellRect(int row, int column) {
  const ScreenPoint corner = FindXYCoord(column, row);
  return {corner.X, corner.Y, kTargetCellWidth - 1, kTargetCellHeight - 1};
}

AimedCell FindCoord(ScreenPoint press) {
  // Integer division truncates towards zero, so the grid's first pixel column and row fall into cell 0.
  const ScreenPoint first = FindXYCoord(0, 0);
  const int column = (press.X - first.X) / kTargetCellWidth;
  const int row = (press.Y - first.Y) / kTargetCellHeight;
  return {column, row, FindXYCoord(column, row)};
}

std::array<CrossLine, kBoardSize + 1> BuildCrossLines() {
  std::array<CrossLine, kBoardSize + 1> lines{};
  lines[0] = {221, 195, 445};
  for (int k = 1; k <= kBoardSize; ++k) {
    const int d = k <= 3 ? 12 : k == 4 ? 14 : k <= 7 ? 16 : 19;
    lines[k] = {Nearest(lines[k - 1].Y * 1.052), lines[k - 1].Left - d, lines[k - 1].Right + d};
  }
  return lines;
}

ScreenPoint FanLineTop(int k) {
  return {195 + 25 * k, 221};
}
ScreenPoint FanLineBottom(int k) {
  return {40 + 56 * k, 366};
}

Rect HomeBoardArea() {
  const ScreenPoint farLeft = FanLineTop(0);
  const ScreenPoint nearLeft = FanLineBottom(0);
  const ScreenPoint nearRight = FanLineBottom(kBoardSize);
  return {nearLeft.X, farLeft.Y, nearRight.X - nearLeft.X + 1, nearLeft.Y - farLeft.Y + 1};
}

namespace {

// Where column boundary k crosses the height y, between its two ends.
double FanX(int k, int y) {
  const ScreenPoint top = FanLineTop(k);
  const ScreenPoint bottom = FanLineBottom(k);
  return top.X + double(bottom.X - top.X) * (y - top.Y) / (bottom.Y - top.Y);
}

}  // namespace

Rect HomeCellBounds(int row, int column) {
  const auto lines = BuildCrossLines();
  const int top = lines[row].Y;
  const int bottom = lines[row + 1].Y;
  const int left = int(std::min(FanX(column, top), FanX(column, bottom)));
  const int right = int(std::max(FanX(column + 1, top), FanX(column + 1, bottom)));
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace brinefall
