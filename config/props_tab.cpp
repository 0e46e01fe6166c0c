/*
 * Works out where a page tab's stars, picture and caption go; the caller does the painting.
 */
#include "config/props_tab.h"

#include "platform/random_source.h"

namespace orvanel {

PropsTabLook PropsTabLayout(const Rect& rect, bool active, RandomSource& random) {
  constexpr int kImageSize = 16;
  PropsTabLook look;
  for (int x = rect.Left; x <= rect.Right; ++x) {
    for (int y = rect.Top; y <= rect.Bottom; ++y) {
      if (random.Random(30) == 0) look.stars.push_back({x, y});
    }
  }
  // With Top 0 and Bottom 20 the picture starts at row 2.
  look.image = {rect.Left + 5, (rect.Top + rect.Bottom - kImageSize) / 2};
  look.caption = {rect.Left + 22, rect.Top + 2};
  look.bold = active;
  return look;
}

}  // namespace orvanel
