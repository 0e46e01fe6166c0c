// floor_window: what a window that wakes at a steady pace and does nothing else costs,
// to measure the scene and the preview against. It makes the window of the same kind
// and waits as the application's loop waits between ticks (a wait for messages with a
// time limit, the tick when it runs out), with an empty tick; or, given /D, a tick that
// only puts a block of pixels of the preview picture's size on the window, one pixel
// further each time, as the preview's tick puts what it drew (the floor of a window
// whose every tick shows a new frame).
//
//   floor_window /S               a topmost popup over the screen, waking every 50 ms
//   floor_window /P <window> [/D] a child of <window>, waking every 10 ms; ends with it
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/win32/dib_info.h"

namespace {

LRESULT CALLBACK floorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

// Puts a block the size of the preview's picture one pixel further on than the last.
class BlockPutter {
 public:
  explicit BlockPutter(HWND window)
      : dc_(GetDC(window)), info_(orvanel::TopDownBgrx32Info(kWidth, kHeight)), pixels_(kWidth * kHeight) {
    GetClientRect(window, &area_);
  }

  void put() {
    x_ = x_ + 1 > area_.right ? 1 - kWidth : x_ + 1;
    for (std::uint32_t& pixel : pixels_) pixel = 0x00406080u + static_cast<std::uint32_t>(x_);
    SetDIBitsToDevice(dc_, x_, (area_.bottom - kHeight) / 2, kWidth, kHeight, 0, 0, 0, kHeight, pixels_.data(),
                      &info_, DIB_RGB_COLORS);
  }

 private:
  static constexpr int kWidth = 60;
  static constexpr int kHeight = 14;
  HDC dc_;
  RECT area_{};
  BITMAPINFO info_;
  std::vector<std::uint32_t> pixels_;
  int x_ = 1 - kWidth;
};

HWND makeWindow(int argc, char** argv) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = floorProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = "OrvanelFloor";
  RegisterClassA(&windowClass);
  if (argc >= 3 && std::strcmp(argv[1], "/P") == 0) {
    const HWND parent = reinterpret_cast<HWND>(static_cast<INT_PTR>(std::atoll(argv[2])));
    RECT area{};
    GetClientRect(parent, &area);
    return CreateWindowExA(0, "OrvanelFloor", "Preview", WS_CHILD | WS_VISIBLE, 0, 0, area.right, area.bottom,
                           parent, nullptr, windowClass.hInstance, nullptr);
  }
  return CreateWindowExA(WS_EX_TOPMOST, "OrvanelFloor", "Floor", WS_POPUP | WS_VISIBLE, 0, 0,
                         GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                         windowClass.hInstance, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const HWND window = makeWindow(argc, argv);
  if (window == nullptr) return 1;
  const bool preview = argc >= 3;
  std::optional<BlockPutter> putter;
  if (preview && argc == 4 && std::strcmp(argv[3], "/D") == 0) putter.emplace(window);
  const auto pace = std::chrono::milliseconds(preview ? 10 : 50);
  auto due = std::chrono::steady_clock::now() + pace;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now()).count();
    if (MsgWaitForMultipleObjectsEx(0, nullptr, left > 0 ? static_cast<DWORD>(left) : 0, QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT) {
      due += pace;
      if (putter) putter->put();
      continue;
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return 0;
      DispatchMessageA(&msg);
    }
  }
}
