// The display's power state as the X server's DPMS extension says it, asked when the
// host looks (DPMSInfo is a round trip): standby, suspend and off all leave nothing to
// see. A server without the extension, or with its power saving disabled, keeps the
// display on.
#pragma once

#include <X11/Xlib.h>

#include "platform/wakefulness.h"

namespace orvanel {

class X11DisplayPower {
 public:
  explicit X11DisplayPower(Display* display);

  // Whether looking can ever tell the display off.
  bool known() const { return known_; }
  DisplayPower look() const;

 private:
  Display* display_;
  bool known_ = false;
};

}  // namespace orvanel
