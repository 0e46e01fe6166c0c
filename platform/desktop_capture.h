// DesktopCapture: the desktop picture as the user left it, for the desktop backdrop.
//
// The host takes it before the scene's window covers the screen, so the scene may ask
// for it while it is being shown. CopyDesktop copies the primary screen, from its
// top-left corner, into `dest` at (0, 0), clipped to both; it is false and leaves
// `dest` as it was when there is no picture to give.
#pragma once

#include "bitmaps/bitmap.h"

namespace orvanel {

class DesktopCapture {
 public:
  virtual ~DesktopCapture() = default;
  virtual bool CopyDesktop(Bitmap& dest) = 0;
};

}  // namespace orvanel
