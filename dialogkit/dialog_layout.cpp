/*
 * Scales layout measures from 96 DPI to another DPI and finds controls by id, without any state.
 */
#include "dialogkit/dialog_layout.h"

#include <algorithm>
#include <cstdint>

namespace orvanel {

int ScaledEdge(int pixels96, int dpi) {
  // Half a pixel rounds away from zero, as the system's MulDiv does.
  const std::int64_t product = static_cast<std::int64_t>(pixels96) * dpi;
  // At 144 DPI, 13 gives (1872 + 48) / 96 = 20 and -13 gives -20.
  return static_cast<int>(product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96));
}

Rect ScaledRect(const LayoutBox& box, int dpi) {
  return {ScaledEdge(box.left, dpi), ScaledEdge(box.top, dpi), ScaledEdge(box.left + box.width, dpi),
          ScaledEdge(box.top + box.height, dpi)};
}

int ScaledFontHeight(int pixels96, int dpi) {
  // The division drops the fraction: 13 at 144 DPI gives 19, where ScaledEdge gives 20.
  return static_cast<int>(static_cast<std::int64_t>(pixels96) * dpi / 96);
}

const ControlLayout* FindControl(const DialogLayout& layout, int id) {
  const auto found =
      std::find_if(layout.controls.begin(), layout.controls.end(), [id](const ControlLayout& c) { return c.id == id; });
  return found != layout.controls.end() ? &*found : nullptr;
}

}  // namespace orvanel
