// Text drawn by GDI into our own pictures: where it lands, in which colour, and that
// nothing outside the clip rectangle changes.
#include <gtest/gtest.h>

#include "platform/win32/gdi_text_renderer.h"

namespace orvanel {
namespace {

constexpr Color kGrey = 0x808080;
constexpr Color kYellow = 0x00FFFF;
constexpr Color kBlue = 0xFF0000;

Bitmap filled(int width, int height, Color color) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, color);
  return picture;
}

bool inside(const Rect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

TEST(GdiTextRenderer, ExtentsArePositiveAndGrowWithTheText) {
  GdiTextRenderer text;
  const Point short_ = text.TextExtent("Missing");
  const Point long_ = text.TextExtent("Missing key in registry. Edit settings to fix.");
  EXPECT_GT(short_.X, 0);
  EXPECT_GT(short_.Y, 0);
  EXPECT_GT(long_.X, short_.X);
  EXPECT_EQ(long_.Y, short_.Y);
  EXPECT_EQ(text.TextExtent("").X, 0);
}

TEST(GdiTextRenderer, DrawsUnblendedInTheColourOnTheBackgroundInsideTheClipOnly) {
  GdiTextRenderer text;
  Bitmap picture = filled(120, 40, kGrey);
  const Point extent = text.TextExtent("Wwww");
  // The clip cuts the text off on the right, so clipping shows as well.
  const Rect clip{10, 5, 10 + extent.X / 2, 5 + extent.Y};
  text.TextRect(picture, clip, 10, 5, "Wwww", kYellow, kBlue);

  int textPixels = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Color c = picture.pixel(x, y);
      if (!inside(clip, x, y)) {
        ASSERT_EQ(c, kGrey) << "changed outside the clip at " << x << "," << y;
      } else {
        ASSERT_TRUE(c == kYellow || c == kBlue) << "a blended pixel at " << x << "," << y;
        textPixels += c == kYellow;
      }
    }
  }
  EXPECT_GT(textPixels, 5);
  EXPECT_EQ(picture.pixel(clip.Right - 1, clip.Bottom - 1), kBlue);  // the background fills the rest
}

TEST(GdiTextRenderer, AClipReachingOutsideThePictureIsCutToIt) {
  GdiTextRenderer text;
  Bitmap picture = filled(30, 10, kGrey);
  text.TextRect(picture, Rect{-20, -20, 100, 100}, 0, 0, "Wide text that overflows", kYellow, kBlue);
  EXPECT_EQ(picture.pixel(29, 9), kBlue);
  text.TextRect(picture, Rect{40, 40, 60, 60}, 40, 40, "away", kYellow, kGrey);  // wholly outside
  EXPECT_EQ(picture.pixel(29, 9), kBlue);
}

}  // namespace
}  // namespace orvanel
