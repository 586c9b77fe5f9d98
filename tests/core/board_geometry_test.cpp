#include "core/BoardGeometry.h"

#include <gtest/gtest.h>

namespace brinefall {
namespace {

ShipPlaces GamePlaces() {
  ShipTable table{};
  SetShipLengths(table);
  return BuildShipPlaces(table);
}

// The marker places follow their per-row rule: X grows by the row's step, Y and Shrink stay.
TEST(MarkPlacesTest, MatchTheWorkedCellsAndTheRowRule) {
  const MarkPlaces places = BuildMarkPlaces();
  EXPECT_EQ(places.Hit[9][9], (MarkPlace{541, 323, 0}));
  EXPECT_EQ(places.Miss[0][0], (MarkPlace{195, 225, 9}));
  EXPECT_EQ(places.Sunk[0][0], (MarkPlace{191, 225, 11}));
  EXPECT_EQ(places.Sunk[4][3], (MarkPlace{142 + 3 * 37, 275, 8}));
  EXPECT_EQ(places.Miss[7][9], (MarkPlace{97 + 9 * 47, 318, 5}));
  EXPECT_EQ(places.Hit[1][0], (MarkPlace{179, 225, 27}));
}

// A vertical ship walks from its nearest anchor into the depth with rounded, shrinking steps.
TEST(ShipPlacesTest, VerticalWalksMatchTheWorkedExamples) {
  const ShipPlaces places = GamePlaces();
  struct Case {
    ShipKind kind;
    int column, row;
    ShipPlace expected;
  };
  const Case cases[] = {
      {0, 0, 9, {50, 270, -8, -8}},    {0, 0, 8, {69, 256, -12, -12}},  {0, 0, 7, {86, 243, -16, -16}},
      {0, 0, 6, {102, 231, -20, -20}}, {0, 0, 5, {117, 220, -25, -25}}, {0, 0, 4, {131, 210, -30, -30}},
      {4, 9, 9, {469, 315, -8, -8}},   {4, 9, 8, {457, 299, -12, -12}}, {4, 9, 7, {446, 284, -16, -16}},
      {4, 9, 6, {436, 270, -21, -21}}, {4, 9, 1, {398, 215, -53, -53}}, {1, 7, 9, {367, 278, -6, -6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(places.At(c.kind, c.row, c.column, kVertical), c.expected)
        << "kind " << c.kind << " column " << c.column << " row " << c.row;
  }
}

// A horizontal ship only moves along its row: X = X0 + column * DX.
TEST(ShipPlacesTest, HorizontalRowsMatchTheWorkedExamples) {
  const ShipPlaces places = GamePlaces();
  EXPECT_EQ(places.At(4, 9, 8, kHorizontal), (ShipPlace{483, 320, -1, -1}));
  EXPECT_EQ(places.At(0, 0, 5, kHorizontal), (ShipPlace{319, 200, -145, -145}));
  EXPECT_EQ(places.At(2, 6, 0, kHorizontal), (ShipPlace{102, 265, -38, -38}));
}

// Exactly the anchors a ship can take in a game are filled; every other entry stays 0.
TEST(ShipPlacesTest, OnlyGameAnchorsAreFilled) {
  const ShipPlaces places = GamePlaces();
  int filled = 0;
  for (ShipKind kind = 0; kind < kShipKinds; ++kind) {
    for (int row = 0; row < kBoardSize; ++row) {
      for (int column = 0; column < kBoardSize; ++column) {
        for (std::int32_t direction : {kVertical, kHorizontal}) {
          const ShipPlace& place = places.At(kind, row, column, direction);
          const bool anchor = IsGameAnchor(LengthOfKind(kind), row, column, direction);
          if (anchor) {
            ++filled;
            EXPECT_NE(place.X, 0);
            EXPECT_LE(place.WidthAdjust, 0);
            EXPECT_EQ(place.WidthAdjust, place.HeightAdjust);
          } else {
            EXPECT_EQ(place, ShipPlace{}) << kind << " " << row << " " << column << " " << direction;
          }
        }
      }
    }
  }
  EXPECT_EQ(filled, 760);
  EXPECT_EQ(places.At(0, 3, 0, kVertical), ShipPlace{});
}

// Press points map to cells by truncating division; the first pixel column and row belong to cell 0.
TEST(TargetGridTest, FindCoordMapsPressesToCells) {
  struct Case {
    int areaX, areaY, column, row;
  };
  const Case cases[] = {{0, 0, 0, 0},  {1, 22, 0, 0},    {25, 23, 0, 1},
                        {26, 0, 1, 0}, {249, 219, 9, 9}, {125, 110, 4, 4}};
  for (const Case& c : cases) {
    const AimedCell cell = FindCoord({c.areaX + 195, c.areaY + 1});
    EXPECT_EQ(cell.Column, c.column) << c.areaX;
    EXPECT_EQ(cell.Row, c.row) << c.areaY;
    EXPECT_EQ(cell.Corner, FindXYCoord(c.column, c.row));
  }
  EXPECT_EQ(FindXYCoord(9, 9), (ScreenPoint{421, 200}));
  EXPECT_EQ(FindXYCoord(0, 0), (ScreenPoint{196, 2}));
  EXPECT_EQ(TargetCellRect(9, 9), (Rect{421, 200, 24, 21})) << "inside its lines";
}

// The boards' areas, which the windows take their places from, and each home-board cell's bounds: they
// hold the cell's four corners, where its cross lines meet its column boundaries, and keep inside the
// board.
TEST(BoardAreasTest, EachCellLiesInItsBoundsInsideTheBoard) {
  EXPECT_EQ(kTargetGridArea, (Rect{195, 2, 250, 220}));
  const Rect board = HomeBoardArea();
  EXPECT_EQ(board, (Rect{40, 221, 561, 146}));
  const auto lines = BuildCrossLines();
  const auto inside = [](const Rect& r, double x, int y) {
    return x >= r.Left && x < r.Left + r.Width + 1 && y >= r.Top && y < r.Top + r.Height;
  };
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      const Rect cell = HomeCellBounds(row, column);
      for (const int k : {column, column + 1}) {
        for (const int y : {lines[row].Y, lines[row + 1].Y}) {
          const ScreenPoint top = FanLineTop(k), bottom = FanLineBottom(k);
          const double x = top.X + double(bottom.X - top.X) * (y - top.Y) / (bottom.Y - top.Y);
          EXPECT_TRUE(inside(cell, x, y)) << row << ", " << column << ": corner " << x << ", " << y;
        }
      }
      EXPECT_TRUE(cell.Left >= board.Left && cell.Left + cell.Width <= board.Left + board.Width &&
                  cell.Top >= board.Top && cell.Top + cell.Height <= board.Top + board.Height + 1)
          << row << ", " << column;
    }
  }
}

// The cross lines' rule reproduces the home board's row boundaries.
TEST(HomeBoardTest, CrossLinesFollowTheirRule) {
  const std::array<CrossLine, 11> expected = {{{221, 195, 445},
                                               {232, 183, 457},
                                               {244, 171, 469},
                                               {257, 159, 481},
                                               {270, 145, 495},
                                               {284, 129, 511},
                                               {299, 113, 527},
                                               {315, 97, 543},
                                               {331, 78, 562},
                                               {348, 59, 581},
                                               {366, 40, 600}}};
  EXPECT_EQ(BuildCrossLines(), expected);
  EXPECT_EQ(FanLineTop(10), (ScreenPoint{445, 221}));
  EXPECT_EQ(FanLineBottom(0), (ScreenPoint{40, 366}));
}

}  // namespace
}  // namespace brinefall
