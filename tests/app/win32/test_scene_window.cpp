// The scene's window host: what reaches the window, the loop that drives the form, and
// the application-wide error handling.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/application.h"
#include "platform/win32/scene_window.h"

namespace orvanel {
namespace {

// A scene form whose handlers the test writes.
struct ScriptedForm : SceneForm {
  std::function<void()> onShow = [] {};
  std::function<void()> onTick = [] {};
  int creates = 0;
  int closes = 0;

  void FormCreate() override { ++creates; }
  void FormShow() override { onShow(); }
  void FormClose() override { ++closes; }
  void TimerTick() override { onTick(); }
};

class SceneWindowTest : public testing::Test {
 protected:
  SceneWindowTest() {
    app.setErrorHandler([this](const std::string& text) { errors.push_back(text); });
  }

  // The window with a scripted form attached; the form stays reachable through `form`.
  SceneWindow& makeWindow() {
    SceneWindow& window = app.CreateForm<SceneWindow>("Scene under test");
    auto scripted = std::make_unique<ScriptedForm>();
    form = scripted.get();
    window.attach(std::move(scripted));
    return window;
  }

  Application app;
  ScriptedForm* form = nullptr;
  std::vector<std::string> errors;
};

TEST_F(SceneWindowTest, CoversTheScreenHiddenUntilShownAndWithoutTaskbarButton) {
  SceneWindow& window = makeWindow();
  EXPECT_EQ(form->creates, 1);
  EXPECT_FALSE(IsWindowVisible(window.handle()));
  EXPECT_EQ(window.screenSize(), (Point{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
  EXPECT_EQ(window.screen().width(), window.screenSize().X);
  EXPECT_EQ(GetWindow(window.handle(), GW_OWNER), app.handle());
  EXPECT_NE(GetWindowLongA(window.handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(GetWindowLongA(window.handle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);

  window.removeTaskbarButton();
  const LONG appStyle = GetWindowLongA(app.handle(), GWL_EXSTYLE);
  EXPECT_EQ(appStyle & WS_EX_APPWINDOW, 0);
  EXPECT_NE(appStyle & WS_EX_TOOLWINDOW, 0);
}

TEST_F(SceneWindowTest, ShowRunsFormShowFirstAndPresentsTheBufferTopRowFirst) {
  SceneWindow& window = makeWindow();
  bool visibleDuringFormShow = true;
  form->onShow = [&] {
    visibleDuringFormShow = IsWindowVisible(window.handle()) != FALSE;
    for (int y = 20; y < 40; ++y)
      for (int x = 10; x < 30; ++x) window.screen().setPixel(x, y, 0x0000FF);
    window.invalidate({10, 20, 30, 40});
  };
  window.Show();
  EXPECT_FALSE(visibleDuringFormShow);
  ASSERT_TRUE(IsWindowVisible(window.handle()));

  const HDC dc = GetDC(window.handle());
  const int height = window.screen().height();
  EXPECT_EQ(GetPixel(dc, 15, 25), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 15, 45), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 15, height - 25), RGB(0, 0, 0)) << "rows presented upside down";
  ReleaseDC(window.handle(), dc);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SceneWindowTest, TheLoopRunsTicksAndTheHookUntilTheFormClosesAndOutlivesAnError) {
  SceneWindow& window = makeWindow();
  std::vector<std::uint32_t> hooked;
  int ticks = 0;
  form->onShow = [&] {
    window.setMessageHook([&](const Message& msg, bool&) {
      hooked.push_back(msg.message);
      if (msg.message == WM_KEYDOWN && msg.wParam == 'Q') window.close();
    });
    window.setInterval(10);
    window.setEnabled(true);
  };
  form->onTick = [&] {
    ++ticks;
    if (ticks == 1) throw std::runtime_error("first tick failed");
    if (ticks == 3) PostMessageA(window.handle(), WM_KEYDOWN, 'Q', 0);
  };

  app.Run();

  EXPECT_EQ(errors, std::vector<std::string>{"first tick failed"});
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(form->closes, 1);
  EXPECT_EQ(window.handle(), nullptr);
  EXPECT_NE(std::find(hooked.begin(), hooked.end(), WM_TIMER), hooked.end());
  EXPECT_EQ(hooked.back(), static_cast<std::uint32_t>(WM_KEYDOWN));
}

TEST_F(SceneWindowTest, AnErrorInFormShowIsReportedAndTheWindowStillShows) {
  SceneWindow& window = makeWindow();
  form->onShow = [] { throw std::runtime_error("Invalid registry value"); };
  window.Show();
  EXPECT_EQ(errors, std::vector<std::string>{"Invalid registry value"});
  EXPECT_TRUE(IsWindowVisible(window.handle()));
}

}  // namespace
}  // namespace orvanel
