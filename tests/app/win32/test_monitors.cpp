// The monitors as Windows reports them, and the black covers over the other monitors.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/win32_monitors.h"

namespace orvanel {
namespace {

TEST(Win32Screens, ReportsThePrimaryMonitorAtTheOrigin) {
  const std::vector<Monitor> monitors = Win32Screens().monitors();
  ASSERT_FALSE(monitors.empty());
  // Found by its flag, so the order in which the monitors are listed does not matter.
  const auto primary = std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
  ASSERT_NE(primary, monitors.end());
  EXPECT_EQ(primary->bounds, (Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
}

TEST(Win32CoverWindows, OpensBlackTopmostWindowsThatTakeNoFocusAndClosesThem) {
  Win32CoverWindows covers;
  // Taken before the cover opens, so that the comparison below shows whether opening it moved the
  // foreground.
  HWND before = GetForegroundWindow();
  // Edges, not a size: 240 - 40 by 130 - 30 gives a 200 x 100 window, and the pixel read below at
  // (100, 50) is its middle.
  covers.open({40, 30, 240, 130});
  ASSERT_EQ(covers.windows().size(), 1u);
  HWND window = covers.windows().front();
  EXPECT_TRUE(IsWindowVisible(window));
  RECT r;
  GetWindowRect(window, &r);
  EXPECT_EQ((Rect{r.left, r.top, r.right, r.bottom}), (Rect{40, 30, 240, 130}));
  const LONG_PTR ex = GetWindowLongPtrA(window, GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_TOPMOST);
  EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);  // no taskbar button
  EXPECT_EQ(GetForegroundWindow(), before);

  HDC dc = GetDC(window);
  // Sent, not posted: the erase has finished on this DC before GetPixel reads it, without a
  // message loop.
  SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  EXPECT_EQ(GetPixel(dc, 100, 50) & 0xFFFFFF, 0u);
  ReleaseDC(window, dc);

  covers.closeAll();
  // The handle was copied out earlier because closeAll empties the list.
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(covers.windows().empty());
}

}  // namespace
}  // namespace orvanel
