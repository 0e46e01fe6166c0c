// PreviewParent: the window that the system reserved for the preview, as the preview
// sees it. The preview asks on every tick, so it follows the window's size and ends
// when the window is gone.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace orvanel {

class PreviewParent {
 public:
  virtual ~PreviewParent() = default;
  // The window's rectangle in screen pixels; nothing once the window is gone.
  virtual std::optional<Rect> WindowRect() const = 0;
};

}  // namespace orvanel
