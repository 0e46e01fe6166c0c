// orvanel.scr /P as the display settings start it: this test plays the display
// settings, with a window of its own whose handle it passes, and watches the preview
// process (ORVANEL_SCR names the program) from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "display_settings.h"

namespace orvanel::test {
namespace {

// One started orvanel.scr; ended at the end of the test if it still runs.
class ScrProcess {
 public:
  explicit ScrProcess(const std::string& arguments) {
    const char* path = std::getenv("ORVANEL_SCR");
    if (path == nullptr) return;
    std::string commandLine = "\"";
    commandLine.append(path).append("\" ").append(arguments);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info_))
      info_ = {};
  }
  ~ScrProcess() {
    if (info_.hProcess == nullptr) return;
    if (running()) TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  ScrProcess(const ScrProcess&) = delete;
  ScrProcess& operator=(const ScrProcess&) = delete;

  bool started() const { return info_.hProcess != nullptr; }
  DWORD id() const { return info_.dwProcessId; }
  bool running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }
  DWORD exitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
  }
  // Keeps this thread's windows answering (the preview's window is a child of one of
  // them) until the process has ended or `timeout` has passed.
  bool endsWithin(std::chrono::milliseconds timeout) const {
    return pumpUntil([this] { return !running(); }, timeout);
  }

 private:
  PROCESS_INFORMATION info_{};
};

DWORD ownerProcess(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

std::string className(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// The top-level windows of a process, or only its visible ones.
std::vector<HWND> windowsOf(DWORD process, bool onlyVisible) {
  struct Search {
    DWORD process;
    bool onlyVisible;
    std::vector<HWND> found;
  } search{process, onlyVisible, {}};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        if (ownerProcess(window) == s->process && (!s->onlyVisible || IsWindowVisible(window)))
          s->found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> visibleWindowsOf(DWORD process) { return windowsOf(process, true); }

// The texts of a window's static controls: what a message box says.
std::vector<std::string> staticTexts(HWND window) {
  std::vector<std::string> texts;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM param) -> BOOL {
        char text[256] = {};
        if (_stricmp(className(child).c_str(), "Static") == 0 && GetWindowTextA(child, text, sizeof text) > 0)
          reinterpret_cast<std::vector<std::string>*>(param)->push_back(text);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

std::string handleText(HWND window) { return std::to_string(reinterpret_cast<INT_PTR>(window)); }

class PreviewProcess : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(std::getenv("ORVANEL_SCR"), nullptr) << "ORVANEL_SCR names no program"; }
};

TEST_F(PreviewProcess, DrawsInAChildOfTheGivenWindowThatFollowsItAndEndsWithIt) {
  const HWND area = makePreviewArea(40, 30, 152, 112);
  ASSERT_NE(area, nullptr);
  ScrProcess scr("/P " + handleText(area));
  ASSERT_TRUE(scr.started());

  // Found as soon as it exists and shows (it is made visible, in the given window, before
  // the program has finished setting it up).
  HWND preview = nullptr;
  ASSERT_TRUE(pumpUntil(
      [&] {
        preview = FindWindowExA(area, nullptr, "TPreviewForm", nullptr);
        return preview != nullptr && IsWindowVisible(preview);
      },
      kPatience))
      << "no preview window showed in the given window";
  EXPECT_EQ(ownerProcess(preview), scr.id());
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(preview, GWL_STYLE)), 0x50000000u);
  EXPECT_TRUE(pumpUntil([&] { return sameRect(windowRect(preview), windowRect(area)); }, kPatience));

  // No taskbar button: the program's own top-level window becomes a tool window while the
  // preview is set up, which may end after the preview window shows.
  HWND application = nullptr;
  for (HWND window : windowsOf(scr.id(), false))
    if (className(window) == "OrvanelApplication") application = window;
  ASSERT_NE(application, nullptr);
  EXPECT_TRUE(pumpUntil(
      [&] {
        const LONG exStyle = GetWindowLongA(application, GWL_EXSTYLE);
        return (exStyle & WS_EX_APPWINDOW) == 0 && (exStyle & WS_EX_TOOLWINDOW) != 0;
      },
      kPatience))
      << "the program's window is not a tool window without a taskbar button";

  SetWindowPos(area, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(pumpUntil([&] { return sameRect(windowRect(preview), windowRect(area)); }, kPatience))
      << "the preview did not follow the window's new size";

  DestroyWindow(area);
  EXPECT_TRUE(scr.endsWithin(kPatience)) << "the preview outlived its window";
  EXPECT_EQ(scr.exitCode(), 0u);
}

TEST_F(PreviewProcess, ABadHandleArgumentIsShownInTheErrorBoxAndNoPreviewStarts) {
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"/P 12ab", "'12ab' is not a valid integer value"},
      {"/P", "'' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    ScrProcess scr(c.arguments);
    ASSERT_TRUE(scr.started());
    HWND box = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
          for (HWND window : visibleWindowsOf(scr.id()))
            if (className(window) == "#32770") box = window;
          return box != nullptr;
        },
        kPatience))
        << "no error box appeared";
    const auto texts = staticTexts(box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.message), texts.end());
    EXPECT_EQ(visibleWindowsOf(scr.id()), std::vector<HWND>{box}) << "more than the error box shows";

    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(scr.endsWithin(kPatience)) << "the program did not end after the error";
    EXPECT_EQ(scr.exitCode(), 0u);
  }
}

TEST_F(PreviewProcess, AHandleOfNoWindowEndsAtOnceAndQuietly) {
  const HWND gone = makePreviewArea(0, 0, 10, 10);
  DestroyWindow(gone);
  for (const std::string& argument : {std::string("0"), handleText(gone)}) {
    SCOPED_TRACE(argument);
    ScrProcess scr("/P " + argument);
    ASSERT_TRUE(scr.started());
    bool showedWindow = false;
    EXPECT_TRUE(pumpUntil(
        [&] {
          showedWindow = showedWindow || !visibleWindowsOf(scr.id()).empty();
          return !scr.running();
        },
        kPatience));
    EXPECT_FALSE(showedWindow);
    EXPECT_EQ(scr.exitCode(), 0u);
  }
}

}  // namespace
}  // namespace orvanel::test
