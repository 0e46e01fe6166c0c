// Portable replacements for the platform drawing the scene uses: integer-exact, so that
// a frame is the same on every machine, and clipped to the destination before any pixel
// is touched.
#include "bitmaps/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "bitmaps/pixel_rows.h"
#include "bitmaps/row_gather.h"

namespace orvanel {
namespace {

using pixel_rows::kBpp;
using pixel_rows::UWide;
using pixel_rows::Wide;

std::uint8_t* pixelAt(Bitmap& bitmap, int x, int y) {
  return bitmap.row(y) + static_cast<std::ptrdiff_t>(x) * kBpp;
}

// floor(v / 2) and ceil(v / 2) for any sign (>> on a negative value rounds down).
std::int64_t floorHalf(std::int64_t v) { return v >> 1; }
std::int64_t ceilHalf(std::int64_t v) { return -floorHalf(-v); }

// The source index whose pixel holds the centre of destination pixel `i` when `srcSize`
// pixels are spread over `dstSize`: floor((i + 1/2) * srcSize / dstSize).
int sampleIndex(std::int64_t i, std::int64_t srcSize, std::int64_t dstSize) {
  return static_cast<int>((static_cast<Wide>(2 * i + 1) * srcSize) / (static_cast<Wide>(2) * dstSize));
}

// Where each pixel of the clipped part of a stretched row comes from.
pixel_rows::RowGather sampleColumns(const Bitmap& source, const Rect& destRect, const Rect& clipped) {
  const std::int64_t dstW = static_cast<std::int64_t>(destRect.Right) - destRect.Left;
  std::vector<std::ptrdiff_t> offsets(static_cast<std::size_t>(clipped.width()));
  for (int x = clipped.Left; x < clipped.Right; ++x) {
    offsets[static_cast<std::size_t>(x - clipped.Left)] =
        static_cast<std::ptrdiff_t>(sampleIndex(x - static_cast<std::int64_t>(destRect.Left), source.width(), dstW)) * kBpp;
  }
  return pixel_rows::RowGather(std::move(offsets), source.width());
}

// How a stretched row meets the destination row.
enum class Blend { Copy, LeaveOutKey, AddSaturated };

// Each source row is stretched once and reused for every destination row that samples
// it: copied or keyed onto all of them at once (each keeps what it had under key
// pixels; what the gathering's registers leave over goes through a scratch row), or
// added from a scratch row.
void stretch(const Bitmap& source, Bitmap& dest, const Rect& destRect, Blend blend, std::uint32_t key = 0) {
  if (source.empty()) return;
  const auto clipped = pixel_rows::clipToPicture(destRect, dest);
  if (!clipped) return;
  const std::int64_t dstW = static_cast<std::int64_t>(destRect.Right) - destRect.Left;
  const std::int64_t dstH = static_cast<std::int64_t>(destRect.Bottom) - destRect.Top;
  if (dstW == source.width() && dstH == source.height()) {
    // One to one: a plain copy, keyed copy or add.
    const auto area = pixel_rows::clipCopy(source, Rect{0, 0, source.width(), source.height()}, dest,
                                           destRect.Left, destRect.Top);
    if (!area) return;
    if (blend != Blend::AddSaturated) {
      pixel_rows::copyArea(source, dest, *area, blend == Blend::LeaveOutKey ? std::optional(key) : std::nullopt);
      return;
    }
    for (int r = 0; r < area->height; ++r)
      pixel_rows::addSaturated(pixelAt(dest, area->dstX, area->dstY + r),
                               source.row(area->srcY + r) + static_cast<std::ptrdiff_t>(area->srcX) * kBpp,
                               static_cast<std::size_t>(area->width) * kBpp);
    return;
  }

  const pixel_rows::RowGather gather = sampleColumns(source, destRect, *clipped);
  const std::size_t width = gather.count();
  const std::size_t spanBytes = width * kBpp;
  // One spare byte after the scratch row lets its last pixel move as a 4-byte word too.
  std::vector<std::uint8_t> scratch(blend == Blend::Copy ? 0 : spanBytes + 1);
  // The destination rows that sample the same source row, from y to end, go together.
  for (int y = clipped->Top, end; y < clipped->Bottom; y = end) {
    const int sourceRow = sampleIndex(y - static_cast<std::int64_t>(destRect.Top), source.height(), dstH);
    for (end = y + 1; end < clipped->Bottom; ++end)
      if (sampleIndex(end - static_cast<std::int64_t>(destRect.Top), source.height(), dstH) != sourceRow) break;
    const std::uint8_t* in = source.row(sourceRow);
    const auto out = [&](int row) { return pixelAt(dest, clipped->Left, row); };
    switch (blend) {
      case Blend::Copy:
        gather.put(in, out(y), dest.stride(), end - y);
        break;
      case Blend::LeaveOutKey: {
        const std::size_t done = gather.putLeavingOut(in, out(y), dest.stride(), end - y, key);
        if (done == width) break;
        gather.gather(in, scratch.data(), true, done);
        for (int row = y; row < end; ++row)
          pixel_rows::copyRowLeavingOut(scratch.data() + done * kBpp, out(row) + done * kBpp,
                                        static_cast<int>(width - done), key);
        break;
      }
      case Blend::AddSaturated:
        gather.gather(in, scratch.data(), true);
        for (int row = y; row < end; ++row) pixel_rows::addSaturated(out(row), scratch.data(), spanBytes);
        break;
    }
  }
}

}  // namespace

void FillRect(Bitmap& dest, const Rect& rect, Color color) {
  const auto clipped = pixel_rows::clipToPicture(rect, dest);
  if (!clipped) return;
  std::uint8_t* first = pixelAt(dest, clipped->Left, clipped->Top);
  pixel_rows::fillRow(first, clipped->width(), color);
  const auto bytes = static_cast<std::size_t>(clipped->width()) * kBpp;
  for (int y = clipped->Top + 1; y < clipped->Bottom; ++y) std::memcpy(pixelAt(dest, clipped->Left, y), first, bytes);
}

void FillEllipse(Bitmap& dest, const Rect& box, Color color) {
  const auto clipped = pixel_rows::clipToPicture(box, dest);
  if (!clipped) return;
  // In doubled coordinates a pixel centre is (2x + 1, 2y + 1), the box's centre
  // (L + R, T + B) and its axes A = R - L, B = B - T: the centre lies inside when
  // X^2 B^2 + Y^2 A^2 <= A^2 B^2 with X, Y the doubled offsets from the centre.
  const std::int64_t a = static_cast<std::int64_t>(box.Right) - box.Left;
  const std::int64_t b = static_cast<std::int64_t>(box.Bottom) - box.Top;
  const std::int64_t sumX = static_cast<std::int64_t>(box.Left) + box.Right;
  const std::int64_t sumY = static_cast<std::int64_t>(box.Top) + box.Bottom;
  // Every product below is non-negative and below 2^128.
  const UWide aa = static_cast<UWide>(a) * static_cast<UWide>(a);
  const UWide bb = static_cast<UWide>(b) * static_cast<UWide>(b);
  for (int y = clipped->Top; y < clipped->Bottom; ++y) {
    const std::int64_t dy = 2 * static_cast<std::int64_t>(y) + 1 - sumY;  // |dy| < b
    const auto distance = static_cast<UWide>(std::abs(dy));
    const UWide rest = bb - distance * distance;
    const UWide limit = aa * rest;
    const auto fits = [&](std::int64_t m) { return static_cast<UWide>(m) * static_cast<UWide>(m) * bb <= limit; };
    // The largest doubled half-span M: a floating estimate, then made exact.
    auto m = std::min(a, static_cast<std::int64_t>(static_cast<double>(a) * std::sqrt(static_cast<double>(rest)) /
                                                   static_cast<double>(b)));
    while (m > 0 && !fits(m)) --m;
    while (m < a && fits(m + 1)) ++m;
    // |2x + 1 - sumX| <= M
    const std::int64_t from = std::max<std::int64_t>(ceilHalf(sumX - m - 1), clipped->Left);
    const std::int64_t to = std::min<std::int64_t>(floorHalf(sumX + m - 1), clipped->Right - 1);
    if (from <= to) pixel_rows::fillRow(pixelAt(dest, static_cast<int>(from), y), static_cast<int>(to - from + 1), color);
  }
}

void StretchDraw(const Bitmap& source, Bitmap& dest, const Rect& destRect) { stretch(source, dest, destRect, Blend::Copy); }

void StretchDrawTransparent(const Bitmap& source, Bitmap& dest, const Rect& destRect) {
  const std::optional<std::uint32_t> key = pixel_rows::transparentKey(source);
  stretch(source, dest, destRect, key ? Blend::LeaveOutKey : Blend::Copy, key.value_or(0));
}

void StretchAddSaturated(const Bitmap& source, Bitmap& dest, const Rect& destRect) {
  stretch(source, dest, destRect, Blend::AddSaturated);
}

void CopyRect(const Bitmap& source, const Rect& from, Bitmap& dest, int x, int y) {
  const auto area = pixel_rows::clipCopy(source, from, dest, x, y);
  if (area) pixel_rows::copyArea(source, dest, *area, std::nullopt);
}

}  // namespace orvanel
