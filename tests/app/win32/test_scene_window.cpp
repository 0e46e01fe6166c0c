// The scene's window host: what reaches the window, the loop that drives the form, and
// the application-wide error handling.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bitmaps/drawing.h"
#include "display_settings.h"
#include "platform/win32/application.h"
#include "platform/win32/dib_info.h"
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

TEST_F(SceneWindowTest, TheLoopRunsTicksAndTranslatedInputUntilTheFormClosesAndOutlivesAnError) {
  SceneWindow& window = makeWindow();
  std::vector<InputEvent> events;
  int ticks = 0;
  form->onShow = [&] {
    window.setInputHook([&](const InputEvent& event) {
      events.push_back(event);
      if (event.kind == InputKind::KeyPressed) window.close();
    });
    window.setInterval(10);
    window.setEnabled(true);
  };
  form->onTick = [&] {
    ++ticks;
    if (ticks == 1) throw std::runtime_error("first tick failed");
    if (ticks == 3) {
      PostMessageA(window.handle(), WM_MOUSEMOVE, 0, MAKELPARAM(7, 9));
      PostMessageA(window.handle(), WM_KEYUP, 'Q', 0);
      PostMessageA(window.handle(), WM_KEYDOWN, 'Q', 0);
    }
  };

  app.Run();

  EXPECT_EQ(errors, std::vector<std::string>{"first tick failed"});
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(form->closes, 1);
  EXPECT_EQ(window.handle(), nullptr);
  // The display may add moves of its own pointer; the key release is no event.
  ASSERT_GE(events.size(), 2U);
  EXPECT_EQ(events[events.size() - 2], (InputEvent{InputKind::PointerMoved, {7, 9}}));
  EXPECT_EQ(events.back().kind, InputKind::KeyPressed);
}

// The other screens of a leader: one follower, shown and closed with the leader's scene.
struct FollowerScreens : OtherScreens {
  std::unique_ptr<SceneWindow> follower;
  int hides = 0;
  void show(HWND) override { follower->Show(); }
  void hide() override {
    ++hides;
    follower->Close();
  }
  void deliver(const InputEvent& event) override { follower->deliver(event); }
};

TEST_F(SceneWindowTest, AFollowerTicksBesideItsLeaderHearsItsInputAndClosingItEndsBoth) {
  SceneWindow& leader = makeWindow();
  auto screens = std::make_unique<FollowerScreens>();
  FollowerScreens& others = *screens;
  others.follower = std::make_unique<SceneWindow>(app, "Follower", Rect{0, 0, 200, 100}, leader);
  SceneWindow& follower = *others.follower;
  auto scripted = std::make_unique<ScriptedForm>();
  ScriptedForm& second = *scripted;
  follower.attach(std::move(scripted));
  leader.setOtherScreens(std::move(screens));

  std::vector<InputKind> leaderHeard, followerHeard;
  int leaderTicks = 0, followerTicks = 0;
  form->onShow = [&] {
    leader.setInputHook([&](const InputEvent& event) { leaderHeard.push_back(event.kind); });
    leader.coverOtherScreens(true);
    leader.setInterval(10);
    leader.setEnabled(true);
  };
  second.onShow = [&] {
    follower.setInputHook([&](const InputEvent& event) {
      followerHeard.push_back(event.kind);
      if (event.kind == InputKind::KeyPressed) follower.close();
    });
    follower.setInterval(10);
    follower.setEnabled(true);
  };
  form->onTick = [&] { ++leaderTicks; };
  // The key ends the test once both have ticked a few times, or once the follower has
  // ticked so often that the leader plainly gets none: how the two interleave depends
  // on how busy the machine is.
  bool keyPosted = false;
  second.onTick = [&] {
    ++followerTicks;
    if (!keyPosted && ((followerTicks >= 3 && leaderTicks >= 2) || followerTicks == 100)) {
      keyPosted = true;
      PostMessageA(follower.handle(), WM_KEYDOWN, 'Q', 0);
    }
  };

  app.Run();

  EXPECT_GE(leaderTicks, 2) << "each window keeps its own pace in the one loop";
  EXPECT_GE(followerTicks, 3);
  EXPECT_LT(followerTicks, 100);
  ASSERT_FALSE(leaderHeard.empty());
  ASSERT_FALSE(followerHeard.empty());
  EXPECT_EQ(leaderHeard.back(), InputKind::KeyPressed);
  EXPECT_EQ(followerHeard.back(), InputKind::KeyPressed);
  EXPECT_EQ(leader.handle(), nullptr);
  EXPECT_EQ(follower.handle(), nullptr);
  EXPECT_EQ(form->closes, 1);
  EXPECT_EQ(second.closes, 1);
  EXPECT_GE(others.hides, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SceneWindowTest, ATickMayChangeItsIntervalAndCloseTheFormWhichEndsTheTicksAndTheLoop) {
  SceneWindow& window = makeWindow();
  int ticks = 0;
  form->onShow = [&] {
    window.setInterval(10);
    window.setEnabled(true);
  };
  form->onTick = [&] {
    ++ticks;
    if (ticks == 1) window.setInterval(20);  // replaces the pace that is running this tick
    if (ticks == 3) window.close();
  };

  app.Run();

  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(form->closes, 1);
  EXPECT_EQ(window.handle(), nullptr);
  EXPECT_TRUE(errors.empty());
}

// A colour for each pixel and each round of drawing, so that a pixel from the wrong
// place or the wrong round shows.
void paint(Bitmap& picture, const Rect& area, int round) {
  const Rect clipped = IntersectRect(area, BoundsOf(picture));
  for (int y = clipped.Top; y < clipped.Bottom; ++y)
    for (int x = clipped.Left; x < clipped.Right; ++x)
      picture.setPixel(x, y, static_cast<Color>(x * 7 + y * 13 * 256 + round * 0x3D0000) & 0xFFFFFF);
}

// The picture moved in place by `by`, as a form scrolls its screen, and what the move
// uncovered drawn anew.
void scrollPicture(Bitmap& picture, Point by, int round) {
  const Bitmap before = picture;
  CopyRect(before, BoundsOf(before), picture, by.X, by.Y);
  const int w = picture.width();
  const int h = picture.height();
  paint(picture, by.X >= 0 ? Rect{0, 0, by.X, h} : Rect{w + by.X, 0, w, h}, round);
  paint(picture, by.Y >= 0 ? Rect{0, 0, w, by.Y} : Rect{0, h + by.Y, w, h}, round);
}

// The first pixel where the window, read back from its own device context, differs from
// its screen picture.
std::optional<Point> firstDifference(SceneWindow& window) {
  const Bitmap& picture = window.screen();
  const int w = picture.width();
  const int h = picture.height();
  const BITMAPINFO info = TopDownBgrx32Info(w, h);
  void* bits = nullptr;
  const HDC memory = CreateCompatibleDC(nullptr);
  const HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, dib);
  const HDC dc = GetDC(window.handle());
  BitBlt(memory, 0, 0, w, h, dc, 0, 0, SRCCOPY);
  ReleaseDC(window.handle(), dc);
  GdiFlush();
  std::optional<Point> found;
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int y = 0; y < h && !found; ++y)
    for (int x = 0; x < w && !found; ++x) {
      const std::uint32_t shown = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
      const Color asPicture = (shown >> 16 & 0xFF) | (shown & 0xFF00) | (shown & 0xFF) << 16;
      if (asPicture != picture.pixel(x, y)) found = Point{x, y};
    }
  SelectObject(memory, previous);
  DeleteObject(dib);
  DeleteDC(memory);
  return found;
}

