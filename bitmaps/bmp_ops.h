// BmpOps: pixel operations on the rows of 24-bit pictures, in place, integer only.
//
// MirrorBitmap, ShiftBrightness and ScrollBitmap refuse a picture whose pixelFormat is
// not Bgr24 by raising AssertionFailure("BmpOps", line) and change nothing.
// AddBitmapSaturated and BlitTransparent trust their callers to pass 24-bit pictures.
// Every operation leaves an empty picture (width or height 0) unchanged and never
// touches the padding bytes at the end of a row.
#pragma once

#include <cstdint>

#include "bitmaps/bitmap.h"

namespace orvanel {

// Red + Green * 256 + Blue * 65536.
constexpr Color PackColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<Color>(red) | static_cast<Color>(green) << 8 | static_cast<Color>(blue) << 16;
}

// Left to right, in place; mirroring twice gives the picture back.
void MirrorBitmap(Bitmap& bitmap);

// Adds Amount to every colour byte, clamped to 0..255.
void ShiftBrightness(Bitmap& bitmap, std::int16_t amount);

// Dest += Source byte by byte, saturating at 255, over the common top-left area.
void AddBitmapSaturated(const Bitmap& source, Bitmap& dest);

// Copies Source into Dest with Source's top-left pixel at (x, y), clipped to Dest;
// when Source.Transparent, pixels of Source.TransparentColor (low 24 bits) are left out.
void BlitTransparent(const Bitmap& source, Bitmap& dest, std::int32_t x, std::int32_t y);

// Moves the contents `count` pixels in place: 0 right, 1 left, 2 up, 3 down; any other
// direction, a count of 0, a negative count or one not smaller than the picture's
// extent in that direction changes nothing. The strip left behind keeps its pixels.
void ScrollBitmap(Bitmap& bitmap, std::uint8_t direction, std::int32_t count);

// Draws the anti-aliased line from bitmap.canvas.PenPos to (x, y) with the canvas's
// PenColor and PenWidth. The pen position is not moved. Nothing outside the picture
// is read or written.
void SmoothLineTo(Bitmap& bitmap, std::int32_t x, std::int32_t y);

}  // namespace orvanel
