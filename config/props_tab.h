// How a page tab of the properties dialog is drawn: on black, new random white stars on
// about one pixel in 30 at every redraw, the page's 16 x 16 picture (0 the ship, 1 the
// planet) and its caption in yellow, bold on the active tab. The Win32 dialog paints
// what PropsTabLook gives; it seeds the random generator from the clock when the dialog
// is shown.
#pragma once

#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

class RandomSource;

inline constexpr const char* kPropsTabCaptions[] = {"Ships", "Planets"};

struct PropsTabLook {
  std::vector<Point> stars;          // white pixels, on a rectangle filled black
  Point image;                       // top-left corner of the tab's picture
  Point caption;                     // top-left corner of its caption text
  Color captionColour = 0x0000FFFF;  // yellow
  bool bold = false;
};

// `rect` is the tab's rectangle; the stars cover it with its right and bottom edges
// included, column by column, as the tab was always drawn.
PropsTabLook PropsTabLayout(const Rect& rect, bool active, RandomSource& random);

}  // namespace orvanel
