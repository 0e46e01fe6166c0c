/*
 * Gathers changed rectangles and scrolls of a picture and turns them into the steps that bring a
 * window up to date. mark() and scrolled() add to the state, in picture coordinates, and take()
 * empties it. The steps must be carried out scroll first: the copies hold final pixels for their
 * places, and a later scroll would carry them away.
 */
#include "platform/window_update.h"

#include <algorithm>
#include <cstring>

#include "bitmaps/whole_scale.h"
#include "platform/dirty_rects.h"

namespace orvanel {

namespace {

// Shared edges count as held, so a rectangle holds itself.
bool holds(const Rect& outer, const Rect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

}  // namespace

void WindowUpdate::resize(Point pictureSize) {
  size_ = pictureSize;
  scroll_ = {};
  marked_.clear();
}

void WindowUpdate::mark(const Rect& rect) {
  const Rect clipped = IntersectRect(rect, {0, 0, size_.X, size_.Y});
  if (!clipped.empty()) marked_.push_back(clipped);
}

void WindowUpdate::scrolled(Point by) {
  const Rect picture{0, 0, size_.X, size_.Y};
  // A scroll of the picture's size or more uncovers all of it: no larger offset means more.
  by = {std::clamp(by.X, -size_.X, size_.X), std::clamp(by.Y, -size_.Y, size_.Y)};
  for (Rect& rect : marked_) rect = IntersectRect(RectMovedBy(rect, by), picture);
  std::erase_if(marked_, [](const Rect& r) { return r.empty(); });
  if (by.X > 0) mark({0, 0, by.X, size_.Y});
  // Pixels that move left uncover a strip on the right: with a width of 100 and by.X of -30 it
  // runs from 70 to 100.
  if (by.X < 0) mark({size_.X + by.X, 0, size_.X, size_.Y});
  if (by.Y > 0) mark({0, 0, size_.X, by.Y});
  if (by.Y < 0) mark({0, size_.Y + by.Y, size_.X, size_.Y});
  // Scrolls of 60 and 60 on a width of 100 stop at 100. By then the marks cover the whole picture,
  // so the part cut off is not missed.
  scroll_ = {std::clamp(scroll_.X + by.X, -size_.X, size_.X), std::clamp(scroll_.Y + by.Y, -size_.Y, size_.Y)};
}

WindowUpdate::Steps WindowUpdate::take(Point windowSize, std::int64_t costPerCopy) {
  const Rect picture{0, 0, size_.X, size_.Y};
  const bool windowFollows = windowSize == size_;
  // The whole picture takes the place of the single marks, since without the scroll the unmarked
  // pixels would be out of place too.
  if (!windowFollows && scroll_ != Point{}) marked_.assign(1, picture);
  for (Rect& rect : marked_) rect = IntersectRect(rect, {0, 0, windowSize.X, windowSize.Y});
  Steps steps;
  steps.copies = MergeDirtyRects(std::move(marked_), costPerCopy);
  if (windowFollows && scroll_ != Point{}) {
    // The part of the old picture that is still visible after the scroll. For a width of 100 and a
    // scroll of 30 to the right, moved spans 0 to 70 and landing 30 to 100.
    const Rect moved = IntersectRect(picture, RectMovedBy(picture, {-scroll_.X, -scroll_.Y}));
    const Rect landing = RectMovedBy(moved, scroll_);
    const bool copiedAnyway =
        std::any_of(steps.copies.begin(), steps.copies.end(), [&](const Rect& r) { return holds(r, landing); });
    if (!moved.empty() && !copiedAnyway) {
      steps.by = scroll_;
      steps.moved = moved;
    }
  }
  scroll_ = {};
  // The vector was moved from above, so it is cleared to be certainly empty for the next round.
  marked_.clear();
  return steps;
}

void ScrollWindowPixels(Bitmap& window, const WindowUpdate::Steps& steps, int scale) {
  const Point by{steps.by.X * scale, steps.by.Y * scale};
  const Rect from = IntersectRect(Enlarged(steps.moved, scale), BoundsOf(window));
  // Clipped a second time, as the shifted area may leave the window; the source column and row are
  // then worked out back from this rectangle.
  const Rect to = IntersectRect(BoundsOf(window), RectMovedBy(from, by));
  if (to.empty() || by == Point{}) return;
  const std::size_t bytes = static_cast<std::size_t>(to.width()) * Bitmap::kBytesPerPixel;
  const auto moveRow = [&](int y) {
    // In a purely sideways scroll source and target lie in the same row and may overlap, which
    // memmove allows and memcpy does not.
    std::memmove(window.row(y) + static_cast<std::ptrdiff_t>(to.Left) * Bitmap::kBytesPerPixel,
                 window.row(y - by.Y) + static_cast<std::ptrdiff_t>(to.Left - by.X) * Bitmap::kBytesPerPixel, bytes);
  };
  // Rows in the order that reads each one before it is written over.
  if (by.Y > 0) {
    for (int y = to.Bottom - 1; y >= to.Top; --y) moveRow(y);
  } else {
    for (int y = to.Top; y < to.Bottom; ++y) moveRow(y);
  }
}

void CopyMarkedRects(const Bitmap& picture, Bitmap& window, const WindowUpdate::Steps& steps, int scale) {
  for (const Rect& rect : steps.copies) EnlargeRect(picture, rect, scale, window);
}

}  // namespace orvanel
