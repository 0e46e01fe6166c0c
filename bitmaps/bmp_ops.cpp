// BmpOps: the pixel operations, written as whole-row loops (SSE2 where the compiler
// targets it) because they run on screen-sized pictures every timer tick.
#include "bitmaps/bmp_ops.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/errors.h"
#include "bitmaps/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(ORVANEL_X86_RUNTIME_PATHS)
#include <immintrin.h>
#endif

namespace orvanel {
namespace {

using pixel_rows::kBpp;

constexpr const char* kUnit = "BmpOps";

std::size_t rowBytes(int pixels) { return static_cast<std::size_t>(pixels) * kBpp; }

using pixel_rows::useAvx2;
using pixel_rows::useSse2;

#if defined(ORVANEL_X86_RUNTIME_PATHS)
using pixel_rows::useSsse3;
#endif

// d[i] = clamp(d[i] + amount, 0, 255), amount already within -255..255.
void shiftSaturated(std::uint8_t* d, std::size_t n, int amount) {
  std::size_t i = 0;
#if defined(__SSE2__)
  if (useSse2()) {
    const __m128i magnitude = _mm_set1_epi8(static_cast<char>(std::abs(amount)));
    if (amount > 0) {
      for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_adds_epu8(v, magnitude));
      }
    } else {
      for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_subs_epu8(v, magnitude));
      }
    }
  }
#endif
  for (; i < n; ++i) d[i] = static_cast<std::uint8_t>(std::clamp(d[i] + amount, 0, 255));
}

// Four 3-byte pixels held as one 12-byte group: 8 bytes in `lo`, 4 in `hi`.
struct PixelQuad {
  std::uint64_t lo;
  std::uint32_t hi;

  static PixelQuad load(const std::uint8_t* p) {
    PixelQuad q;
    std::memcpy(&q.lo, p, sizeof q.lo);
    std::memcpy(&q.hi, p + sizeof q.lo, sizeof q.hi);
    return q;
  }
  void store(std::uint8_t* p) const {
    std::memcpy(p, &lo, sizeof lo);
    std::memcpy(p + sizeof lo, &hi, sizeof hi);
  }
  // The same four pixels in the opposite order.
  PixelQuad reversed() const {
    const std::uint64_t p0 = lo & 0xFFFFFF;
    const std::uint64_t p1 = (lo >> 24) & 0xFFFFFF;
    const std::uint64_t p2 = (lo >> 48) | (static_cast<std::uint64_t>(hi & 0xFF) << 16);
    const std::uint64_t p3 = hi >> 8;
    return {p3 | p2 << 24 | p1 << 48, static_cast<std::uint32_t>(p1 >> 16 | p0 << 8)};
  }
};

#if defined(ORVANEL_X86_RUNTIME_PATHS)
// Sixteen pixels are 48 bytes, three 16-byte registers. Output byte o of the reversed
// group comes from source byte 3 * (15 - o / 3) + o % 3; kMirrorMasks[k][r] picks, for
// output register k, the bytes that source register r supplies (0x80 picks nothing).
struct MirrorMasks {
  std::uint8_t bytes[3][3][16];
  bool used[3][3];  // whether source register r supplies any byte of output register k
};

constexpr MirrorMasks makeMirrorMasks() {
  MirrorMasks m{};
  for (int o = 0; o < 48; ++o) {
    const int from = 3 * (15 - o / 3) + o % 3;
    for (int r = 0; r < 3; ++r) m.bytes[o / 16][r][o % 16] = from / 16 == r ? static_cast<std::uint8_t>(from % 16) : 0x80;
    m.used[o / 16][from / 16] = true;
  }
  return m;
}

constexpr MirrorMasks kMirrorMasks = makeMirrorMasks();

__attribute__((target("ssse3"))) void reverseSixteen(const std::uint8_t* from, __m128i out[3]) {
  __m128i in[3];
  for (int r = 0; r < 3; ++r) in[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * r));
  for (int k = 0; k < 3; ++k) {
    __m128i v = _mm_setzero_si128();
    for (int r = 0; r < 3; ++r) {
      if (!kMirrorMasks.used[k][r]) continue;
      const __m128i mask = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kMirrorMasks.bytes[k][r]));
      v = _mm_or_si128(v, _mm_shuffle_epi8(in[r], mask));
    }
    out[k] = v;
  }
}

