// The effects draw their frames on a part of the screen picture that shares its pixels.
// The Windows screen is a bottom-up DIB section and the headless one a top-down store: on
// either, what is drawn on the part must land exactly on its area, and nowhere else.
#include <gtest/gtest.h>

#include "bitmaps/drawing.h"
#include "scene/screen_areas.h"
#include "tests/support/pictures.h"

namespace orvanel {
namespace {

using test::kRed;
using test::patterned;
using test::patternPixels;
using test::Pixels;
using test::pixelsOf;
using test::WrappedPicture;

TEST(ScreenAreas, DrawingOnAPartDrawsOnItsAreaOfThePicture) {
  // 7 pixels make 21 bytes a row, padded to 24: a write past a row's end would show.
  const Rect areas[] = {{1, 1, 4, 3}, {4, 2, 7, 5}, {0, 0, 7, 5}, {6, 0, 7, 1}};
  for (const Rect& area : areas) {
    SCOPED_TRACE(::testing::Message() << area.Left << "," << area.Top << "," << area.Right << "," << area.Bottom);
    Pixels expected = patternPixels(7, 5);
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) expected[y][x] = kRed;

    WrappedPicture bottomUp(patternPixels(7, 5));
    Bitmap part = PartOf(bottomUp.bitmap, area);
    FillRect(part, {-5, -5, 100, 100}, kRed);
    EXPECT_EQ(pixelsOf(bottomUp.bitmap), expected);
    EXPECT_TRUE(bottomUp.paddingIntact());

    Bitmap topDown = patterned(7, 5);
    Bitmap topDownPart = PartOf(topDown, area);
    FillRect(topDownPart, {-5, -5, 100, 100}, kRed);
    EXPECT_EQ(pixelsOf(topDown), expected);
  }
}

}  // namespace
}  // namespace orvanel
