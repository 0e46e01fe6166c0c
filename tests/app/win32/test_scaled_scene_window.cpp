// The scene window at a whole factor k, under Wine: tick for tick, the window shows the
// battle of a screen k times smaller with every pixel a k x k block, read back from the
// window itself; and a repaint keeps the strip beyond the blocks black. The window is
// larger than the test's screen, so the part on the screen is the battle's middle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/application.h"
#include "platform/win32/dib_info.h"
#include "platform/win32/scene_window.h"
#include "scene/headless/headless_battle.h"
#include "tests/support/pictures.h"
#include "tests/support/source_files.h"

namespace orvanel {
namespace {

// The scene over a headless battle's services, in a real window. `beforeTick` looks at
// the window first, and may end the run (false) instead of the tick. The window does not
// start at the screen's corner, so the pointer's first message would end the scene: it
// takes no input.
class WindowedBattle : public SceneForm {
 public:
  WindowedBattle(SceneWindow& window, const BattleSetup& setup, std::function<bool()> beforeTick)
      : window_(window),
        services_(setup, FleetFromDisk(test::SourceDir() / "fleet"),
                  EffectPicturesFromDisk(test::SourceDir() / "resources" / "art")),
        form_(window, window, services_.services()),
        beforeTick_(std::move(beforeTick)) {}

  void FormCreate() override { form_.FormCreate(); }
  void FormShow() override {
    form_.FormShow();
    window_.setInputHook(nullptr);
  }
  void FormClose() override { form_.FormClose(); }
  void TimerTick() override {
    if (beforeTick_()) form_.Timer1Timer();
  }

 private:
  SceneWindow& window_;
  BattleServices services_;
  TMainForm form_;
  std::function<bool()> beforeTick_;
};

// The pixels of `area` of the window, read from its own device context.
Bitmap readWindow(HWND window, const Rect& area) {
  const BITMAPINFO info = TopDownBgr24Info(area.width(), area.height());
  void* bits = nullptr;
  const HDC memory = CreateCompatibleDC(nullptr);
  const HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, dib);
  const HDC dc = GetDC(window);
  BitBlt(memory, 0, 0, area.width(), area.height(), dc, area.Left, area.Top, SRCCOPY);
  ReleaseDC(window, dc);
  GdiFlush();
  const Bitmap pixels = Bitmap::wrap(static_cast<std::uint8_t*>(bits), area.width(), area.height(),
                                     Bitmap::paddedRowBytes(area.width()));
  Bitmap copy = pixels;
  SelectObject(memory, previous);
  DeleteObject(dib);
  DeleteDC(memory);
  return copy;
}

TEST(ScaledSceneWindow, EveryTickShowsTheLogicalBattleEnlargedAndTheStripStaysBlack) {
  constexpr Point kWindow{4001, 2203};  // k = 2: a logical screen of 2000 x 1101, a strip of 1
  constexpr int kTicks = 420;           // seed 11 crosses its first battle and backdrop change
  const Point screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const Point origin{-(kWindow.X - screen.X) / 2, -(kWindow.Y - screen.Y) / 2};

  Application app;
  std::vector<std::string> errors;
  app.setErrorHandler([&](const std::string& text) { errors.push_back(text); });
  FormStyle style;
  style.className = "TScaledScene";
  style.caption = "Scaled scene under test";
  style.exStyle = WS_EX_TOPMOST;
  style.bounds = {origin.X, origin.Y, origin.X + kWindow.X, origin.Y + kWindow.Y};
  style.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  SceneWindow& window = app.CreateForm<SceneWindow>(style);

  BattleSetup setup;
  setup.screenSize = kWindow;
  setup.seed = 11;
  setup.size = szFitTheScreen;
  BattleSetup logicalSetup = setup;
  logicalSetup.screenSize = {kWindow.X / 2, kWindow.Y / 2};
  logicalSetup.size = szActualPixels;
  logicalSetup.keepWindow = true;
  HeadlessBattle logical(logicalSetup, FleetFromDisk(test::SourceDir() / "fleet"),
                         EffectPicturesFromDisk(test::SourceDir() / "resources" / "art"));
  logical.start();

  std::vector<std::string> mismatches;
  const auto compare = [&](const Rect& area, const std::string& when) {
    const Bitmap shown = readWindow(window.handle(), area);
    if (const auto where = test::firstDifferenceFromEnlarged(shown, logical.host().window(), 2, {area.Left, area.Top}))
      mismatches.push_back(when + " at " + std::to_string(where->X) + "," + std::to_string(where->Y));
  };
  const Rect onScreen{-origin.X, -origin.Y, -origin.X + screen.X, -origin.Y + screen.Y};
  int ticks = 0;
  window.attach(std::make_unique<WindowedBattle>(window, setup, [&] {
    if (ticks == 0) {
      window.setInterval(1);
      EXPECT_EQ(window.screenSize(), (Point{2000, 1101}));
    }
    compare(onScreen, "after tick " + std::to_string(ticks));  // what the tick before presented
    if (ticks < kTicks && mismatches.size() < 3) {
      logical.tick();
      ++ticks;
      return true;
    }
    // The window's bottom-right corner comes onto the screen and is painted afresh.
    SetWindowPos(window.handle(), nullptr, screen.X - kWindow.X, screen.Y - kWindow.Y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateWindow(window.handle());
    compare({kWindow.X - screen.X, kWindow.Y - screen.Y, kWindow.X, kWindow.Y}, "painted at the corner");
    window.close();
    return false;
  }));

  app.Run();

  EXPECT_EQ(ticks, kTicks);
  EXPECT_EQ(mismatches, std::vector<std::string>{});
  EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace orvanel