// The right-hand end walks backwards through memory, which the hardware prefetchers do
// not follow: asking for the same places `ahead` bytes on (the next row) keeps a large
// picture's mirroring as fast as a forward copy.
inline void prefetchBothEnds(const std::uint8_t* left, const std::uint8_t* right, std::ptrdiff_t ahead) {
  _mm_prefetch(reinterpret_cast<const char*>(left + ahead), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(right + ahead), _MM_HINT_T0);
}

// Swaps reversed groups of sixteen pixels from both ends while they do not meet;
// returns how many pixels of each end are done.
__attribute__((target("ssse3"))) int mirrorSixteens(std::uint8_t* row, int width, std::ptrdiff_t ahead) {
  int left = 0;
  for (int right = width - 16; left + 16 <= right; left += 16, right -= 16) {
    prefetchBothEnds(row + left * kBpp, row + right * kBpp, ahead);
    __m128i l[3], r[3];
    reverseSixteen(row + left * kBpp, l);
    reverseSixteen(row + right * kBpp, r);
    for (int k = 0; k < 3; ++k) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + left * kBpp + 16 * k), r[k]);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + right * kBpp + 16 * k), l[k]);
    }
  }
  return left;
}

// Both ends at once: the left-hand group in the low 128-bit lane and the right-hand group
// in the high one go through the same byte shuffles, then swap places. The masks are read
// from memory where they are used (no arrays of 32-byte values on the stack, which
// MinGW-w64 cannot align).
__attribute__((target("avx2"))) int mirrorSixteenPairs(std::uint8_t* row, int width, std::ptrdiff_t ahead) {
  int left = 0;
  for (int right = width - 16; left + 16 <= right; left += 16, right -= 16) {
    std::uint8_t* l = row + left * kBpp;
    std::uint8_t* r = row + right * kBpp;
    prefetchBothEnds(l, r, ahead);
    __m256i in[3];
    for (int q = 0; q < 3; ++q) {
      const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(l + 16 * q));
      const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + 16 * q));
      in[q] = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
    }
    for (int k = 0; k < 3; ++k) {
      __m256i v = _mm256_setzero_si256();
      for (int q = 0; q < 3; ++q) {
        if (!kMirrorMasks.used[k][q]) continue;
        const __m128i mask = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kMirrorMasks.bytes[k][q]));
        v = _mm256_or_si256(v, _mm256_shuffle_epi8(in[q], _mm256_broadcastsi128_si256(mask)));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(r + 16 * k), _mm256_castsi256_si128(v));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(l + 16 * k), _mm256_extracti128_si256(v, 1));
    }
  }
  return left;
}
#endif

void swapPixels(std::uint8_t* a, std::uint8_t* b) {
  std::swap(a[0], b[0]);
  std::swap(a[1], b[1]);
  std::swap(a[2], b[2]);
}

// `ahead` is the distance to the row mirrored next (0 for the last one).
void mirrorRow(std::uint8_t* row, int width, std::ptrdiff_t ahead) {
  // Groups from both ends while they do not meet: sixteen pixels where the processor
  // can shuffle bytes (both ends in one register with AVX2), then four, then one by one.
  int left = 0;
#if defined(ORVANEL_X86_RUNTIME_PATHS)
  if (useAvx2()) {
    left = mirrorSixteenPairs(row, width, ahead);
  } else if (useSsse3()) {
    left = mirrorSixteens(row, width, ahead);
  }
#endif
  int right = width - 4 - left;  // first pixel of the right-hand group
  for (; left + 4 <= right; left += 4, right -= 4) {
    const PixelQuad l = PixelQuad::load(row + left * kBpp);
    const PixelQuad r = PixelQuad::load(row + right * kBpp);
    r.reversed().store(row + left * kBpp);
    l.reversed().store(row + right * kBpp);
  }
  for (int i = left, j = right + 3; i < j; ++i, --j) swapPixels(row + i * kBpp, row + j * kBpp);
}

