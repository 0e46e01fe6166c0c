/*
 * Asks once, when made, whether the server has DPMS and the display can use it; look() then
 * answers On in every doubtful case, so a failed query never passes for a dark display.
 */
#include "platform/x11/x11_display_power.h"

#include <X11/extensions/dpms.h>

namespace orvanel {

X11DisplayPower::X11DisplayPower(Display* display) : display_(display) {
  int event = 0, error = 0;
  known_ = DPMSQueryExtension(display_, &event, &error) && DPMSCapable(display_);
}

DisplayPower X11DisplayPower::look() const {
  if (!known_) return DisplayPower::On;
  CARD16 level = DPMSModeOn;
  BOOL enabled = False;
  if (!DPMSInfo(display_, &level, &enabled) || !enabled) return DisplayPower::On;
  return level == DPMSModeOn ? DisplayPower::On : DisplayPower::Off;
}

}  // namespace orvanel
