#include "platform/win32/screen_covers.h"

namespace orvanel {

namespace {

constexpr char kCoverClass[] = "OrvanelScreenCover";

LRESULT CALLBACK coverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) {
    SetCursor(nullptr);
    return TRUE;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void registerCoverClass() {
  WNDCLASSA windowClass{};
  if (GetClassInfoA(GetModuleHandleA(nullptr), kCoverClass, &windowClass)) return;
  windowClass.lpfnWndProc = coverProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = kCoverClass;
  RegisterClassA(&windowClass);
}

BOOL CALLBACK collectOtherMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info) && (info.dwFlags & MONITORINFOF_PRIMARY) == 0)
    reinterpret_cast<std::vector<RECT>*>(data)->push_back(info.rcMonitor);
  return TRUE;
}

}  // namespace

void ScreenCovers::cover(HWND owner) {
  if (!windows_.empty()) return;
  std::vector<RECT> monitors;
  EnumDisplayMonitors(nullptr, nullptr, collectOtherMonitor, reinterpret_cast<LPARAM>(&monitors));
  if (monitors.empty()) return;
  registerCoverClass();
  for (const RECT& area : monitors) {
    HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kCoverClass, "", WS_POPUP,
                                  area.left, area.top, area.right - area.left, area.bottom - area.top, owner,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr) continue;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    windows_.push_back(window);
  }
}

void ScreenCovers::uncover() {
  for (HWND window : windows_) DestroyWindow(window);
  windows_.clear();
}

}  // namespace orvanel
