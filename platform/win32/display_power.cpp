/*
 * Registers a window for display power notices and decodes the messages they bring. The notice
 * object holds the registration and ends it when destroyed.
 */
#include "platform/win32/display_power.h"

namespace orvanel {

std::optional<DisplayPower> TranslateDisplayPower(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_POWERBROADCAST || wParam != PBT_POWERSETTINGCHANGE || lParam == 0) return std::nullopt;
  const auto& setting = *reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam);
  if (!IsEqualGUID(setting.PowerSetting, GUID_CONSOLE_DISPLAY_STATE) || setting.DataLength < sizeof(DWORD))
    return std::nullopt;
  DWORD state = 0;
  // The setting's data is a plain byte array, so the state is copied out once its length is known
  // to suffice.
  CopyMemory(&state, setting.Data, sizeof state);
  switch (state) {
    case 0: return DisplayPower::Off;
    case 1: return DisplayPower::On;
    case 2: return DisplayPower::Dimmed;
    default: return std::nullopt;
  }
}

DisplayPowerNotice::DisplayPowerNotice(HWND window)
    : notice_(RegisterPowerSettingNotification(window, &GUID_CONSOLE_DISPLAY_STATE, DEVICE_NOTIFY_WINDOW_HANDLE)) {}

DisplayPowerNotice::~DisplayPowerNotice() {
  // A default-constructed notice, or a failed registration, leaves nothing to end.
  if (notice_ != nullptr) UnregisterPowerSettingNotification(notice_);
}

}  // namespace orvanel
