// The pixel layouts of a server's TrueColor images: our 24-bit pictures written into
// each and read back.
#include <gtest/gtest.h>

#include <algorithm>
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

// A row long enough for the vector code, starting and ending off its groups of pixels.
TEST(PixelLayout, TheUsualThirtyTwoBitsOfLongRowsAreEachPixelsWord) {
  Bitmap picture(45, 2);
  for (int x = 0; x < 45; ++x) picture.setPixel(x, 1, static_cast<Color>(0x010203 * (x + 1)));
  const int stride = 46 * 4;
  std::vector<std::uint32_t> image(46 * 2, 0xEEEEEEEE);
  WriteImageRows(picture, {3, 1, 44, 2}, PixelLayout{}, reinterpret_cast<std::uint8_t*>(image.data()), stride);
  for (int x = 0; x < 46; ++x) {
    const Color c = picture.pixel(std::min(x, 44), 1);
    // Colors are 0x00BBGGRR; the server's word is 0x00RRGGBB.
    const std::uint32_t word = (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    EXPECT_EQ(image[static_cast<std::size_t>(46 + x)], x >= 3 && x < 44 ? word : 0xEEEEEEEE) << x;
  }
  EXPECT_EQ(image[0], 0xEEEEEEEE);  // the row above: untouched
}

std::uint32_t pixelAt(const std::vector<std::uint8_t>& image, std::size_t offset, int bytes) {
  std::uint32_t pixel = 0;
  for (int i = bytes - 1; i >= 0; --i) pixel = pixel << 8 | image[offset + static_cast<std::size_t>(i)];
  return pixel;  // this machine's (little-endian) order
}

// Each display's layout: the pixel that a colour becomes, and a picture written and
// read back keeping what the layout can hold.
TEST(PixelLayout, EachLayoutWritesItsPixelsAndReadsThemBack) {
  struct Case {
    const char* name;
    PixelLayout layout;
    std::uint32_t written;  // 0x804020 (red 0x20, green 0x40, blue 0x80) as a pixel
    Color back;             // and as the layout gives it back
  };
  const Case cases[] = {
      {"depth 24 in 32 bits", {32, 0xFF0000, 0x00FF00, 0x0000FF}, 0x204080, 0x804020},
      {"depth 24 in 32 bits, red low", {32, 0x0000FF, 0x00FF00, 0xFF0000}, 0x804020, 0x804020},
      {"depth 24 in 24 bits", {24, 0xFF0000, 0x00FF00, 0x0000FF}, 0x204080, 0x804020},
      {"depth 16, 5-6-5", {16, 0xF800, 0x07E0, 0x001F}, 0x2210, 0x844121},
      {"depth 15, 5-5-5", {16, 0x7C00, 0x03E0, 0x001F}, 0x1110, 0x844221},
      {"depth 30, 10 bits a colour", {32, 0x3FF00000, 0x000FFC00, 0x000003FF}, 0x08040602, 0x804020},
      {"depth 30, blue high", {32, 0x000003FF, 0x000FFC00, 0x3FF00000}, 0x20240480, 0x804020},
      {"depth 8, 3-3-2", {8, 0xE0, 0x1C, 0x03}, 0x2A, 0xAA4924},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.layout.supported());
    const Bitmap picture = sample();
    const int bytes = c.layout.bitsPerPixel / 8;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(3 * bytes * 2));
    WriteImageRows(picture, BoundsOf(picture), c.layout, image.data(), 3 * bytes);
    EXPECT_EQ(pixelAt(image, static_cast<std::size_t>(4 * bytes), bytes), c.written);
    Bitmap back(3, 2);
    ReadImageRows(image.data(), 3 * bytes, c.layout, back);
    // Full and no intensity of each colour survive every layout.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}) EXPECT_EQ(back.pixel(x, y), picture.pixel(x, y));
    EXPECT_EQ(back.pixel(1, 1), c.back);
  }
}

TEST(PixelLayout, LayoutsItCannotWriteAreNotSupported) {
  struct Case {
    const char* name;
    PixelLayout layout;
  };
  const Case cases[] = {
      {"a colour map's visual: no masks", {8, 0, 0, 0}},
      {"12 bits a pixel", {12, 0xF00, 0x0F0, 0x00F}},
      {"masks that overlap", {16, 0xF800, 0x0FE0, 0x001F}},
      {"a mask in two runs", {32, 0xFF0000, 0x00FF00, 0x0000F3}},
      {"masks beyond the pixel", {16, 0x3FF00000, 0x000FFC00, 0x000003FF}},
      {"a channel of 17 bits", {32, 0x0001FFFF, 0x00FE0000, 0xFF000000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.layout.supported());
  }
}

// Written k times larger, each pixel a k x k block of the image, for each width of pixel;
// nothing outside the blocks of the area is touched.
TEST(PixelLayout, EnlargedWritesFillTheBlocksOfTheAreaAlone) {
  const Bitmap picture = sample();
  const Rect area{1, 0, 3, 2};
  for (const PixelLayout layout : {PixelLayout{}, PixelLayout{24, 0xFF0000, 0x00FF00, 0x0000FF},
                                   PixelLayout{16, 0xF800, 0x07E0, 0x001F}}) {
    for (const int k : {2, 3}) {
      SCOPED_TRACE(::testing::Message() << layout.bitsPerPixel << " bits, k = " << k);
      const int width = 3 * k, height = 2 * k, bytes = layout.bitsPerPixel / 8;
      std::vector<std::uint8_t> image(static_cast<std::size_t>(width * bytes * height), 0xEE);
      WriteImageRowsEnlarged(picture, area, k, layout, image.data(), width * bytes);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const auto at = image.begin() + (y * width + x) * bytes;
          if (x < area.Left * k) {
            EXPECT_EQ(*at, 0xEE) << x << "," << y << " lies outside the blocks";
            continue;
          }
          // The block's pixel, as the layout writes that one pixel.
          Bitmap one(1, 1);
          one.setPixel(0, 0, picture.pixel(x / k, y / k));
          std::vector<std::uint8_t> pixel(static_cast<std::size_t>(bytes));
          WriteImageRows(one, {0, 0, 1, 1}, layout, pixel.data(), bytes);
          EXPECT_TRUE(std::equal(pixel.begin(), pixel.end(), at)) << x << "," << y;
        }
    }
  }
}

}  // namespace
}  // namespace orvanel
