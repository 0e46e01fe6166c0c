// Stand-ins for the system's display settings in tests and tools: the window that the
// system reserves for a screen saver's preview, and message pumping that waits for a
// condition with a deadline.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

namespace orvanel::test {

// A plain visible top-level window without a frame, so that its window rectangle and
// client area are the same.
inline HWND makePreviewArea(int left, int top, int width, int height) {
  return CreateWindowExA(0, "STATIC", "preview area", WS_POPUP | WS_VISIBLE, left, top, width,
                         height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// Dispatches this thread's messages until `done` holds or `timeout` passes; returns
// whether it holds. A WM_QUIT taken from the queue sets `quit` when given.
inline bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                      bool* quit = nullptr) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT && quit != nullptr) *quit = true;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  return true;
}

}  // namespace orvanel::test
