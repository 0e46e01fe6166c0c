// The desktop backdrop's capture: what GDI shows on the screen reaches the picture.
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/win32_desktop_capture.h"

namespace orvanel {
namespace {

// A plain window of one colour at the screen's top-left corner, shown and painted.
class ColouredWindow {
 public:
  explicit ColouredWindow(COLORREF colour) : brush_(CreateSolidBrush(colour)) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = brush_;
    windowClass.lpszClassName = "OrvanelCaptureProbe";
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(WS_EX_TOPMOST, "OrvanelCaptureProbe", "", WS_POPUP | WS_VISIBLE, 0, 0, 120, 80, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    UpdateWindow(window_);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    GdiFlush();
  }
  ~ColouredWindow() {
    DestroyWindow(window_);
    UnregisterClassA("OrvanelCaptureProbe", GetModuleHandleA(nullptr));
    DeleteObject(brush_);
  }

 private:
  HBRUSH brush_;
  HWND window_ = nullptr;
};

TEST(DesktopCapture, CopiesWhatTheScreenShowsFromItsCorner) {
  ColouredWindow probe(RGB(200, 30, 60));
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  Bitmap desktop(width, height);
  Win32DesktopCapture capture;
  ASSERT_TRUE(capture.CopyDesktop(desktop));
  // Colours as the program keeps them: 0x00BBGGRR.
  EXPECT_EQ(desktop.pixel(10, 10), 0x3C1EC8u);
  EXPECT_EQ(desktop.pixel(119, 79), 0x3C1EC8u);
}

// A picture smaller than the screen takes what fits; one larger keeps its other pixels.
TEST(DesktopCapture, ClipsToThePictureAndTheScreen) {
  ColouredWindow probe(RGB(10, 250, 20));
  Win32DesktopCapture capture;
  Bitmap small(30, 20);
  ASSERT_TRUE(capture.CopyDesktop(small));
  EXPECT_EQ(small.pixel(29, 19), 0x14FA0Au);

  const int width = GetSystemMetrics(SM_CXSCREEN);
  Bitmap wide(width + 7, 5);
  wide.setPixel(width + 3, 2, 0x123456);
  ASSERT_TRUE(capture.CopyDesktop(wide));
  EXPECT_EQ(wide.pixel(width + 3, 2), 0x123456u);
  EXPECT_EQ(wide.pixel(5, 2), 0x14FA0Au);
}

}  // namespace
}  // namespace orvanel
