// Internal helpers of the bitmaps library, shared by the BmpOps and drawing code: the
// clipping of a rectangular copy to both pictures and the key-aware copy of one row.
// Everything here works on raw rows of 3-byte pixels and is meant for hot loops.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "bitmaps/bitmap.h"
#include "bitmaps/pixel_path.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// Wider paths are compiled for their instruction sets and chosen at run time, so that
// the program still runs on any x86-64.
#define ORVANEL_X86_RUNTIME_PATHS 1
#endif

namespace orvanel::pixel_rows {

// Whether an operation takes the code of a path: the path now in use reaches it (and
// the processor has the extra instructions that code needs).
inline bool useSse2() { return pixelPath() >= PixelPath::Sse2; }
inline bool useAvx2() { return pixelPath() >= PixelPath::Avx2; }
inline bool useAvx512bw() { return pixelPath() >= PixelPath::Avx512; }

#if defined(ORVANEL_X86_RUNTIME_PATHS)
inline bool useSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has && useSse2();
}

inline bool useAvx512vbmi() {
  static const bool has = __builtin_cpu_supports("avx512vbmi");
  return has && useAvx512bw();
}
#endif

// Pixels are compared as little-endian words below.
static_assert(std::endian::native == std::endian::little);

constexpr int kBpp = Bitmap::kBytesPerPixel;

// Exact products of picture coordinates (up to 2^128) for the scaling and ellipse maths.
__extension__ using Wide = __int128;
__extension__ using UWide = unsigned __int128;

// A copy of width x height pixels from (srcX, srcY) of one picture to (dstX, dstY) of
// another, all of it inside both pictures.
struct CopyArea {
  int srcX, srcY, dstX, dstY, width, height;
};

// Clips the copy of `from` (a rectangle of the source) to (x, y) of the destination,
// on all sides of both pictures. Works in 64 bits so that far-off rectangles cannot
// overflow; returns nothing when no pixel remains.
inline std::optional<CopyArea> clipCopy(const Bitmap& source, const Rect& from, const Bitmap& dest,
                                        std::int64_t x, std::int64_t y) {
  std::int64_t srcLeft = from.Left, srcTop = from.Top;
  std::int64_t srcRight = from.Right, srcBottom = from.Bottom;
  // Trim the source rectangle to the source picture, moving the target along.
  if (srcLeft < 0) { x -= srcLeft; srcLeft = 0; }
  if (srcTop < 0) { y -= srcTop; srcTop = 0; }
  srcRight = std::min<std::int64_t>(srcRight, source.width());
  srcBottom = std::min<std::int64_t>(srcBottom, source.height());
  // Then trim it to the destination picture.
  if (x < 0) { srcLeft -= x; x = 0; }
  if (y < 0) { srcTop -= y; y = 0; }
  const std::int64_t width = std::min(srcRight - srcLeft, dest.width() - x);
  const std::int64_t height = std::min(srcBottom - srcTop, dest.height() - y);
  if (width <= 0 || height <= 0) return std::nullopt;
  return CopyArea{static_cast<int>(srcLeft), static_cast<int>(srcTop), static_cast<int>(x),
                  static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
}

// The bytes of a colour 0x00BBGGRR as a pixel lies in memory (blue first), read as a
// little-endian number: what pixelBytes() returns for a pixel of that colour.
constexpr std::uint32_t memoryOrder(Color c) {
  return static_cast<std::uint32_t>(blueOf(c)) | static_cast<std::uint32_t>(greenOf(c)) << 8 |
         static_cast<std::uint32_t>(redOf(c)) << 16;
}

inline std::uint32_t pixelBytes(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16;
}

inline void copyPixel(std::uint8_t* dst, const std::uint8_t* src) {
  dst[0] = src[0];
  dst[1] = src[1];
  dst[2] = src[2];
}

// Copies `count` pixels from `src` to `dst`, leaving out those whose bytes equal `key`
// (memoryOrder of the key colour). Nothing past the row's last pixel (its padding) is
// read or written. The rows must not overlap.
void copyRowLeavingOut(const std::uint8_t* src, std::uint8_t* dst, int count, std::uint32_t key);

// d[i] = min(d[i] + s[i], 255) for n bytes.
void addSaturated(std::uint8_t* d, const std::uint8_t* s, std::size_t n);

// `rect` cut to the picture; nothing when no pixel of it lies inside.
inline std::optional<Rect> clipToPicture(const Rect& rect, const Bitmap& picture) {
  const Rect clipped = IntersectRect(rect, BoundsOf(picture));
  if (clipped.empty()) return std::nullopt;
  return clipped;
}

// Copies the area; with a key, pixels of that colour (memoryOrder) are left out. The two
// pictures may share their pixels; rows that overlap are copied as memmove copies them.
void copyArea(const Bitmap& source, Bitmap& dest, const CopyArea& area, std::optional<std::uint32_t> key);

// The key of a picture drawn with its transparent colour left out, or none when it is
// drawn opaque.
inline std::optional<std::uint32_t> transparentKey(const Bitmap& picture) {
  if (!picture.Transparent) return std::nullopt;
  return memoryOrder(picture.TransparentColor & 0xFFFFFFu);
}

// Fills `count` pixels from `p` with colour `c`: one pixel written, then doubled by copies.
inline void fillRow(std::uint8_t* p, int count, Color c) {
  if (count <= 0) return;
  p[0] = blueOf(c);
  p[1] = greenOf(c);
  p[2] = redOf(c);
  for (int done = 1; done < count;) {
    const int n = std::min(done, count - done);
    std::memcpy(p + static_cast<std::ptrdiff_t>(done) * kBpp, p, static_cast<std::size_t>(n) * kBpp);
    done += n;
  }
}

}  // namespace orvanel::pixel_rows
