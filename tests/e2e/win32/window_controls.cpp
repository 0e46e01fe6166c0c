// window_controls: the controls of the windows whose caption begins with a given text, as
// the end-to-end tests read what a program they did not write shows (the installer's
// pages and message boxes, made by NSIS). One line a visible control, its fields
// separated by tabs:
//
//   <window> <caption> <class> <checked|-> <focused|-> <enabled|disabled> <text>
//
// where <window> tells the top-level windows apart (its handle, in hex).
//
//   window_controls <caption>
//
// Exit code 0, with no lines when no window has such a caption.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string textOf(HWND window) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A text on one line of its own field.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return text;
}

struct Search {
  std::string caption;
  std::vector<HWND> windows;
};

BOOL CALLBACK collectTopLevel(HWND window, LPARAM search) {
  auto& found = *reinterpret_cast<Search*>(search);
  if (IsWindowVisible(window) && textOf(window).starts_with(found.caption)) found.windows.push_back(window);
  return TRUE;
}

BOOL CALLBACK collectChild(HWND window, LPARAM children) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(children)->push_back(window);
  return TRUE;
}

// The focus of the thread that owns the window, which is not this program's.
HWND focusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_controls <caption>\n");
    return 1;
  }
  Search search{argv[1], {}};
  EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&search));
  for (const HWND window : search.windows) {
    std::vector<HWND> children;
    EnumChildWindows(window, collectChild, reinterpret_cast<LPARAM>(&children));
    const HWND focus = focusOf(window);
    for (const HWND child : children) {
      char kind[64] = {};
      GetClassNameA(child, kind, sizeof kind);
      const bool checked = lstrcmpiA(kind, "Button") == 0 && SendMessageA(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
      std::printf("%p\t%s\t%s\t%s\t%s\t%s\t%s\n", static_cast<void*>(window), oneLine(textOf(window)).c_str(), kind,
                  checked ? "checked" : "-",
                  child == focus ? "focused" : "-", IsWindowEnabled(child) ? "enabled" : "disabled",
                  oneLine(textOf(child)).c_str());
    }
  }
}
