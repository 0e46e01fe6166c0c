// Pictures a whole factor larger: every pixel a k x k block, nothing written beyond the
// blocks of the area, as 3-byte pixels into a picture and as 4-byte words; and a whole
// factor smaller, each pixel the average of its block.
#include "bitmaps/whole_scale.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/pictures.h"

namespace orvanel {
namespace {

using test::pictureFrom;
using test::Pixels;

constexpr Color A = 0x112233, B = 0x445566, C = 0x778899, D = 0xAABBCC, X = 0x0F0F0F;

TEST(EnlargeRect, FillsEachBlockFromItsPixelWithinTheArea) {
  struct Case {
    Rect area;
    int k;
    Pixels dest;  // a 5 x 4 picture of X before
  };
  const Case cases[] = {
      {{0, 0, 2, 2}, 2, {{A, A, B, B, X}, {A, A, B, B, X}, {C, C, D, D, X}, {C, C, D, D, X}}},
      {{1, 0, 2, 2}, 2, {{X, X, B, B, X}, {X, X, B, B, X}, {X, X, D, D, X}, {X, X, D, D, X}}},
      // Only whole blocks: a 3 x 3 block of the second column would cross the right edge.
      {{0, 0, 2, 2}, 3, {{A, A, A, X, X}, {A, A, A, X, X}, {A, A, A, X, X}, {X, X, X, X, X}}},
      {{0, 1, 2, 2}, 1, {{X, X, X, X, X}, {C, D, X, X, X}, {X, X, X, X, X}, {X, X, X, X, X}}},
      {{-5, -5, 9, 9}, 2, {{A, A, B, B, X}, {A, A, B, B, X}, {C, C, D, D, X}, {C, C, D, D, X}}},
  };
  const Bitmap source = pictureFrom({{A, B}, {C, D}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    Bitmap dest = pictureFrom(Pixels(4, std::vector<Color>(5, X)));
    EnlargeRect(source, c.area, c.k, dest);
    EXPECT_EQ(test::pixelsOf(dest), c.dest);
  }
}

TEST(EnlargeToBgrx, GivesEachRowOfBlocksAsWords) {
  const Bitmap picture = test::patterned(21, 3);
  const Rect area{2, 1, 20, 3};
  for (const int k : {1, 2, 3}) {
    SCOPED_TRACE(k);
    const std::size_t width = static_cast<std::size_t>(area.width() * k);
    std::vector<std::uint32_t> words(width * static_cast<std::size_t>(area.height() * k) + 1, 0xDEADBEEF);
    EnlargeToBgrx(picture, area, k, words.data());
    for (std::size_t y = 0; y < static_cast<std::size_t>(area.height() * k); ++y)
      for (std::size_t x = 0; x < width; ++x) {
        const Color c = picture.pixel(area.Left + static_cast<int>(x) / k, area.Top + static_cast<int>(y) / k);
        const std::uint32_t expected = static_cast<std::uint32_t>(blueOf(c)) | greenOf(c) << 8 | redOf(c) << 16;
        ASSERT_EQ(words[y * width + x], expected) << x << "," << y;
      }
    EXPECT_EQ(words.back(), 0xDEADBEEFu) << "nothing written past the blocks";
  }
}

TEST(ShrinkByAveraging, GivesEachPixelTheRoundedAverageOfItsBlock) {
  // Each channel on its own; the third column and the last row make no whole block.
  const Bitmap source = pictureFrom({{0x000000, 0x0000FF, 0x101010}, {0x00FF00, 0x010101, 0x101010},
                                     {0x101010, 0x101010, 0x101010}});
  Bitmap dest = pictureFrom({{X, X}, {X, X}});
  ShrinkByAveraging(source, 2, dest);
  // Red: (0 + 255 + 0 + 1) / 4 = 64; green: (0 + 0 + 255 + 1) / 4 = 64; blue: 1 / 4 = 0.
  EXPECT_EQ(test::pixelsOf(dest), (Pixels{{0x004040, X}, {X, X}}));
}

}  // namespace
}  // namespace orvanel
