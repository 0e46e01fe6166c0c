// The keyed row copy behind BlitTransparent and StretchDrawTransparent: copies a row of
// 3-byte pixels, leaving out those whose bytes equal the key. It runs over whole screens
// every tick, so groups of 64 pixels are compared at once where AVX-512BW is present,
// groups of sixteen (SSE2), then groups of four in two words, then single pixels. Only
// the row's own pixels are read or written.
#include <cstring>

#include "bitmaps/keyed_groups.h"
#include "bitmaps/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvanel::pixel_rows {
namespace {

// Four pixels (12 bytes) at a time: a group without key pixels is stored whole, one of
// key pixels only is skipped, a mixed one goes pixel by pixel. Returns the first pixel
// not done.
int copyQuadsLeavingOut(const std::uint8_t* src, std::uint8_t* dst, int from, int count, std::uint32_t key) {
  int i = from;
  for (; i + 4 <= count; i += 4) {
    const std::uint8_t* s = src + i * kBpp;
    std::uint8_t* d = dst + i * kBpp;
    std::uint64_t lo;
    std::uint32_t hi;
    std::memcpy(&lo, s, sizeof lo);
    std::memcpy(&hi, s + sizeof lo, sizeof hi);
    const bool keyed[4] = {(lo & 0xFFFFFF) == key, ((lo >> 24) & 0xFFFFFF) == key,
                           ((lo >> 48) | (static_cast<std::uint64_t>(hi & 0xFF) << 16)) == key, (hi >> 8) == key};
    const int keyedCount = keyed[0] + keyed[1] + keyed[2] + keyed[3];
    if (keyedCount == 0) {
      std::memcpy(d, &lo, sizeof lo);
      std::memcpy(d + sizeof lo, &hi, sizeof hi);
    } else if (keyedCount < 4) {
      for (int k = 0; k < 4; ++k)
        if (!keyed[k]) copyPixel(d + k * kBpp, s + k * kBpp);
    }
  }
  return i;
}

#if defined(__SSE2__)
// Entry b holds 0xFF in byte j where bit j of b is set: turns 8 mask bits into 8 mask bytes.
struct ByteMasks {
  std::uint64_t of[256];
};

constexpr ByteMasks makeByteMasks() {
  ByteMasks m{};
  for (int b = 0; b < 256; ++b)
    for (int j = 0; j < 8; ++j)
      if (b >> j & 1) m.of[b] |= std::uint64_t{0xFF} << (8 * j);
  return m;
}

constexpr ByteMasks kByteMasks = makeByteMasks();

// 16 mask bytes from the low 16 bits of `bits`.
__m128i byteMask(std::uint64_t bits) {
  return _mm_set_epi64x(static_cast<long long>(kByteMasks.of[(bits >> 8) & 0xFF]),
                        static_cast<long long>(kByteMasks.of[bits & 0xFF]));
}

// Bit 3i for each of the sixteen pixels of a 48-byte group: where a pixel's bytes begin.
constexpr std::uint64_t kPixelStarts = 0x249249249249;

// Sixteen pixels (three 16-byte registers) at a time. The key's three bytes repeat with
// period 3 across the group; a pixel is key when all three of its bytes match. Mixed
// groups blend with the destination, which writes back the bytes of key pixels unchanged.
int copySixteensLeavingOut(const std::uint8_t* src, std::uint8_t* dst, int count, std::uint32_t key) {
  alignas(16) std::uint8_t pattern[48];
  for (int j = 0; j < 48; ++j) pattern[j] = j < 3 ? static_cast<std::uint8_t>(key >> (8 * j)) : pattern[j - 3];
  __m128i keyBytes[3];
  for (int r = 0; r < 3; ++r) keyBytes[r] = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern + 16 * r));

  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const std::uint8_t* s = src + i * kBpp;
    std::uint8_t* d = dst + i * kBpp;
    __m128i pixels[3];
    std::uint64_t equal = 0;
    for (int r = 0; r < 3; ++r) {
      pixels[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16 * r));
      const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(pixels[r], keyBytes[r])));
      equal |= static_cast<std::uint64_t>(bits) << (16 * r);
    }
    const std::uint64_t keyed = equal & equal >> 1 & equal >> 2 & kPixelStarts;
    if (keyed == kPixelStarts) continue;
    if (keyed == 0) {
      for (int r = 0; r < 3; ++r) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16 * r), pixels[r]);
      continue;
    }
    const std::uint64_t keyedBytes = keyed | keyed << 1 | keyed << 2;
    for (int r = 0; r < 3; ++r) {
      auto* out = reinterpret_cast<__m128i*>(d + 16 * r);
      const __m128i keep = byteMask(keyedBytes >> (16 * r));
      const __m128i under = _mm_loadu_si128(out);
      _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(keep, under), _mm_andnot_si128(keep, pixels[r])));
    }
  }
  return i;
}
#endif

#if defined(ORVANEL_X86_RUNTIME_PATHS)
// Sixty-four pixels (three 64-byte registers) at a time, as the SSE2 sixteens but with
// byte masks straight from the compares.
__attribute__((target("avx512bw"))) int copySixtyFoursLeavingOut(const std::uint8_t* src, std::uint8_t* dst,
                                                                 int count, std::uint32_t key) {
  __m512i groupKey[3];
  loadGroupKey(key, groupKey);
  int i = 0;
  for (; i + 64 <= count; i += 64) {
    const std::uint8_t* s = src + i * kBpp;
    __m512i pixels[3];
    for (int r = 0; r < 3; ++r) pixels[r] = _mm512_loadu_si512(s + 64 * r);
    std::uint64_t keyBytes[3];
    findKeyBytes(pixels, groupKey, keyBytes);
    putGroupLeavingOut(pixels, keyBytes, dst + i * kBpp);
  }
  return i;
}
#endif

}  // namespace

void copyRowLeavingOut(const std::uint8_t* src, std::uint8_t* dst, int count, std::uint32_t key) {
  int i = 0;
#if defined(ORVANEL_X86_RUNTIME_PATHS)
  if (useAvx512bw()) i = copySixtyFoursLeavingOut(src, dst, count, key);
#endif
#if defined(__SSE2__)
  // Only when a group of sixteen remains: setting up its key pattern costs as much as a
  // few groups.
  if (count - i >= 16 && useSse2()) i += copySixteensLeavingOut(src + i * kBpp, dst + i * kBpp, count - i, key);
#endif
  i = copyQuadsLeavingOut(src, dst, i, count, key);
  for (; i < count; ++i)
    if (pixelBytes(src + i * kBpp) != key) copyPixel(dst + i * kBpp, src + i * kBpp);
}

}  // namespace orvanel::pixel_rows
