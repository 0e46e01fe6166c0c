/*
 * Keeps three things in step: the screen's own picture, the pointer to the picture being shown,
 * and the marks for what the window must repaint. resize() works out the scale first, because the
 * own picture's size, and from it the size of the marks, depend on it.
 */
#include "platform/logical_screen.h"

#include <algorithm>

#include "bitmaps/drawing.h"
#include "platform/scene_scale.h"

namespace orvanel {

LogicalScreen::LogicalScreen(Point windowSize) { resize(windowSize); }

void LogicalScreen::resize(Point windowSize) {
  windowSize_ = {std::max(windowSize.X, 0), std::max(windowSize.Y, 0)};
  scale_ = ScaleFactorFor(sceneSize_, windowSize_);
  own_.setSize(windowSize_.X / scale_, windowSize_.Y / scale_);
  shown_ = &own_;
  update_.resize(size());
}

void LogicalScreen::setSceneSize(SceneSize size) {
  sceneSize_ = size;
  resize(windowSize_);
}

Bitmap& LogicalScreen::screen() {
  if (shown_ != &own_) {
    CopyRect(*shown_, BoundsOf(*shown_), own_, 0, 0);
    shown_ = &own_;
  }
  return own_;
}

void LogicalScreen::showPicture(const Bitmap& picture, bool screenHoldsIt) {
  if (&picture == shown_) return;
  if (picture.width() != own_.width() || picture.height() != own_.height()) {
    // screen() first brings over whatever was shown before, so the part this picture does not
    // reach keeps its old content.
    CopyRect(picture, BoundsOf(picture), screen(), 0, 0);
  } else {
    shown_ = &picture;
    if (screenHoldsIt) return;
  }
  update_.mark(BoundsOf(own_));
}

// A cost of 900 window pixels at scale 3 becomes 100 logical ones, and never less than 1.
WindowUpdate::Steps LogicalScreen::take(std::int64_t costPerCopy) {
  // A logical pixel is k x k pixels of the window.
  return update_.take(size(), std::max<std::int64_t>(costPerCopy / (std::int64_t{scale_} * scale_), 1));
}

// Rounds outwards: at scale 3, window columns 4 to 8 give logical columns 1 to 3, whose blocks
// span 3 to 9.
Rect LogicalScreen::coverOf(const Rect& windowArea) const {
  const auto down = [this](int v) { return v / scale_; };
  const auto up = [this](int v) { return (v + scale_ - 1) / scale_; };
  const Rect area = IntersectRect(windowArea, {0, 0, windowSize_.X, windowSize_.Y});
  if (area.empty()) return {};
  return IntersectRect({down(area.Left), down(area.Top), up(area.Right), up(area.Bottom)}, BoundsOf(own_));
}

// A 100 x 50 window at scale 3 holds 33 x 16 logical pixels, leaving column 99 and rows 48 and 49.
// The corner belongs to the bottom strip alone.
std::array<Rect, 2> LogicalScreen::uncovered(const Rect& windowArea) const {
  const Rect area = IntersectRect(windowArea, {0, 0, windowSize_.X, windowSize_.Y});
  const int right = own_.width() * scale_;
  const int bottom = own_.height() * scale_;
  return {IntersectRect(area, {right, 0, windowSize_.X, bottom}), IntersectRect(area, {0, bottom, windowSize_.X, windowSize_.Y})};
}

}  // namespace orvanel
