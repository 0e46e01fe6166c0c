#include "platform/win32/application.h"

#include <algorithm>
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
  running_ = true;  // before the main form shows: it may start its pace there
  // A main form that cannot even be shown would leave a loop nobody can end.
  if (guard([this] { forms_.front()->Show(); }) || IsWindowVisible(forms_.front()->handle())) {
    MSG msg;
    while (nextMessage(msg)) {
      bool handled = false;
      // A copy: the hook may end the main form, and with it the installed hook.
      if (MessageHook hook = hook_) guard([&] { hook(toMessage(msg), handled); });
      if (handled || dialogTook(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  running_ = false;
}

void Application::setPace(const void* owner, std::function<void()> tick, int milliseconds) {
  std::erase_if(paces_, [owner](const Pace& pace) { return pace.owner == owner; });
  if (!tick) return;
  // No shorter than a timer message's shortest period.
  const std::chrono::milliseconds interval(std::max<int>(milliseconds, USER_TIMER_MINIMUM));
  paces_.push_back({owner, std::move(tick), interval, std::chrono::steady_clock::now() + interval});
}

// Waiting comes first, and returns at once while a message is queued; GetMessage would
// look into the queue once more before each wait, and fetch a timer message after it:
// three requests to Wine's server a tick where a wait that times out is one. After a look
// that found nothing the wait asks for news alone, as GetMessage's does, so that a queue
// state that no look can take never keeps the loop spinning. A tick may look into the
// queue itself (Windows does, inside many calls), and a look marks what is queued as no
// longer news: so after a tick the wait takes whatever is queued, or a quit posted by the
// tick would wait for a message that never comes.
bool Application::nextMessage(MSG& msg) {
  for (;;) {
    // The pace due first ticks when the wait runs out; one tick per wait, so that a
    // message that came meanwhile goes before the next pace's tick.
    const auto next = std::min_element(paces_.begin(), paces_.end(),
                                       [](const Pace& a, const Pace& b) { return a.due < b.due; });
    DWORD wait = INFINITE;
    if (next != paces_.end()) {
      const auto left = next->due - std::chrono::steady_clock::now();
      wait = left.count() <= 0
                 ? 0
                 : static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
    }
    if (MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, queueMayHoldSeen_ ? MWMO_INPUTAVAILABLE : 0) ==
        WAIT_TIMEOUT) {
      if (next == paces_.end()) continue;
      // Periods that passed while a handler ran give one tick, at once, as a timer's do;
      // the next stays on the pace's beat.
      const auto missed = (std::chrono::steady_clock::now() - next->due) / next->interval;
      next->due += next->interval * (std::max<decltype(missed)>(missed, 0) + 1);
      // A copy: the tick may end or change any pace.
      if (std::function<void()> tick = next->tick) tick();
      queueMayHoldSeen_ = true;
      continue;
    }
    queueMayHoldSeen_ = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE;
    if (queueMayHoldSeen_) return msg.message != WM_QUIT;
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
