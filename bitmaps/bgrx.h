// Pixels as 4-byte words (blue, green, red and a zero byte): the form in which a display
// of 32 bits takes them without converting them itself. Windows takes a 24-bit copy to
// a window too, but Wine then converts it pixel by pixel in a slow byte loop; a copy
// handed over in this form it merely moves.
#pragma once

#include <cstdint>

#include "bitmaps/bitmap.h"

namespace orvanel {

// Writes the pixels of `area` of `picture` (which lies inside it) to `out`, row after
// row, area.width() words each, top row first.
void CopyToBgrx(const Bitmap& picture, const Rect& area, std::uint32_t* out);

}  // namespace orvanel
