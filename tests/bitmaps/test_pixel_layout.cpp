// The pixel layouts of a server's TrueColor images: our 24-bit pictures written into
// each and read back.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "bitmaps/pixel_layout.h"

namespace orvanel {
namespace {

Bitmap sample() {
  Bitmap picture(3, 2);
  picture.setPixel(0, 0, 0x0000FF);  // red
  picture.setPixel(1, 0, 0x00FF00);  // green
  picture.setPixel(2, 0, 0xFF0000);  // blue
  picture.setPixel(0, 1, 0xFFFFFF);
  picture.setPixel(1, 1, 0x804020);
  picture.setPixel(2, 1, 0x000000);
  return picture;
}

TEST(PixelLayout, TheUsualThirtyTwoBitsAreBgrxInMemory) {
  const Bitmap picture = sample();
  std::vector<std::uint8_t> image(3 * 4 * 2, 0xEE);
  WriteImageRows(picture, {1, 1, 3, 2}, PixelLayout{}, image.data(), 12);
  EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 16, image.end()),
            (std::vector<std::uint8_t>{0x80, 0x40, 0x20, 0, 0, 0, 0, 0}));
  EXPECT_EQ(image[0], 0xEE);  // outside the area: untouched
}

// A picture written and read back through each layout keeps what the layout can hold.
TEST(PixelLayout, EachLayoutRoundTrips) {
  struct Case {
    const char* name;
    PixelLayout layout;
    Color grey;  // 0x804020 as the layout keeps it
  };
  const Case cases[] = {
      {"32 bits", {32, 0xFF0000, 0x00FF00, 0x0000FF}, 0x804020},
      {"32 bits, red low", {32, 0x0000FF, 0x00FF00, 0xFF0000}, 0x804020},
      {"24 bits", {24, 0xFF0000, 0x00FF00, 0x0000FF}, 0x804020},
      {"16 bits, 5-6-5", {16, 0xF800, 0x07E0, 0x001F}, 0x844121},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.layout.supported());
    const Bitmap picture = sample();
    const int bytes = c.layout.bitsPerPixel / 8;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(3 * bytes * 2));
    WriteImageRows(picture, BoundsOf(picture), c.layout, image.data(), 3 * bytes);
    Bitmap back(3, 2);
    ReadImageRows(image.data(), 3 * bytes, c.layout, back);
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}) EXPECT_EQ(back.pixel(x, y), picture.pixel(x, y));
    EXPECT_EQ(back.pixel(1, 1), c.grey);
  }
  EXPECT_FALSE((PixelLayout{8, 0xE0, 0x1C, 0x03}.supported()));
  EXPECT_FALSE((PixelLayout{32, 0x3FF00000, 0xFFC00, 0x3FF}.supported()));
}

}  // namespace
}  // namespace orvanel
