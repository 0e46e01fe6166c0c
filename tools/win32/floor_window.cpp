// floor_window: what a window that wakes at a steady pace and does nothing else costs,
// to measure the scene and the preview against. It makes the window of the same kind
// and waits as the application's loop waits between ticks (a wait for messages with a
// time limit, the tick when it runs out), with an empty tick.
//
//   floor_window /S           a topmost popup over the screen, waking every 50 ms
//   floor_window /P <window>  a child of <window>, waking every 10 ms; ends with it
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

LRESULT CALLBACK floorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND makeWindow(int argc, char** argv) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = floorProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = "OrvanelFloor";
  RegisterClassA(&windowClass);
  if (argc == 3 && std::strcmp(argv[1], "/P") == 0) {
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
  if (makeWindow(argc, argv) == nullptr) return 1;
  const auto pace = std::chrono::milliseconds(argc == 3 ? 10 : 50);
  auto due = std::chrono::steady_clock::now() + pace;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now()).count();
    if (MsgWaitForMultipleObjectsEx(0, nullptr, left > 0 ? static_cast<DWORD>(left) : 0, QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT) {
      due += pace;
      continue;
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return 0;
      DispatchMessageA(&msg);
    }
  }
}
