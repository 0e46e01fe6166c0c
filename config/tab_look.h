// The look of the properties dialog's page tabs, drawn by the program: black, sprinkled
// with white stars that change at every redraw, the page's 16 x 16 picture near the left
// and its caption in yellow, bold on the active tab. Places are for 96 DPI scaled to
// `dpi`; `rect` is the tab's rectangle as the system gives it (right and bottom
// exclusive).
#pragma once

#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

class RandomSource;

inline constexpr Color kTabBackColour = 0x00000000;
inline constexpr Color kTabStarColour = 0x00FFFFFF;
inline constexpr Color kTabCaptionColour = 0x0000FFFF;  // yellow

// One white pixel, one chance in 30, for every column and row from the rectangle's left
// to its right and top to its bottom, both ends included (the drawer clips to the tab).
std::vector<Point> TabStars(const Rect& rect, RandomSource& random);

// Top-left corner of the page's picture, `imageSize` pixels square: 5 pixels in from the
// left, centred from top to bottom.
Point TabImagePlace(const Rect& rect, int imageSize, int dpi);

// Top-left corner of the caption: 22 pixels in from the left, 2 down from the top.
Point TabCaptionPlace(const Rect& rect, int dpi);

}  // namespace orvanel
