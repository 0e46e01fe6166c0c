// Rectangle arithmetic shared by the forms and the hosts. Rectangles exclude their
// right and bottom edges, as everywhere in the program.
#pragma once

#include <algorithm>

#include "bitmaps/bitmap.h"

namespace orvanel {

// The common part of a and b; an empty rectangle (Right <= Left or Bottom <= Top) when
// they do not overlap.
inline Rect IntersectRect(const Rect& a, const Rect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

// The whole of a picture, as a rectangle.
inline Rect BoundsOf(const Bitmap& bitmap) { return {0, 0, bitmap.width(), bitmap.height()}; }

}  // namespace orvanel
