// Points and rectangles, in pixels. Rectangles include their Left and Top edges and
// exclude their Right and Bottom ones, everywhere in the program.
#pragma once

#include <algorithm>

namespace orvanel {

struct Point {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int width() const { return Right - Left; }
  int height() const { return Bottom - Top; }
  bool empty() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// `r` moved by `by`.
inline Rect RectMovedBy(const Rect& r, Point by) { return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y}; }

// The common part of a and b; an empty rectangle when they do not overlap.
inline Rect IntersectRect(const Rect& a, const Rect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

}  // namespace orvanel
