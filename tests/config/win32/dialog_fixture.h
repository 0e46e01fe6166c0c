// Helpers of the configuration dialogs' Windows tests: the settings key in the registry
// (cleared, written, dumped byte for byte; HKCU is the test program's own key, see
// tests/support/win32/own_current_user.h), a folder with a small fleet, ways to
// drive dialogs through messages, and the fixture the tests share.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/win32/configuration_forms.h"
#include "platform/win32/application.h"
#include "settings/reg_unit.h"
#include "tests/ships/temp_folder.h"

namespace orvanel::test {

// Every value under the settings key and its subkeys: "subkey\name" -> type and bytes.
using RegistryDump = std::map<std::string, std::pair<DWORD, std::vector<BYTE>>>;

inline void dumpKey(HKEY parent, const std::string& path, const std::string& prefix, RegistryDump& dump) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(parent, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  for (DWORD index = 0;; ++index) {
    char name[256];
    DWORD nameLength = sizeof name;
    BYTE data[4096];
    DWORD dataLength = sizeof data;
    DWORD type = 0;
    if (RegEnumValueA(key, index, name, &nameLength, nullptr, &type, data, &dataLength) != ERROR_SUCCESS) break;
    dump[prefix + name] = {type, std::vector<BYTE>(data, data + dataLength)};
  }
  for (DWORD index = 0;; ++index) {
    char name[256];
    DWORD nameLength = sizeof name;
    if (RegEnumKeyExA(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    dumpKey(key, name, prefix + name + "\\", dump);
  }
  RegCloseKey(key);
}

inline RegistryDump dumpSettings() {
  RegistryDump dump;
  dumpKey(HKEY_CURRENT_USER, kSettingsKey, "", dump);
  return dump;
}

inline void clearSettings() { RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey); }

// The settings key with nothing in it: a user who has settings, none of them stored.
inline void createEmptySettings() {
  HKEY key = nullptr;
  RegCreateKeyA(HKEY_CURRENT_USER, kSettingsKey, &key);
  RegCloseKey(key);
}

inline void setString(const std::string& subkey, const std::string& name, const std::string& value) {
  const std::string path = subkey.empty() ? std::string(kSettingsKey) : std::string(kSettingsKey) + "\\" + subkey;
  RegSetKeyValueA(HKEY_CURRENT_USER, path.c_str(), name.c_str(), REG_SZ, value.c_str(),
                  static_cast<DWORD>(value.size() + 1));
}

inline void setDword(const std::string& name, DWORD value) {
  RegSetKeyValueA(HKEY_CURRENT_USER, kSettingsKey, name.c_str(), REG_DWORD, &value, sizeof value);
}

inline std::pair<DWORD, std::vector<BYTE>> stringValue(const std::string& text) {
  return {REG_SZ, std::vector<BYTE>(text.begin(), text.end() + 1)};
}

// A folder with "Ships\" holding a.shp, b.shp and c.shp, and "Planets\" holding
// p1.bmp and p2.bmp. folder() ends with "\".
class Fleet {
 public:
  Fleet() {
    std::filesystem::create_directories(temp_.file("Ships"));
    std::filesystem::create_directories(temp_.file("Planets"));
    for (const char* ship : {"a.shp", "b.shp", "c.shp"}) writeText(temp_.file(std::string("Ships\\") + ship), "[Ship]\r\n");
    for (const char* planet : {"p1.bmp", "p2.bmp"}) writeText(temp_.file(std::string("Planets\\") + planet), "BM");
  }
  std::string folder() const { return temp_.file("") ; }
  std::string ship(const std::string& name) const { return temp_.file("Ships\\" + name); }
  std::string planet(const std::string& name) const { return temp_.file("Planets\\" + name); }

 private:
  TempFolder temp_;
};

// Runs what is waiting in this thread's queue, and takes away a quit message that a
// closed main form left (the next test must not find it).
inline void pumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// A button pressed, as its window would report it to its dialog (or page).
inline void click(HWND button) {
  SendMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

// A key pressed in `window` while the keys `held` (VK_CONTROL...) are down, as the
// keyboard delivers it to the window that has the focus.
inline void pressKey(HWND window, WPARAM key, std::initializer_list<int> held = {}) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  BYTE pressed[256];
  std::copy(std::begin(keys), std::end(keys), std::begin(pressed));
  for (const int down : held) pressed[down] |= 0x80;
  SetKeyboardState(pressed);
  SendMessageA(window, WM_KEYDOWN, key, 1);
  SendMessageA(window, WM_KEYUP, key, 0xC0000001);
  SetKeyboardState(keys);
}

inline std::string textOf(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Where a control stands in the client area of `dialog` (its dialog or page).
inline RECT placeIn(HWND dialog, HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

inline std::vector<std::string> captionsOf(HWND list) {
  std::vector<std::string> captions;
  for (int row = 0; row < ListView_GetItemCount(list); ++row) {
    char text[260] = {};
    ListView_GetItemText(list, row, 0, text, sizeof text);
    captions.emplace_back(text);
  }
  return captions;
}

inline std::vector<int> imagesOf(HWND list) {
  std::vector<int> images;
  for (int row = 0; row < ListView_GetItemCount(list); ++row) {
    LVITEMA item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    ListView_GetItem(list, &item);
    images.push_back(item.iImage);
  }
  return images;
}

inline void selectRow(HWND list, const std::string& caption) {
  for (int row = 0; row < ListView_GetItemCount(list); ++row) {
    char text[260] = {};
    ListView_GetItemText(list, row, 0, text, sizeof text);
    if (caption == text) ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
}

// The base of the dialogs' tests: a fresh application over a cleared settings key, whose
// error box only keeps what it would have shown; a test fails on any such error.
class DialogTest : public testing::Test {
 protected:
  void SetUp() override {
    clearSettings();
    app_ = std::make_unique<Application>();
    app_->setErrorHandler([this](const std::string& text) { errors_.push_back(text); });
  }
  void TearDown() override {
    app_.reset();
    configuration_.reset();
    pumpMessages();
    clearSettings();
    EXPECT_TRUE(errors_.empty()) << errors_.front();
  }

  // The configuration mode's forms as "/c" makes them, the properties dialog not shown yet.
  ConfigurationForms& configure(HWND owner = nullptr) {
    configuration_ = std::make_unique<ConfigurationForms>(*app_, owner);
    return *configuration_;
  }

  std::unique_ptr<Application> app_;
  std::unique_ptr<ConfigurationForms> configuration_;
  std::vector<std::string> errors_;
};

// Runs `action` once the thread's message loop (a modal dialog's, say) is running.
inline void whenModalRuns(std::function<void()> action) {
  static std::function<void()> pending;
  pending = std::move(action);
  SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    auto run = std::move(pending);
    pending = nullptr;
    if (run) run();
  });
}

// Runs `action` once the modal dialog `caption` of this thread shows on the screen.
inline void whenShown(const char* caption, std::function<void()> action) {
  whenModalRuns([caption, action = std::move(action)]() mutable {
    const HWND dialog = FindWindowA("#32770", caption);
    if (dialog != nullptr && IsWindowVisible(dialog)) {
      action();
    } else {
      whenShown(caption, std::move(action));
    }
  });
}

// Once a message box is up: keeps its text in `text` and closes it.
inline void answerMessageBox(std::string& text) {
  whenModalRuns([&text] {
    const HWND box = GetActiveWindow();
    ASSERT_NE(box, nullptr);
    text = textOf(GetDlgItem(box, 0xFFFF));
    SendMessageA(box, WM_COMMAND, IDOK, 0);
  });
}

}  // namespace orvanel::test
