// The preview's child window in the same process as the window it lives in: its style
// and place, the application window without a taskbar button, repainting from the
// screen buffer, following the window's size and ending with the window.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "display_settings.h"
#include "platform/win32/application.h"
#include "platform/win32/scene_window.h"
#include "preview/win32/hosted_preview_form.h"

namespace orvanel::test {
namespace {

// A pixel of the screen buffer that is not black, or (-1, -1).
POINT litPixel(const Bitmap& screen) {
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (screen.pixel(x, y) != 0) return {x, y};
  return {-1, -1};
}

COLORREF asColorRef(Color color) { return RGB(redOf(color), greenOf(color), blueOf(color)); }

TEST(HostedPreviewForm, ChildOfThePreviewAreaThatRepaintsFollowsItsSizeAndEndsWithIt) {
  const HWND area = makePreviewArea(50, 60, 152, 112);
  ASSERT_NE(area, nullptr);
  Application app;
  std::vector<std::string> errors;
  app.setErrorHandler([&](const std::string& text) { errors.push_back(text); });
  SceneWindow& window = app.CreateForm<SceneWindow>(PreviewWindowStyle(area));
  window.attach(MakeHostedPreviewForm(window, area));
  const HWND preview = window.handle();

  EXPECT_EQ(GetParent(preview), area);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(preview, GWL_STYLE)), 0x50000000u);
  EXPECT_TRUE(sameRect(windowRect(preview), windowRect(area)));
  const LONG appStyle = GetWindowLongA(app.handle(), GWL_EXSTYLE);
  EXPECT_EQ(appStyle & WS_EX_APPWINDOW, 0);
  EXPECT_NE(appStyle & WS_EX_TOOLWINDOW, 0);

  window.Show();
  // The ship glides in: wait until it shows in the buffer.
  POINT lit{-1, -1};
  ASSERT_TRUE(pumpUntil([&] { return (lit = litPixel(window.screen())).x >= 0; }, kPatience));

  // Covered and uncovered: the window paints the current frame at once, not black.
  const HDC dc = GetDC(preview);
  RECT all{0, 0, 152, 112};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  InvalidateRect(preview, nullptr, TRUE);
  UpdateWindow(preview);
  EXPECT_EQ(GetPixel(dc, lit.x, lit.y), asColorRef(window.screen().pixel(lit.x, lit.y)));
  EXPECT_EQ(GetPixel(dc, 151, 0), RGB(0, 0, 0));
  ReleaseDC(preview, dc);

  SetWindowPos(area, nullptr, 0, 0, 230, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(pumpUntil([&] { return sameRect(windowRect(preview), windowRect(area)); }, kPatience));
  EXPECT_EQ(window.screen().width(), 230);
  EXPECT_EQ(window.screen().height(), 90);

  DestroyWindow(area);
  bool quit = false;
  EXPECT_TRUE(pumpUntil([&] { return quit; }, kPatience, &quit)) << "the loop did not end";
  EXPECT_EQ(window.handle(), nullptr);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace orvanel::test