// Moves a row's first `kept` bytes `shift` bytes to the right, in place. The move runs
// from the row's end backwards, which the hardware prefetchers do not follow: it goes in
// pieces, and before each asks for the same piece of the next row (`ahead` bytes on).
void moveRowRight(std::uint8_t* row, std::size_t kept, std::size_t shift, std::ptrdiff_t ahead) {
  constexpr std::size_t kPiece = 1024;
  for (std::size_t end = kept; end > 0;) {
    const std::size_t start = end > kPiece ? end - kPiece : 0;
    if (ahead != 0)
      for (std::size_t at = start; at < end + shift; at += 64) __builtin_prefetch(row + ahead + at);
    std::memmove(row + start + shift, row + start, end - start);
    end = start;
  }
}

// Moves `count` pixels' worth of every row sideways (toRight or not), keeping the strip.
void scrollColumns(Bitmap& bitmap, int count, bool toRight) {
  const std::size_t kept = rowBytes(bitmap.width() - count);
  const std::size_t shift = rowBytes(count);
  for (int y = 0; y < bitmap.height(); ++y) {
    std::uint8_t* row = bitmap.row(y);
    if (toRight) {
      moveRowRight(row, kept, shift, y + 1 < bitmap.height() ? bitmap.stride() : 0);
    } else {
      std::memmove(row, row + shift, kept);
    }
  }
}

// Moves whole rows `count` rows up or down so that every row is read before it is
// overwritten. Down, the rows go in blocks of `count` from the bottom up but top-down
// inside each block: a block never overlaps its own target, and the memory is walked
// forwards, as the hardware prefetchers like it.
void scrollRows(Bitmap& bitmap, int count, bool down) {
  const std::size_t bytes = rowBytes(bitmap.width());
  const int h = bitmap.height();
  if (down) {
    for (int end = h - count; end > 0; end -= count)
      for (int r = std::max(end - count, 0); r < end; ++r) std::memcpy(bitmap.row(r + count), bitmap.row(r), bytes);
  } else {
    for (int r = count; r < h; ++r) std::memcpy(bitmap.row(r - count), bitmap.row(r), bytes);
  }
}

}  // namespace

void MirrorBitmap(Bitmap& bitmap) {
  ORVANEL_ASSERT(bitmap.pixelFormat == PixelFormat::Bgr24, kUnit);
  if (bitmap.empty()) return;
  for (int y = 0; y < bitmap.height(); ++y)
    mirrorRow(bitmap.row(y), bitmap.width(), y + 1 < bitmap.height() ? bitmap.stride() : 0);
}

void ShiftBrightness(Bitmap& bitmap, std::int16_t amount) {
  ORVANEL_ASSERT(bitmap.pixelFormat == PixelFormat::Bgr24, kUnit);
  if (bitmap.empty() || amount == 0) return;
  // Any shift beyond +-255 saturates every byte just as +-255 does.
  const int clamped = std::clamp(static_cast<int>(amount), -255, 255);
  for (int y = 0; y < bitmap.height(); ++y) shiftSaturated(bitmap.row(y), rowBytes(bitmap.width()), clamped);
}

void AddBitmapSaturated(const Bitmap& source, Bitmap& dest) {
  const int width = std::min(source.width(), dest.width());
  const int height = std::min(source.height(), dest.height());
  if (width <= 0 || height <= 0) return;
  for (int y = 0; y < height; ++y) pixel_rows::addSaturated(dest.row(y), source.row(y), rowBytes(width));
}

void BlitTransparent(const Bitmap& source, Bitmap& dest, std::int32_t x, std::int32_t y) {
  const auto area = pixel_rows::clipCopy(source, Rect{0, 0, source.width(), source.height()}, dest, x, y);
  if (area) pixel_rows::copyArea(source, dest, *area, pixel_rows::transparentKey(source));
}

void ScrollBitmap(Bitmap& bitmap, std::uint8_t direction, std::int32_t count) {
  ORVANEL_ASSERT(bitmap.pixelFormat == PixelFormat::Bgr24, kUnit);
  if (bitmap.empty() || count <= 0) return;
  switch (direction) {
    case 0:
    case 1:
      if (count < bitmap.width()) scrollColumns(bitmap, count, direction == 0);
      break;
    case 2:
    case 3:
      if (count < bitmap.height()) scrollRows(bitmap, count, direction == 3);
      break;
    default:
      break;
  }
}

}  // namespace orvanel
