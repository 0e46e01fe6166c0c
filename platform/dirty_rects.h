// MergeDirtyRects: the rectangles a host presents after a handler, as few copies as pay.
//
// Presenting a rectangle costs its area plus a fixed cost per copy (one call into the
// system). Two rectangles are replaced by the one that bounds them whenever that costs
// no more than presenting both, which always merges a rectangle into one that holds it
// and overlapping rectangles whose overlap would otherwise be copied twice. Repeats until
// no pair merges. Every pixel of the input stays covered; empty rectangles are dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

std::vector<Rect> MergeDirtyRects(std::vector<Rect> rects, std::int64_t costPerCopy);

}  // namespace orvanel
