/*
 * Widens 24-bit pixels to 32-bit words row by row: where SSSE3 can be used, blocks of sixteen
 * pixels go through byte shuffles, and a plain loop finishes the row or, without them, does the
 * whole of it.
 */
#include "bitmaps/bgrx.h"


#include "bitmaps/pixel_rows.h"

#if defined(ORVANEL_X86_RUNTIME_PATHS)
#include <immintrin.h>
#endif

namespace orvanel {

namespace {

using pixel_rows::kBpp;

#if defined(ORVANEL_X86_RUNTIME_PATHS)
// Sixteen pixels (48 bytes) at a time: each group of four pixels (12 bytes) is spread
// to four words by one byte shuffle, its fourth bytes zero. Returns the pixels done.
__attribute__((target("ssse3"))) int expandSixteens(const std::uint8_t* in, std::uint32_t* out, int width) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -128, 3, 4, 5, -128, 6, 7, 8, -128, 9, 10, 11, -128);
  int x = 0;
  // A block reads exactly the 48 bytes it converts, so the last one never reads past the row.
  for (; x + 16 <= width; x += 16, in += 16 * kBpp, out += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 32));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(a, spread));
    // Pixels straddle the 16-byte loads: pixels 4 to 7 are bytes 12 to 23, so joining a and b from
    // byte 12 brings them to the front, where the same shuffle fits.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), spread));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), spread));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm_shuffle_epi8(_mm_srli_si128(c, 4), spread));
  }
  return x;
}
#endif

void expandRow(const std::uint8_t* in, std::uint32_t* out, int width) {
  int x = 0;
#if defined(ORVANEL_X86_RUNTIME_PATHS)
  if (pixel_rows::useSsse3()) x = expandSixteens(in, out, width);
#endif
  // At width 37 the blocks did 32 pixels and five are left; without blocks x is 0 and the loop
  // does them all.
  for (in += x * kBpp; x < width; ++x, in += kBpp)
    out[x] = static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 | static_cast<std::uint32_t>(in[2]) << 16;
}

}  // namespace

void CopyToBgrx(const Bitmap& picture, const Rect& area, std::uint32_t* out) {
  for (int y = area.Top; y < area.Bottom; ++y, out += area.width())
    expandRow(picture.row(y) + area.Left * kBpp, out, area.width());
}

}  // namespace orvanel
