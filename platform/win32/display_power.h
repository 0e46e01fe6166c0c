// The console display's power state as Windows tells it: a window registered with
// DisplayPowerNotice gets WM_POWERBROADCAST / PBT_POWERSETTINGCHANGE for
// GUID_CONSOLE_DISPLAY_STATE (once at once with the present state, then on every change),
// which TranslateDisplayPower turns into the portable DisplayPower.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/wakefulness.h"

namespace orvanel {

// The display's state that a WM_POWERBROADCAST carries; nothing for any other message,
// setting or value.
std::optional<DisplayPower> TranslateDisplayPower(UINT message, WPARAM wParam, LPARAM lParam);

// The registration of a window for the display's power notifications, for its life.
class DisplayPowerNotice {
 public:
  DisplayPowerNotice() = default;
  explicit DisplayPowerNotice(HWND window);
  ~DisplayPowerNotice();
  DisplayPowerNotice(const DisplayPowerNotice&) = delete;
  DisplayPowerNotice& operator=(const DisplayPowerNotice&) = delete;

 private:
  HPOWERNOTIFY notice_ = nullptr;
};

}  // namespace orvanel
