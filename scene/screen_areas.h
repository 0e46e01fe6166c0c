// Rectangles and points of the battle in wide arithmetic, cut to what the screen can
// show. Ship files are outside input: a phaser point two billion pixels away or a
// picture larger than the screen must not overflow a sum or size a picture beyond the
// screen. The effects compose only the part of their rectangle that lies on the screen
// (what lies beyond it would never be seen) and work out coordinates in 64 bits,
// bringing them back to 32 bits only once they are clamped.
#pragma once

#include <algorithm>
#include <cstdint>

#include "bitmaps/bitmap.h"
#include "bitmaps/drawing.h"

namespace orvanel {

// Further off than any picture reaches (the codec's pictures are at most 16384 pixels
// wide), yet small enough that sums and differences of two such values fit 32 bits.
inline constexpr std::int64_t kFarAway = std::int64_t{1} << 24;

inline int ClampCoordinate(std::int64_t v) { return static_cast<int>(std::clamp(v, -kFarAway, kFarAway)); }

// The part of (left, top, right, bottom) that lies on `screen`; empty when none does.
inline Rect VisiblePart(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                        const Bitmap& screen) {
  const Rect part{ClampCoordinate(std::max<std::int64_t>(left, 0)), ClampCoordinate(std::max<std::int64_t>(top, 0)),
                  ClampCoordinate(std::min<std::int64_t>(right, screen.width())),
                  ClampCoordinate(std::min<std::int64_t>(bottom, screen.height()))};
  return part.empty() ? Rect{} : part;
}

inline Rect VisiblePart(const Rect& rect, const Bitmap& screen) {
  return VisiblePart(rect.Left, rect.Top, rect.Right, rect.Bottom, screen);
}

// The smallest rectangle holding both; an empty one adds nothing.
inline Rect Bounding(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// `rect` seen from a picture whose top-left corner lies at `origin`.
inline Rect RelativeTo(const Rect& rect, const Rect& origin) {
  return {rect.Left - origin.Left, rect.Top - origin.Top, rect.Right - origin.Left, rect.Bottom - origin.Top};
}

// The part `area` of `picture` (it lies inside) as a picture that shares its pixels:
// what is drawn on the part is drawn on `picture`, cut to the area.
inline Bitmap PartOf(Bitmap& picture, const Rect& area) {
  return Bitmap::wrap(picture.row(area.Top) + static_cast<std::ptrdiff_t>(area.Left) * Bitmap::kBytesPerPixel,
                      area.width(), area.height(), picture.stride());
}

// Makes `picture` hold `source`'s pixels of `area` (which lies inside `source`), in
// the memory it already has when that is large enough.
inline Bitmap& CopyAreaInto(Bitmap& picture, const Bitmap& source, const Rect& area) {
  picture.setSize(area.width(), area.height());
  CopyRect(source, area, picture, 0, 0);
  return picture;
}

// Makes `picture` a copy of the whole of `source`'s pixels, likewise.
inline Bitmap& CopyInto(Bitmap& picture, const Bitmap& source) {
  return CopyAreaInto(picture, source, {0, 0, source.width(), source.height()});
}

}  // namespace orvanel
