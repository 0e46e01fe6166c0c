// The saturating row add behind AddBitmapSaturated and StretchAddSaturated: the glow of
// every shield flare and fading explosion goes through it, over up to a whole screen.
#include <algorithm>

#include "bitmaps/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(ORVANEL_X86_RUNTIME_PATHS)
#include <immintrin.h>
#endif

namespace orvanel::pixel_rows {
namespace {

#if defined(ORVANEL_X86_RUNTIME_PATHS)
// The AVX2 part of addSaturated, 64 bytes per step; returns the bytes done.
__attribute__((target("avx2"))) std::size_t addSaturatedAvx2(std::uint8_t* d, const std::uint8_t* s, std::size_t n) {
  std::size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    for (std::size_t at = i; at < i + 64; at += 32) {
      auto* out = reinterpret_cast<__m256i*>(d + at);
      const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + at));
      _mm256_storeu_si256(out, _mm256_adds_epu8(_mm256_loadu_si256(out), b));
    }
  }
  return i;
}
#endif

}  // namespace

void addSaturated(std::uint8_t* d, const std::uint8_t* s, std::size_t n) {
  std::size_t i = 0;
#if defined(ORVANEL_X86_RUNTIME_PATHS)
  if (useAvx2()) i = addSaturatedAvx2(d, s, n);
#endif
#if defined(__SSE2__)
  if (useSse2()) {
    for (; i + 16 <= n; i += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_adds_epu8(a, b));
    }
  }
#endif
  for (; i < n; ++i) d[i] = static_cast<std::uint8_t>(std::min(d[i] + s[i], 255));
}

}  // namespace orvanel::pixel_rows
