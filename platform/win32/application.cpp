#include "platform/win32/application.h"

#include <cstdint>

namespace orvanel {

namespace {

constexpr char kWindowClass[] = "OrvanelApplication";

std::string defaultTitle() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name(path, length);
  name = name.substr(name.find_last_of("\\/") + 1);
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

BOOL CALLBACK takeFirstName(HMODULE, LPCSTR, LPSTR name, LONG_PTR found) {
  *reinterpret_cast<LPSTR*>(found) = name;
  return FALSE;
}

// Explorer shows a program's first icon group; the windows show the same.
HICON firstIcon(HINSTANCE instance) {
  LPSTR name = nullptr;
  EnumResourceNamesA(instance, MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, takeFirstName,
                     reinterpret_cast<LONG_PTR>(&name));
  HICON icon = name != nullptr ? LoadIconA(instance, name) : nullptr;
  return icon != nullptr ? icon : LoadIconA(nullptr, MAKEINTRESOURCEA(32512) /* IDI_APPLICATION */);
}

Message toMessage(const MSG& msg) {
  return {msg.message, static_cast<std::uint64_t>(msg.wParam), static_cast<std::int64_t>(msg.lParam),
          {msg.pt.x, msg.pt.y}, reinterpret_cast<std::uintptr_t>(msg.hwnd)};
}

// A modeless dialog's keyboard navigation: Tab, Enter, Esc, arrows and mnemonics. Only
// keys have any; any other message the loop dispatches as the dialog manager would. So a
// timer tick of the preview, a child of another program's window, does not ask Wine's
// server twice about that window.
bool dialogTook(MSG& msg) {
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
  const HWND root = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  constexpr ULONG_PTR kDialogClassAtom = 32770;
  return root != nullptr && GetClassLongPtrA(root, GCW_ATOM) == kDialogClassAtom && IsDialogMessageA(root, &msg);
}

}  // namespace

Application::Application() : title_(defaultTitle()) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  icon_ = firstIcon(instance);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.hIcon = icon_;
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExA(&windowClass);
  // Hidden for good: the forms it owns carry the program's presence on the screen.
  window_ = CreateWindowExA(WS_EX_APPWINDOW, kWindowClass, title_.c_str(),
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                            nullptr, nullptr, instance, nullptr);
}

Application::~Application() {
  hook_ = nullptr;
  // The forms' windows first: they are owned by the application window.
  while (!forms_.empty()) forms_.pop_back();
  if (window_ != nullptr) DestroyWindow(window_);
}

void Application::setTitle(std::string title) {
  title_ = std::move(title);
  SetWindowTextA(window_, title_.c_str());
}

bool Application::isMainForm(const AppForm& form) const {
  return !forms_.empty() && forms_.front().get() == &form;
}

void Application::Run() {
  if (forms_.empty()) return;
  if (!guard([this] { forms_.front()->Show(); })) {
    // A main form that cannot even be shown would leave a loop nobody can end.
    if (!IsWindowVisible(forms_.front()->handle())) return;
  }
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    bool handled = false;
    // A copy: the hook may end the main form, and with it the installed hook.
    if (MessageHook hook = hook_) guard([&] { hook(toMessage(msg), handled); });
    if (handled || dialogTook(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void Application::formDestroyed(const AppForm& form) {
  if (!isMainForm(form)) return;
  hook_ = nullptr;
  PostQuitMessage(0);
}

void Application::removeTaskbarButton() {
  const LONG style = GetWindowLongA(window_, GWL_EXSTYLE);
  SetWindowLongA(window_, GWL_EXSTYLE, (style & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
}

bool Application::guard(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    showError(error.what());
  } catch (...) {
    showError("An unexpected error occurred.");
  }
  return false;
}

void Application::showError(const std::string& text) {
  if (errorHandler_) {
    errorHandler_(text);
    return;
  }
  // Owned by the main form when it shows, so the box stays above a topmost scene.
  HWND owner = window_;
  if (!forms_.empty() && IsWindowVisible(forms_.front()->handle())) owner = forms_.front()->handle();
  MessageBoxA(owner, text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace orvanel
