// Small pictures for pixel-exact tests: built from tables of colours, read back as
// tables, and wrapped bottom-up stores whose row padding is watched.
//
//   Bitmap b = pictureFrom({{kRed, kBlue}, {kBlack, kWhite}});   // 2 x 2, row 0 on top
//   EXPECT_EQ(pixelsOf(b), (Pixels{{kRed, kBlue}, {kBlack, kWhite}}));
#pragma once

#include <cstdint>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel::test {

// Rows of colours, row 0 first; every row as wide as the first.
using Pixels = std::vector<std::vector<Color>>;

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0xFF0000;

inline Bitmap pictureFrom(const Pixels& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = height == 0 ? 0 : static_cast<int>(rows.front().size());
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setPixel(x, y, rows[y][x]);
  return b;
}

inline Pixels pixelsOf(const Bitmap& b) {
  Pixels rows(static_cast<std::size_t>(b.height()), std::vector<Color>(static_cast<std::size_t>(b.width())));
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) rows[y][x] = b.pixel(x, y);
  return rows;
}

// A colour unique to (x, y) for pictures up to 256 x 256, with a tag in the blue byte
// so that two patterned pictures can be told apart.
constexpr Color patternColor(int x, int y, std::uint8_t tag = 0x40) {
  return static_cast<Color>(x & 0xFF) | static_cast<Color>(y & 0xFF) << 8 | static_cast<Color>(tag) << 16;
}

inline Pixels patternPixels(int width, int height, std::uint8_t tag = 0x40) {
  Pixels rows(static_cast<std::size_t>(height), std::vector<Color>(static_cast<std::size_t>(width)));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rows[y][x] = patternColor(x, y, tag);
  return rows;
}

inline Bitmap patterned(int width, int height, std::uint8_t tag = 0x40) {
  return pictureFrom(patternPixels(width, height, tag));
}

// A bottom-up store, as a Windows DIB section lies in memory, wrapped by a Bitmap. The
// store is exactly as large as its padded rows, so ASan sees any access beyond it, and
// every padding byte holds kPadding so that a write into the padding shows.
class WrappedPicture {
 public:
  static constexpr std::uint8_t kPadding = 0xA5;

  explicit WrappedPicture(const Pixels& rows)
      : height_(static_cast<int>(rows.size())),
        width_(height_ == 0 ? 0 : static_cast<int>(rows.front().size())),
        stride_(Bitmap::paddedRowBytes(width_)),
        store_(static_cast<std::size_t>(stride_ * height_), kPadding) {
    std::uint8_t* top = store_.data() + (height_ - 1) * stride_;
    bitmap = Bitmap::wrap(top, width_, height_, -stride_);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) bitmap.setPixel(x, y, rows[y][x]);
  }
  WrappedPicture(const WrappedPicture&) = delete;
  WrappedPicture& operator=(const WrappedPicture&) = delete;

  bool paddingIntact() const {
    for (int y = 0; y < height_; ++y)
      for (auto i = static_cast<std::ptrdiff_t>(width_) * Bitmap::kBytesPerPixel; i < stride_; ++i)
        if (store_[static_cast<std::size_t>(y * stride_ + i)] != kPadding) return false;
    return true;
  }

  Bitmap bitmap;

 private:
  int height_;
  int width_;
  std::ptrdiff_t stride_;
  std::vector<std::uint8_t> store_;
};

}  // namespace orvanel::test
