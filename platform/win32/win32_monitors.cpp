/*
 * Lists the monitors that Windows enumerates and covers given rectangles with black windows. The
 * covers stay in windows_ until closeAll() destroys them, which must happen on the thread that
 * opened them, as Windows lets no other thread destroy a window.
 */
#include "platform/win32/win32_monitors.h"

namespace orvanel {

namespace {

constexpr char kCoverClass[] = "OrvanelMonitorCover";

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  // GetMonitorInfoA fails unless the size is filled in first.
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) {
    const RECT& r = info.rcMonitor;
    reinterpret_cast<std::vector<Monitor>*>(list)->push_back(
        {{r.left, r.top, r.right, r.bottom}, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  return TRUE;
}

void registerCoverClass() {
  WNDCLASSA wc{};
  // A class name can be registered only once per module, and this runs for each cover.
  if (GetClassInfoA(GetModuleHandleA(nullptr), kCoverClass, &wc)) return;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = kCoverClass;
  RegisterClassA(&wc);
}

}  // namespace

std::vector<Monitor> Win32Screens::monitors() const {
  std::vector<Monitor> list;
  EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&list));
  return list;
}

void Win32CoverWindows::open(const Rect& bounds) {
  registerCoverClass();
  HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kCoverClass, "", WS_POPUP,
                                bounds.Left, bounds.Top, bounds.width(), bounds.height(), nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  // A monitor left uncovered is no reason to stop the scene on the primary one.
  if (window == nullptr) return;
  ShowWindow(window, SW_SHOWNOACTIVATE);
  // Paints the black background at once, without waiting for the message loop.
  UpdateWindow(window);
  windows_.push_back(window);
}

void Win32CoverWindows::closeAll() {
  for (HWND window : windows_) DestroyWindow(window);
  // Emptied so that the destructor's own closeAll() does not destroy the same handles again.
  windows_.clear();
}

}  // namespace orvanel
