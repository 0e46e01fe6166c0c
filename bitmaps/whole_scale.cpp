#include "bitmaps/whole_scale.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "bitmaps/bgrx.h"
#include "bitmaps/drawing.h"

namespace orvanel {

namespace {

constexpr int kBpp = Bitmap::kBytesPerPixel;

// Each of `width` pixels `k` times, side by side.
void widenRow(const std::uint8_t* in, int width, int k, std::uint8_t* out) {
  for (int x = 0; x < width; ++x, in += kBpp)
    for (int i = 0; i < k; ++i, out += kBpp) std::memcpy(out, in, kBpp);
}

}  // namespace

void EnlargeRect(const Bitmap& source, const Rect& area, int k, Bitmap& dest) {
  if (k == 1) {
    CopyRect(source, area, dest, area.Left, area.Top);
    return;
  }
  const Rect from = IntersectRect(IntersectRect(area, BoundsOf(source)), {0, 0, dest.width() / k, dest.height() / k});
  if (from.empty()) return;
  const std::size_t rowBytes = static_cast<std::size_t>(from.width()) * k * kBpp;
  for (int y = from.Top; y < from.Bottom; ++y) {
    std::uint8_t* first = dest.row(y * k) + static_cast<std::ptrdiff_t>(from.Left) * k * kBpp;
    widenRow(source.row(y) + static_cast<std::ptrdiff_t>(from.Left) * kBpp, from.width(), k, first);
    for (int i = 1; i < k; ++i)
      std::memcpy(dest.row(y * k + i) + static_cast<std::ptrdiff_t>(from.Left) * k * kBpp, first, rowBytes);
  }
}

void EnlargeToBgrx(const Bitmap& picture, const Rect& area, int k, std::uint32_t* out) {
  if (k == 1) {
    CopyToBgrx(picture, area, out);
    return;
  }
  const auto logicalWidth = static_cast<std::size_t>(area.width());
  const std::size_t width = logicalWidth * static_cast<std::size_t>(k);
  for (int y = area.Top; y < area.Bottom; ++y) {
    // The logical row goes to the end of its first window row, and spreads from there to
    // the left: a word is always read before the spreading writes over it.
    std::uint32_t* first = out;
    CopyToBgrx(picture, {area.Left, y, area.Right, y + 1}, first + width - logicalWidth);
    for (std::size_t x = 0; x < logicalWidth; ++x) {
      const std::uint32_t word = first[width - logicalWidth + x];
      std::fill_n(first + x * static_cast<std::size_t>(k), k, word);
    }
    out += width;
    for (int i = 1; i < k; ++i, out += width) std::memcpy(out, first, width * sizeof(std::uint32_t));
  }
}

void ShrinkByAveraging(const Bitmap& source, int k, Bitmap& dest) {
  const int width = std::min(dest.width(), source.width() / k);
  const int height = std::min(dest.height(), source.height() / k);
  if (width <= 0 || height <= 0) return;
  const std::uint32_t block = static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(k);
  std::vector<std::uint32_t> sums(static_cast<std::size_t>(width) * kBpp);
  for (int y = 0; y < height; ++y) {
    std::fill(sums.begin(), sums.end(), 0u);
    for (int row = y * k; row < y * k + k; ++row) {
      const std::uint8_t* in = source.row(row);
      for (int x = 0; x < width; ++x)
        for (int i = 0; i < k; ++i, in += kBpp)
          for (int c = 0; c < kBpp; ++c) sums[static_cast<std::size_t>(x) * kBpp + c] += in[c];
    }
    std::uint8_t* out = dest.row(y);
    for (std::size_t i = 0; i < sums.size(); ++i) out[i] = static_cast<std::uint8_t>((sums[i] + block / 2) / block);
  }
}

}  // namespace orvanel
