// Pictures at a whole factor: shown k times larger, each pixel of the source as a k x k
// block, the way a logical screen reaches a window k times its size
// (platform/logical_screen.h), or taken k times smaller, each pixel the average of a
// block, the way the desktop comes to a logical screen. Only whole factors: the blocks
// are exact copies, so nothing blurs and every machine shows the same pixels.
#pragma once

#include <cstdint>

#include "bitmaps/bitmap.h"

namespace orvanel {

// Copies `area` of `source` to `dest` k times larger: source pixel (x, y) fills the block
// from (k x, k y) to (k x + k, k y + k). The area is clipped to the source and to the
// part of the destination that whole blocks fill; k = 1 is a plain copy.
void EnlargeRect(const Bitmap& source, const Rect& area, int k, Bitmap& dest);

// Writes `area` of `picture` (which lies inside it) k times larger to `out` as 4-byte
// pixels (bitmaps/bgrx.h): area.height() * k rows of area.width() * k words, top row first.
void EnlargeToBgrx(const Bitmap& picture, const Rect& area, int k, std::uint32_t* out);

// Shrinks `source` k times into `dest`: each pixel (x, y) of `dest` the average, rounded,
// of the block from (k x, k y) to (k x + k, k y + k) of `source`, as far as both reach.
void ShrinkByAveraging(const Bitmap& source, int k, Bitmap& dest);

// `rect` k times larger: the window's pixels that a logical rectangle covers.
inline Rect Enlarged(const Rect& rect, int k) { return {rect.Left * k, rect.Top * k, rect.Right * k, rect.Bottom * k}; }

}  // namespace orvanel
