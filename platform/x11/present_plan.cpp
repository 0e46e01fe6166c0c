#include "platform/x11/present_plan.h"

#include "platform/dirty_rects.h"

namespace orvanel {

namespace {
// One image request costs about as much as copying this many more pixels.
constexpr std::int64_t kPixelsPerRequest = 4096;
}  // namespace

std::vector<Rect> PresentPlan(std::vector<Rect> marked, Point windowSize) {
  const Rect window{0, 0, windowSize.X, windowSize.Y};
  for (Rect& rect : marked) rect = IntersectRect(rect, window);
  return MergeDirtyRects(std::move(marked), kPixelsPerRequest);
}

}  // namespace orvanel
