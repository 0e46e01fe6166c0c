// The scene's and the preview's windows sleep while nobody can see them: ticks stop
// while the console display is off (the system's power notification, delivered here as
// Windows would send it, since Wine sends none) and while a child window is hidden with
// its parent or its parent is minimised, and start again when they can be seen.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "display_settings.h"
#include "platform/win32/application.h"
#include "platform/win32/scene_window.h"

namespace orvanel::test {
namespace {

struct CountingForm : SceneForm {
  Timer* timer = nullptr;
  int ticks = 0;

  void FormCreate() override {}
  void FormShow() override {
    timer->setInterval(10);
    timer->setEnabled(true);
  }
  void FormClose() override {}
  void TimerTick() override { ++ticks; }
};

// Sends the display's power state as the system does to a window registered for it.
LRESULT sendDisplayState(HWND window, DWORD state, const GUID& setting = GUID_CONSOLE_DISPLAY_STATE) {
  alignas(POWERBROADCAST_SETTING) std::array<BYTE, sizeof(POWERBROADCAST_SETTING) + sizeof(DWORD)> bytes{};
  auto* message = reinterpret_cast<POWERBROADCAST_SETTING*>(bytes.data());
  message->PowerSetting = setting;
  message->DataLength = sizeof state;
  std::memcpy(message->Data, &state, sizeof state);
  return SendMessageA(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(message));
}

class SleepingWindowTest : public testing::Test {
 protected:
  SleepingWindowTest() { app.setErrorHandler([this](const std::string& text) { errors.push_back(text); }); }

  SceneWindow& show(SceneWindow& window) {
    auto counting = std::make_unique<CountingForm>();
    form = counting.get();
    form->timer = &window;
    window.attach(std::move(counting));
    window.Show();
    return window;
  }

  // Ticks have stopped: a stretch of several intervals with none, seen within the
  // patience of a test.
  bool ticksStop() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      const int before = form->ticks;
      pumpUntil([] { return false; }, std::chrono::milliseconds(200));
      if (form->ticks == before) return true;
    }
    return false;
  }
  // The main form's window is gone and the quit it posts is taken, as a loop would.
  bool ends() {
    bool quit = false;
    return pumpUntil([&] { return quit; }, kPatience, &quit);
  }
  bool ticksRun() {
    const int before = form->ticks;
    return pumpUntil([&] { return form->ticks >= before + 3; }, kPatience);
  }

  Application app;
  CountingForm* form = nullptr;
  std::vector<std::string> errors;
};

TEST_F(SleepingWindowTest, TheSceneSleepsWhileTheDisplayIsOffAndDimmedCountsAsOn) {
  SceneWindow& window = show(app.CreateForm<SceneWindow>("Scene under test"));
  ASSERT_TRUE(ticksRun());

  // Other settings and values are not the display's state, and change nothing.
  sendDisplayState(window.handle(), 0, GUID_ACDC_POWER_SOURCE);
  sendDisplayState(window.handle(), 7);
  EXPECT_TRUE(ticksRun());

  struct Step {
    DWORD state;
    bool ticking;
  };
  for (const Step step : {Step{0, false}, Step{2, true}, Step{0, false}, Step{1, true}, Step{1, true}}) {
    SCOPED_TRACE("display state " + std::to_string(step.state));
    EXPECT_EQ(sendDisplayState(window.handle(), step.state), TRUE);
    EXPECT_TRUE(step.ticking ? ticksRun() : ticksStop());
  }
  window.close();
  EXPECT_TRUE(ends());
  EXPECT_TRUE(errors.empty());
}

TEST_F(SleepingWindowTest, ThePreviewSleepsWhileItsParentIsHiddenOrMinimisedOrTheDisplayOff) {
  const HWND area = makePreviewArea(50, 60, 152, 112);
  ASSERT_NE(area, nullptr);
  FormStyle style;
  style.className = "TPreviewForm";
  style.style = WS_CHILD | WS_VISIBLE;
  style.parent = area;
  style.bounds = {0, 0, 152, 112};
  SceneWindow& window = show(app.CreateForm<SceneWindow>(style));
  ASSERT_TRUE(ticksRun());

  const std::vector<std::pair<std::string, std::function<void(bool)>>> hidings = {
      {"the display settings on another page", [&](bool hide) { ShowWindow(area, hide ? SW_HIDE : SW_SHOW); }},
      {"minimised", [&](bool hide) { ShowWindow(area, hide ? SW_MINIMIZE : SW_RESTORE); }},
      {"the display off", [&](bool hide) { sendDisplayState(window.handle(), hide ? 0 : 1); }},
  };
  for (const auto& [name, hide] : hidings) {
    SCOPED_TRACE(name);
    hide(true);
    EXPECT_TRUE(ticksStop());
    hide(false);
    EXPECT_TRUE(ticksRun());
  }
  // Hidden, the display off and on again: hidden still, it sleeps on.
  ShowWindow(area, SW_HIDE);
  ASSERT_TRUE(ticksStop());
  sendDisplayState(window.handle(), 0);
  sendDisplayState(window.handle(), 1);
  EXPECT_TRUE(ticksStop());
  ShowWindow(area, SW_SHOW);
  EXPECT_TRUE(ticksRun());

  DestroyWindow(area);
  EXPECT_TRUE(ends());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace orvanel::test
