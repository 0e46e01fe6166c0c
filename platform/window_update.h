// WindowUpdate: what a host owes its window after a handler, kept true to a form that
// may move its whole screen picture in place.
//
// The form marks the rectangles it changed (mark) and may say that it moved its whole
// picture in place by an offset (scrolled), as a backdrop change does. The window then
// follows as every scrolling program's window does: the window system moves the
// window's own pixels by the same offset, and only the marked rectangles are copied from
// the picture. So the bookkeeping keeps the marks true to the picture: rectangles marked
// before a scroll move with it (cut where they leave the picture), and what a scroll
// uncovered is marked. Several scrolls in one handler add up to one.
//
// take() hands over the window's steps and starts afresh: first the scroll, when one is
// left to do, then the copies, clipped to the window and merged (platform/dirty_rects.h)
// at the host's cost of one copy. No scroll is left when nothing it would move stays
// unmarked: a scroll as large as the picture, or one whose moved area a copy covers
// anyway. A window of another size than the picture (for a moment while it is resized)
// holds other pixels than the ones the form moved: it gets no scroll, and all of the
// picture that it shows is copied instead.
#pragma once

#include <cstdint>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

// What one copy to a window costs beyond its pixels, counted in pixels: one call into the
// system (GDI, or one X image request). Every host merges its copies at this cost.
constexpr std::int64_t kPixelsPerWindowCopy = 4096;

class WindowUpdate {
 public:
  struct Steps {
    // The window's pixels of `moved` shifted by `by` land on `moved` + `by`; (0, 0): none.
    Point by;
    Rect moved;
    std::vector<Rect> copies;
  };

  // The picture's size; forgets what was marked and scrolled.
  void resize(Point pictureSize);
  void mark(const Rect& rect);
  void scrolled(Point by);
  bool empty() const { return marked_.empty() && scroll_ == Point{}; }
  Steps take(Point windowSize, std::int64_t costPerCopy);

 private:
  Point size_;
  Point scroll_;
  std::vector<Rect> marked_;
};

// What a window does with `steps.by` and `steps.moved`, for a window kept in memory that
// shows the picture `scale` times larger (platform/logical_screen.h).
void ScrollWindowPixels(Bitmap& window, const WindowUpdate::Steps& steps, int scale);
// Copies each of `steps.copies` from the picture to the same place in a window kept in
// memory, `scale` times larger.
void CopyMarkedRects(const Bitmap& picture, Bitmap& window, const WindowUpdate::Steps& steps, int scale);

}  // namespace orvanel
