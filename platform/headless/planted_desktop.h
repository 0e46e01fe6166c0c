// PlantedDesktop: a DesktopCapture that gives a planted picture as the desktop, or no
// picture at all until one is planted.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "bitmaps/drawing.h"
#include "platform/desktop_capture.h"

namespace orvanel {

class PlantedDesktop : public DesktopCapture {
 public:
  void plant(Bitmap picture) { picture_ = std::move(picture); }
  bool CopyDesktop(Bitmap& dest) override {
    if (!picture_) return false;
    CopyRect(*picture_, BoundsOf(*picture_), dest, 0, 0);
    return true;
  }

 private:
  std::optional<Bitmap> picture_;
};

}  // namespace orvanel
