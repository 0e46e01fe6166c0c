// Pixels as 4-byte words: every pixel of the area in its word, blue in the low byte and
// a zero high byte, on every pixel path (the vector code takes sixteen pixels at a time,
// the rest goes pixel by pixel).
#include "bitmaps/bgrx.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/pictures.h"

namespace orvanel {
namespace {

TEST(CopyToBgrx, GivesEveryPixelOfTheAreaAsAWord) {
  const Bitmap picture = test::patterned(70, 5);
  for (const Rect area : {Rect{0, 0, 70, 5}, Rect{3, 1, 19, 4}, Rect{1, 2, 18, 3}, Rect{69, 0, 70, 5}, Rect{5, 5, 40, 5}}) {
    std::vector<std::uint32_t> words(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()) + 1, 0xDEADBEEF);
    CopyToBgrx(picture, area, words.data());
    std::size_t at = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x, ++at) {
        const Color c = picture.pixel(x, y);  // 0x00BBGGRR
        const std::uint32_t expected = static_cast<std::uint32_t>(blueOf(c)) | greenOf(c) << 8 | redOf(c) << 16;
        ASSERT_EQ(words[at], expected) << x << "," << y;
      }
    EXPECT_EQ(words[at], 0xDEADBEEFu) << "nothing written past the area";
  }
}

}  // namespace
}  // namespace orvanel
