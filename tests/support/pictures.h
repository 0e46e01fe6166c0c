// Small pictures for pixel-exact tests: built from tables of colours, read back as
// tables, and wrapped bottom-up stores whose row padding is watched.
//
//   Bitmap b = pictureFrom({{kRed, kBlue}, {kBlack, kWhite}});   // 2 x 2, row 0 on top
//   EXPECT_EQ(pixelsOf(b), (Pixels{{kRed, kBlue}, {kBlack, kWhite}}));
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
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

// The first pixel where `part`, the pixels of a window from `at` on, differs from
// `picture` shown `k` times larger from the window's top-left corner (each pixel a k x k
// block), with every pixel beyond those blocks black. Each row of blocks is built once
// and compared with memcmp, so that a test may compare a 5K window on every tick (in a
// source compiled with optimisation; the sanitizers leave out the loop that only reads
// rows within the picture and writes a vector of its own).
__attribute__((no_sanitize("address", "undefined"))) inline std::optional<Point> firstDifferenceFromEnlarged(
    const Bitmap& part, const Bitmap& picture, int k, Point at = {}) {
  constexpr int kBpp = Bitmap::kBytesPerPixel;
  const int width = part.width();
  const std::size_t bytes = static_cast<std::size_t>(width) * kBpp;
  // The part's columns that blocks cover; the rest stays black.
  const int covered = std::clamp(picture.width() * k - at.X, 0, width);
  std::vector<std::uint8_t> expected(bytes);
  int built = -1;  // the picture's row that `expected` holds enlarged
  for (int y = 0; y < part.height(); ++y) {
    const int row = (at.Y + y) / k;
    if (row != built) {
      built = row;
      std::uint8_t* out = expected.data();
      std::fill(expected.begin(), expected.end(), std::uint8_t{0});
      if (row < picture.height()) {
        const std::uint8_t* in = picture.row(row);
        const std::uint8_t* pixel = in + at.X / k * kBpp;
        for (int x = 0, within = at.X % k; x < covered; ++x, out += kBpp) {
          out[0] = pixel[0];
          out[1] = pixel[1];
          out[2] = pixel[2];
          if (++within == k) {
            within = 0;
            pixel += kBpp;
          }
        }
      }
    }
    const std::uint8_t* shown = part.row(y);
    if (std::memcmp(shown, expected.data(), bytes) == 0) continue;
    for (int x = 0;; ++x)
      if (std::memcmp(shown + std::ptrdiff_t{x} * kBpp, &expected[static_cast<std::size_t>(x) * kBpp], kBpp) != 0)
        return Point{at.X + x, at.Y + y};
  }
  return std::nullopt;
}

}  // namespace orvanel::test
