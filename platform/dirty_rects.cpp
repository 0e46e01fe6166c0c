/*
 * Greedily joins pairs of rectangles while one larger copy costs no more than two separate ones.
 */
#include "platform/dirty_rects.h"

#include <algorithm>
#include <cstddef>

namespace orvanel {

namespace {

// Widened before multiplying, so a large area cannot overflow int.
std::int64_t areaOf(const Rect& r) { return std::int64_t{r.width()} * r.height(); }

Rect bounding(const Rect& a, const Rect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

std::vector<Rect> MergeDirtyRects(std::vector<Rect> rects, std::int64_t costPerCopy) {
  std::erase_if(rects, [](const Rect& r) { return r.empty(); });
  // A handler marks a handful of rectangles, so trying every pair is cheap.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
        const Rect both = bounding(rects[i], rects[j]);
        // With a cost of 100, two 10x10 rectangles 5 pixels apart merge (250 against 300); 15
        // apart they stay separate (350).
        if (areaOf(both) > areaOf(rects[i]) + areaOf(rects[j]) + costPerCopy) continue;
        rects[i] = both;
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        // Ends both loops and rescans from the start, since the grown rectangle may now merge with
        // one rejected earlier.
        merged = true;
      }
    }
  }
  return rects;
}

}  // namespace orvanel