// The window scrolls its own pixels where the form scrolled its picture, and takes only
// what was marked and what the scroll uncovered: after every tick, in every direction,
// two scrolls in one tick and a mark made before a scroll included, it shows exactly the
// picture.
TEST_F(SceneWindowTest, AfterScrollStepsTheWindowShowsExactlyThePicture) {
  SceneWindow& window = makeWindow();
  const std::vector<std::vector<Point>> ticks = {{{30, 0}}, {{-30, 0}}, {{0, 30}},  {{0, -30}},
                                                 {{0, -30}, {0, -30}}, {{7, -5}}, {{0, 0}}};
  std::size_t tick = 0;
  int round = 0;
  std::vector<std::string> mismatches;
  form->onShow = [&] {
    paint(window.screen(), BoundsOf(window.screen()), round++);
    window.invalidate(BoundsOf(window.screen()));
    window.setInterval(1);
    window.setEnabled(true);
  };
  form->onTick = [&] {
    // What the tick before presented.
    if (const auto where = firstDifference(window))
      mismatches.push_back("after tick " + std::to_string(tick) + " at " + std::to_string(where->X) + "," +
                           std::to_string(where->Y));
    if (tick == ticks.size()) {
      window.close();
      return;
    }
    const Rect square{100, 100, 140, 120};
    paint(window.screen(), square, round++);
    window.invalidate(square);
    for (const Point by : ticks[tick]) {
      scrollPicture(window.screen(), by, round++);
      window.screenScrolled(by);
    }
    ++tick;
  };

  app.Run();

  EXPECT_EQ(tick, ticks.size());
  EXPECT_EQ(mismatches, std::vector<std::string>{});
  EXPECT_TRUE(errors.empty());
}

// A window on a thread of its own that takes the front as soon as it exists, as another
// program's window would. This thread keeps taking its messages while waiting for the
// other, which activation may send messages across.
class RivalWindow {
 public:
  RivalWindow() : thread_([this] { run(); }) {
    test::pumpUntil([this] { return threadId_ != 0; }, test::kPatience);
  }
  ~RivalWindow() {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    test::pumpUntil([this] { return finished_.load(); }, test::kPatience);
    thread_.join();
  }

 private:
  void run() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "RivalWindow";
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowExA(WS_EX_TOPMOST, "RivalWindow", "Rival", WS_POPUP | WS_VISIBLE, 0, 0,
                                        200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetForegroundWindow(window);
    threadId_ = GetCurrentThreadId();  // the thread has its queue now
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    DestroyWindow(window);
    finished_ = true;
  }

  std::atomic<DWORD> threadId_ = 0;
  std::atomic<bool> finished_ = false;
  std::thread thread_;  // last: it starts at once and uses the members above
};

TEST_F(SceneWindowTest, TakingTheFrontIsNoEventAndLosingItToAnotherThreadIs) {
  SceneWindow& window = makeWindow();
  std::vector<InputKind> events;
  form->onShow = [&] { window.setInputHook([&](const InputEvent& event) { events.push_back(event.kind); }); };
  const auto deactivated = [&] {
    return std::find(events.begin(), events.end(), InputKind::AppDeactivated) != events.end();
  };

  window.Show();
  ASSERT_TRUE(test::pumpUntil([&] { return GetActiveWindow() == window.handle(); }, test::kPatience));
  EXPECT_FALSE(deactivated());

  RivalWindow rival;
  EXPECT_TRUE(test::pumpUntil(deactivated, test::kPatience));
  EXPECT_TRUE(errors.empty());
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
