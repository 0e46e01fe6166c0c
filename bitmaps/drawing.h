// The rest of the drawing the scene needs from its platform, done on our own pixels so
// that it is deterministic and testable: nearest-neighbour stretching, filled ellipses
// and rectangles. Every function clips to the destination and ignores empty or
// inverted rectangles. Rectangles exclude their right and bottom edges.
#pragma once

#include "bitmaps/bitmap.h"

namespace orvanel {

void FillRect(Bitmap& dest, const Rect& rect, Color color);

// The ellipse inscribed in `box` (as GDI's Ellipse with a null pen fills it).
void FillEllipse(Bitmap& dest, const Rect& box, Color color);

// Copies `source` onto `dest`, scaled with nearest-neighbour sampling to fill `destRect`.
void StretchDraw(const Bitmap& source, Bitmap& dest, const Rect& destRect);

// As StretchDraw, but pixels of source.TransparentColor are left out when
// source.Transparent is set.
void StretchDrawTransparent(const Bitmap& source, Bitmap& dest, const Rect& destRect);

// Copies the rectangle `from` of `source` to `dest` at (x, y), clipped on both sides.
void CopyRect(const Bitmap& source, const Rect& from, Bitmap& dest, int x, int y);

}  // namespace orvanel
