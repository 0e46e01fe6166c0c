// SmoothLineTo on small white pictures: the exact band it paints, its blending, its
// clipping, and that it never reaches outside the picture.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "bitmaps/bmp_ops.h"
#include "tests/support/pictures.h"

namespace orvanel {
namespace {

using test::kBlack;
using test::kRed;
using test::kWhite;
using test::Pixels;
using test::pixelsOf;
using test::WrappedPicture;

Pixels white(int width, int height) { return Pixels(static_cast<std::size_t>(height), std::vector<Color>(static_cast<std::size_t>(width), kWhite)); }

void drawLine(Bitmap& b, Point from, Point to, int penWidth, Color colour) {
  b.canvas.PenColor = colour;
  b.canvas.PenWidth = penWidth;
  b.canvas.MoveTo(from.X, from.Y);
  SmoothLineTo(b, to.X, to.Y);
}

std::string describe(Point from, Point to, int penWidth) {
  std::ostringstream text;
  text << "(" << from.X << "," << from.Y << ") to (" << to.X << "," << to.Y << ") width " << penWidth;
  return text.str();
}

TEST(SmoothLineTo, PaintsExactlyTheBandOfStraightLines) {
  struct Case {
    Point from, to;
    int penWidth;
    Rect painted;  // full pen colour here, untouched elsewhere
  };
  const Case cases[] = {
      {{3, 8}, {35, 8}, 5, {3, 6, 36, 11}},
      {{35, 8}, {3, 8}, 5, {3, 6, 36, 11}},
      {{10, 1}, {10, 14}, 4, {8, 1, 12, 15}},  // column 12 is examined at weight 1 and kept
      {{10, 14}, {10, 1}, 4, {8, 1, 12, 15}},
      {{0, 5}, {9, 5}, 1, {0, 5, 10, 6}},
      {{4, 2}, {4, 9}, 1, {4, 2, 5, 10}},
      {{3, 2}, {35, 2}, 5, {3, 1, 36, 5}},     // walked up from row 4; the stop row is clamped to 0
      {{3, 13}, {35, 13}, 5, {3, 11, 36, 16}},  // walked up from the last row, which is painted
      {{2, 5}, {9, 5}, 0, {2, 5, 10, 6}},      // width 0 is a thin line, centre included
      {{4, 2}, {4, 9}, 0, {4, 2, 5, 10}},
      {{4, 2}, {4, 9}, -3, {4, 2, 5, 10}},     // as is a negative width
      {{-20, 7}, {60, 7}, 3, {0, 6, 40, 9}},   // clamped to the picture's columns
      {{5, -9}, {5, 99}, 2, {4, 0, 6, 16}},    // and rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.from, c.to, c.penWidth));
    WrappedPicture picture(white(40, 16));
    drawLine(picture.bitmap, c.from, c.to, c.penWidth, kRed);
    Pixels expected = white(40, 16);
    for (int y = c.painted.Top; y < c.painted.Bottom; ++y)
      for (int x = c.painted.Left; x < c.painted.Right; ++x) expected[y][x] = kRed;
    EXPECT_EQ(pixelsOf(picture.bitmap), expected);
    EXPECT_TRUE(picture.paddingIntact());
    EXPECT_EQ(picture.bitmap.canvas.PenPos, c.from);  // the pen does not move
  }
}

TEST(SmoothLineTo, ThinDiagonalSharesOnePixelOfColourPerColumn) {
  Bitmap forward = test::pictureFrom(white(34, 14));
  drawLine(forward, {2, 2}, {30, 10}, 1, kBlack);
  for (int x = 0; x < 34; ++x) {
    double coverage = 0;
    int touched = 0;
    for (int y = 0; y < 14; ++y) {
      const Color c = forward.pixel(x, y);
      ASSERT_TRUE(redOf(c) == greenOf(c) && greenOf(c) == blueOf(c)) << x << "," << y;
      coverage += 1.0 - redOf(c) / 255.0;
      touched += c != kWhite;
    }
    if (x < 2 || x > 30) {
      EXPECT_EQ(touched, 0) << "column " << x;
    } else {
      EXPECT_LE(touched, 2) << "column " << x;
      EXPECT_NEAR(coverage, 1.0, 3.0 / 255) << "column " << x;  // bytes are truncated
    }
  }
  Bitmap backward = test::pictureFrom(white(34, 14));
  drawLine(backward, {30, 10}, {2, 2}, 1, kBlack);
  EXPECT_EQ(pixelsOf(backward), pixelsOf(forward));
}

TEST(SmoothLineTo, BlendsTheEdgeByItsWeight) {
  // From (0, 0) to (2, 1) the centre crosses column 1 at y 0.5: weight 0.5 on both rows.
  Bitmap b = test::pictureFrom(white(4, 3));
  drawLine(b, {0, 0}, {2, 1}, 1, kRed);
  const Color half = PackColor(255, 127, 127);
  EXPECT_EQ(pixelsOf(b), (Pixels{{kRed, half, kWhite, kWhite}, {kWhite, half, kRed, kWhite}, {kWhite, kWhite, kWhite, kWhite}}));
}

TEST(SmoothLineTo, ShallowBandGoingDownStopsAboveTheLastRow) {
  // Going down, the band of the right end point would cover rows 12 to 16; its stop row
  // is clamped to 15, the last row, which stays unpainted. Both orders draw the same.
  Bitmap forward = test::pictureFrom(white(40, 16));
  drawLine(forward, {3, 10}, {35, 14}, 5, kRed);
  EXPECT_EQ(forward.pixel(35, 14), kRed);
  EXPECT_EQ(forward.pixel(35, 15), kWhite);
  EXPECT_EQ(forward.pixel(3, 8), kRed);
  Bitmap backward = test::pictureFrom(white(40, 16));
  drawLine(backward, {35, 14}, {3, 10}, 5, kRed);
  EXPECT_EQ(pixelsOf(backward), pixelsOf(forward));
}

TEST(SmoothLineTo, SteepLineFromLeftOfThePictureStartsAtColumnZero) {
  Bitmap b = test::pictureFrom(white(20, 40));
  drawLine(b, {-10, 0}, {5, 30}, 3, kRed);
  EXPECT_EQ(b.pixel(0, 0), kRed);
  EXPECT_EQ(b.pixel(5, 30), kRed);
  EXPECT_EQ(b.pixel(5, 31), kWhite);  // cut at the end point's row
}

TEST(SmoothLineTo, StaysInsideThePictureWhateverTheEndPoints) {
  struct Case {
    Point from, to;
    int penWidth;
    bool drawsNothing;
  };
  const Case cases[] = {
      {{-50, 3}, {-1, 12}, 3, true},  // both left of the picture
      {{31, 3}, {90, 12}, 3, true},   // both right
      {{2, -40}, {28, -1}, 3, true},  // both above
      {{2, 21}, {28, 60}, 3, true},   // both below
      {{2, -40}, {3, -1}, 3, true},   // steep, both above
      {{4, 25}, {3, 90}, 2, true},    // steep, both below
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, 7, false},
      {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, 1, false},
      {{-5, 10}, {40, 12}, 1000000, false},
      {{3, -5}, {5, 40}, INT_MAX, false},
      {{29, 19}, {29, 19}, 9, false},  // a single point in the corner
      {{0, 0}, {0, 0}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.from, c.to, c.penWidth));
    WrappedPicture picture(white(30, 20));
    drawLine(picture.bitmap, c.from, c.to, c.penWidth, kRed);
    EXPECT_TRUE(picture.paddingIntact());
    EXPECT_EQ(pixelsOf(picture.bitmap) == white(30, 20), c.drawsNothing);
  }
}

TEST(SmoothLineTo, LeavesAnEmptyPictureAlone) {
  Bitmap empty(0, 5);
  drawLine(empty, {0, 0}, {3, 3}, 3, kRed);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace orvanel
