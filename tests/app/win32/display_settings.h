// Stand-ins for the system's display settings in tests and tools: the window that the
// system reserves for a screen saver's preview, message pumping that waits for a
// condition or an object with a deadline, and window rectangles compared.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

namespace orvanel::test {

// How long a test waits for something that should happen at once: generous, for a
// machine shared with other work; a test that passes never waits that long.
inline constexpr std::chrono::seconds kPatience{20};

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

// Dispatches this thread's messages until `object` is signalled (a process that ends)
// or `timeout` passes; returns whether it was. It wakes only for a message or the
// object: a measurement of the preview must not count a stand-in that polls.
inline bool pumpUntilSignalled(HANDLE object, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return WaitForSingleObject(object, 0) == WAIT_OBJECT_0;
    if (MsgWaitForMultipleObjects(1, &object, FALSE, static_cast<DWORD>(left.count()), QS_ALLINPUT) == WAIT_OBJECT_0)
      return true;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

inline RECT windowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

inline bool sameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace orvanel::test
