// The copy of a rectangular area between pictures behind BlitTransparent, CopyRect and
// the one-to-one stretches. Large opaque areas avoid reading every destination line into
// the cache before overwriting it: areas whose rows lie one after another in both
// pictures go in one string move where the processor makes those fast (it writes whole
// lines without reading them, and starts up once rather than per row); other areas too
// large to stay in the caches are written round them with streaming stores.
#include <algorithm>
#include <cstring>
#include <functional>

#include "bitmaps/pixel_rows.h"

#if defined(ORVANEL_X86_RUNTIME_PATHS)
#include <cpuid.h>
#include <emmintrin.h>
#endif

namespace orvanel::pixel_rows {
namespace {

// Where row y of the area begins, x pixels into the picture's row (const or not).
template <class Picture>
auto* areaRow(Picture& picture, int x, int y) {
  return picture.row(y) + static_cast<std::ptrdiff_t>(x) * kBpp;
}

#if defined(ORVANEL_X86_RUNTIME_PATHS)
// From this many bytes on, a block of rows goes in one string move; below, the C
// library's copy of each row does as well.
constexpr std::size_t kBlockMoveBytes = std::size_t{1} << 20;
// From this many bytes on, source and destination together outgrow the last-level cache
// of most processors, so the destination's lines would be gone before anyone read them.
constexpr std::size_t kStreamingBytes = std::size_t{8} << 20;

// The memory an area's rows occupy in a picture: from the lowest row's start to the
// highest row's end.
template <class Byte>
struct Span {
  Byte* low;
  Byte* high;
};

template <class Picture>
auto spanOf(Picture& picture, int x, int y, const CopyArea& area) {
  auto* first = areaRow(picture, x, y);
  auto* last = areaRow(picture, x, y + area.height - 1);
  return Span{std::min(first, last), std::max(first, last) + static_cast<std::ptrdiff_t>(area.width) * kBpp};
}

bool apart(const Span<const std::uint8_t>& a, const Span<std::uint8_t>& b) {
  const std::less<const std::uint8_t*> below;
  return !below(a.low, b.high) || !below(b.low, a.high);
}

// Whether the processor says that string moves are fast (enhanced REP MOVSB).
bool fastStringMoves() {
  static const bool fast = [] {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0 && (ebx >> 9 & 1) != 0;
  }();
  return fast;
}

void moveBytes(std::uint8_t* dst, const std::uint8_t* src, std::size_t bytes) {
  asm volatile("rep movsb" : "+D"(dst), "+S"(src), "+c"(bytes) : : "memory");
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

// Copies a large opaque area round the caches where it can; says whether it did.
bool copyLargeArea(const Bitmap& source, Bitmap& dest, const CopyArea& area) {
  const std::size_t rowBytes = static_cast<std::size_t>(area.width) * kBpp;
  const std::size_t bytes = rowBytes * static_cast<std::size_t>(area.height);
  if (bytes < kBlockMoveBytes || !useSse2()) return false;
  const Span from = spanOf(source, area.srcX, area.srcY, area);
  const Span to = spanOf(dest, area.dstX, area.dstY, area);
  if (!apart(from, to)) return false;
  // Rows one after another in both pictures, in the same order, with no padding between.
  const bool oneBlock = source.stride() == dest.stride() && static_cast<std::size_t>(from.high - from.low) == bytes;
  if (oneBlock && fastStringMoves()) {
    moveBytes(to.low, from.low, bytes);
    return true;
  }
  if (bytes < kStreamingBytes) return false;
  for (int r = 0; r < area.height; ++r)
    streamRow(areaRow(source, area.srcX, area.srcY + r), areaRow(dest, area.dstX, area.dstY + r), rowBytes);
  // Streaming stores are not ordered with later ones; whoever reads the picture next
  // must see them all.
  _mm_sfence();
  return true;
}
#endif

}  // namespace

void copyArea(const Bitmap& source, Bitmap& dest, const CopyArea& area, std::optional<std::uint32_t> key) {
#if defined(ORVANEL_X86_RUNTIME_PATHS)
  if (!key && copyLargeArea(source, dest, area)) return;
#endif
  const auto rowBytes = static_cast<std::size_t>(area.width) * kBpp;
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
