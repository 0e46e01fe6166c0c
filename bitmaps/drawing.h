// The rest of the drawing the scene needs from its platform, done on our own pixels so
// that it is deterministic and testable: nearest-neighbour stretching, filled ellipses
// and rectangles, rectangle copies. Integer arithmetic only, so every machine draws the
// same pixels. Every function clips to the destination (and copies to the source too),
// never touches a row's padding, and ignores empty or inverted rectangles. Rectangles
// exclude their right and bottom edges.
#pragma once

#include "bitmaps/bitmap.h"

namespace orvanel {

void FillRect(Bitmap& dest, const Rect& rect, Color color);

// Fills the ellipse inscribed in `box`: exactly the pixels whose centres (x + 1/2,
// y + 1/2) lie inside or on that ellipse, as GDI's Ellipse with a null pen fills it.
// A 1x1 or 2x2 box fills every pixel of the box, a 3x3 box too; from 4x4 on the corners
// fall away. The shape is symmetric about both axes of the box.
void FillEllipse(Bitmap& dest, const Rect& box, Color color);

// Copies `source` onto `dest`, scaled to fill `destRect` by nearest-neighbour sampling:
// destination pixel i (counted from the rectangle's edge) takes source pixel
// floor((i + 1/2) * sourceSize / rectSize) in each direction, as StretchBlt's
// COLORONCOLOR mode does. An empty source draws nothing.
void StretchDraw(const Bitmap& source, Bitmap& dest, const Rect& destRect);

// As StretchDraw, but when source.Transparent is set, pixels of source.TransparentColor
// (its low 24 bits) are left out and the destination shows through.
void StretchDrawTransparent(const Bitmap& source, Bitmap& dest, const Rect& destRect);

// Adds `source`, stretched to fill `destRect` as StretchDraw samples it, to the
// destination's pixels, each channel saturating at 255: a glow drawn over what is there.
void StretchAddSaturated(const Bitmap& source, Bitmap& dest, const Rect& destRect);

// Copies the rectangle `from` of `source` to `dest` with its top-left corner at (x, y),
// clipped on both sides: only pixels that lie in both pictures are copied.
void CopyRect(const Bitmap& source, const Rect& from, Bitmap& dest, int x, int y);

}  // namespace orvanel
