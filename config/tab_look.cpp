/*
 * Gives the star pixels and the places of a tab's picture and caption; the offsets are scaled to
 * the DPI, while imageSize is used as the caller gives it.
 */
#include "config/tab_look.h"

#include "platform/random_source.h"

namespace orvanel {

namespace {

// Multiplying first keeps the precision: 5 at 144 DPI is 720 / 96, cut to 7.
int scaledTo(int pixels96, int dpi) { return pixels96 * dpi / 96; }

}  // namespace

std::vector<Point> TabStars(const Rect& rect, RandomSource& random) {
  std::vector<Point> stars;
  for (int x = rect.Left; x <= rect.Right; ++x) {
    for (int y = rect.Top; y <= rect.Bottom; ++y) {
      if (random.Random(30) == 0) stars.push_back({x, y});
    }
  }
  return stars;
}

Point TabImagePlace(const Rect& rect, int imageSize, int dpi) {
  // Truncated toward zero, as an integer division of the sum does.
  return {rect.Left + scaledTo(5, dpi), (rect.Top + rect.Bottom - imageSize) / 2};
}

Point TabCaptionPlace(const Rect& rect, int dpi) {
  return {rect.Left + scaledTo(22, dpi), rect.Top + scaledTo(2, dpi)};
}

}  // namespace orvanel
