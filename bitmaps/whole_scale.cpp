#include "bitmaps/whole_scale.h"

#include <algorithm>
#include <type_traits>
#include <cstring>
#include <vector>

#include "bitmaps/bgrx.h"
#include "bitmaps/drawing.h"
#include "bitmaps/pixel_rows.h"

namespace orvanel {

namespace {

using pixel_rows::kBpp;

// Each of `width` pixels `k` times, side by side. A pixel moves as one 4-byte word
// where the row goes on after it: each store's fourth byte lands on the next block
// pixel, which the next store writes again. The row's last pixel, whose fourth byte
// would be past the row, moves byte by byte.
template <class Factor>
void widenRow(const std::uint8_t* in, int width, Factor k, std::uint8_t* out) {
  for (int x = 0; x + 1 < width; ++x, in += kBpp) {
    std::uint32_t word;
    std::memcpy(&word, in, sizeof word);
    for (int i = 0; i < k; ++i, out += kBpp) std::memcpy(out, &word, sizeof word);
  }
  for (int i = 0; i < k; ++i, out += kBpp) std::memcpy(out, in, kBpp);
}

// Each of `count` words `k` times, side by side, from the end of `row` (where the
// logical row was put) to its start: a word is always read before the spreading writes
// over it.
template <class Factor>
void spreadWords(std::uint32_t* row, std::size_t count, Factor k) {
  const std::uint32_t* logical = row + count * static_cast<std::size_t>(k) - count;
  for (std::size_t x = 0; x < count; ++x) {
    const std::uint32_t word = logical[x];
    std::fill_n(row + x * static_cast<std::size_t>(k), static_cast<int>(k), word);
  }
}

// Runs `work` with the factor as a constant where it is 2, the common factor of a 4K
// screen, so that the compiler can unroll the blocks; other factors as they come.
template <class Work>
void withFactor(int k, Work&& work) {
  if (k == 2)
    work(std::integral_constant<int, 2>{});
  else
    work(k);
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
    withFactor(k, [&](auto factor) {
      widenRow(source.row(y) + static_cast<std::ptrdiff_t>(from.Left) * kBpp, from.width(), factor, first);
    });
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
    std::uint32_t* first = out;
    CopyToBgrx(picture, {area.Left, y, area.Right, y + 1}, first + width - logicalWidth);
    withFactor(k, [&](auto factor) { spreadWords(first, logicalWidth, factor); });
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
