// The copy of a rectangular area between pictures behind BlitTransparent, CopyRect and
// the one-to-one stretches. An opaque area too large to stay in the caches goes round
// them: its rows are written with streaming stores, which spare the processor reading
// every destination line into the cache before overwriting it.
#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "bitmaps/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvanel::pixel_rows {
namespace {

// Where row y of the area begins, x pixels into the picture's row (const or not).
template <class Picture>
auto* areaRow(Picture& picture, int x, int y) {
  return picture.row(y) + static_cast<std::ptrdiff_t>(x) * kBpp;
}

#if defined(__SSE2__)
// From this many bytes on, source and destination together outgrow the last-level cache
// of most processors, so the destination's lines would be gone before anyone read them.
constexpr std::size_t kStreamingBytes = std::size_t{8} << 20;

// Whether the rows of the area in the two pictures lie apart in memory.
bool apart(const Bitmap& source, const Bitmap& dest, const CopyArea& area) {
  const auto span = [&area](const Bitmap& picture, int x, int y) {
    const std::uint8_t* a = areaRow(picture, x, y);
    const std::uint8_t* b = areaRow(picture, x, y + area.height - 1);
    return std::pair{std::min(a, b), std::max(a, b) + static_cast<std::ptrdiff_t>(area.width) * kBpp};
  };
  const auto [srcLow, srcHigh] = span(source, area.srcX, area.srcY);
  const auto [dstLow, dstHigh] = span(dest, area.dstX, area.dstY);
  const std::less<const std::uint8_t*> below;
  return !below(srcLow, dstHigh) || !below(dstLow, srcHigh);
}

// One row with streaming stores: the bytes up to the destination's next 16-byte boundary
// and the last few go the usual way.
void streamRow(const std::uint8_t* src, std::uint8_t* dst, std::size_t bytes) {
  const std::size_t head = std::min(bytes, (16 - reinterpret_cast<std::uintptr_t>(dst) % 16) % 16);
  std::memcpy(dst, src, head);
  std::size_t i = head;
  for (; i + 64 <= bytes; i += 64) {
    __m128i v[4];
    for (int k = 0; k < 4; ++k) v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 16 * k));
    for (int k = 0; k < 4; ++k) _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 16 * k), v[k]);
  }
  for (; i + 16 <= bytes; i += 16)
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
  std::memcpy(dst + i, src + i, bytes - i);
}
#endif

}  // namespace

void copyArea(const Bitmap& source, Bitmap& dest, const CopyArea& area, std::optional<std::uint32_t> key) {
  const auto rowBytes = static_cast<std::size_t>(area.width) * kBpp;
#if defined(__SSE2__)
  if (!key && useSse2() && rowBytes * static_cast<std::size_t>(area.height) >= kStreamingBytes &&
      apart(source, dest, area)) {
    for (int r = 0; r < area.height; ++r)
      streamRow(areaRow(source, area.srcX, area.srcY + r), areaRow(dest, area.dstX, area.dstY + r), rowBytes);
    // Streaming stores are not ordered with later ones; whoever reads the picture next
    // must see them all.
    _mm_sfence();
    return;
  }
#endif
  for (int r = 0; r < area.height; ++r) {
    const std::uint8_t* src = areaRow(source, area.srcX, area.srcY + r);
    std::uint8_t* dst = areaRow(dest, area.dstX, area.dstY + r);
    if (key) {
      copyRowLeavingOut(src, dst, area.width, *key);
    } else {
      std::memmove(dst, src, rowBytes);
    }
  }
}

}  // namespace orvanel::pixel_rows
