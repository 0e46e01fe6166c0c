/*
 * Puts up black popup windows of one shared window class and keeps their handles, so that
 * uncover() can destroy them later. A second cover() without uncover() between adds more windows
 * to those already up.
 */
#include "platform/win32/screen_covers.h"

namespace orvanel {

namespace {

constexpr char kCoverClass[] = "OrvanelScreenCover";

LRESULT CALLBACK coverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) {
    SetCursor(nullptr);
    // TRUE marks the message as handled, so the pointer stays hidden over a cover.
    return TRUE;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void registerCoverClass() {
  WNDCLASSA windowClass{};
  // The class outlives the windows, so a later cover() finds it registered and leaves it.
  if (GetClassInfoA(GetModuleHandleA(nullptr), kCoverClass, &windowClass)) return;
  windowClass.lpfnWndProc = coverProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = kCoverClass;
  RegisterClassA(&windowClass);
}

}  // namespace

void ScreenCovers::cover(HWND owner, std::span<const Rect> areas) {
  if (areas.empty()) return;
  registerCoverClass();
  for (const Rect& area : areas) {
    HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kCoverClass, "", WS_POPUP,
                                  area.Left, area.Top, area.width(), area.height(), owner, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    // An area whose window fails stays uncovered, and count() is then lower than the number of
    // areas.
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
