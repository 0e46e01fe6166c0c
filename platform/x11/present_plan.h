// PresentPlan: the rectangles an X11 host puts to its window after a handler.
//
// The marked rectangles, clipped to the part of the screen picture that the window
// shows (a window can be smaller than the picture for a moment while it is resized),
// merged as every host merges them (platform/dirty_rects.h) at the cost of one image
// request.
#pragma once

#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

std::vector<Rect> PresentPlan(std::vector<Rect> marked, Point windowSize);

}  // namespace orvanel
