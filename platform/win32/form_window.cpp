/*
 * Ties a window's life to a form object. The window carries the form's pointer in its user data,
 * set at WM_NCCREATE and cleared at WM_NCDESTROY, and windowProc uses it to hand each message to
 * handleMessage under the application's guard. Either side may go first: a destroyed window clears
 * window_, and a destroyed form detaches itself before destroying its window.
 */
#include "platform/win32/form_window.h"

#include <stdexcept>

namespace orvanel {

namespace {

void registerClass(const FormStyle& style, HICON icon, WNDPROC windowProc) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  // Forms of one class name share the first registration, so a later form's icon, background and
  // class style have no effect.
  if (GetClassInfoExA(instance, style.className.c_str(), &existing)) return;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style.classStyle;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = icon;
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512) /* IDC_ARROW */);
  windowClass.hbrBackground = style.background;
  windowClass.lpszClassName = style.className.c_str();
  RegisterClassExA(&windowClass);
}

}  // namespace

FormWindow::FormWindow(Application& app, const FormStyle& style) : app_(app) {
  registerClass(style, app.icon(), &FormWindow::windowProc);
  const HWND parentOrOwner = (style.style & WS_CHILD) != 0 ? style.parent : app.handle();
  const RECT& b = style.bounds;
  // Messages sent during this call reach FormWindow's own handleMessage, since the derived form is
  // not constructed yet.
  window_ = CreateWindowExA(style.exStyle, style.className.c_str(), style.caption.c_str(),
                            style.style, b.left, b.top, b.right - b.left, b.bottom - b.top,
                            parentOrOwner, nullptr, GetModuleHandleA(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("Cannot create the window " + style.className + ".");
}

FormWindow::~FormWindow() {
  if (window_ == nullptr) return;
  // The derived form is gone already: the window must not call back into it.
  SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void FormWindow::Show() {
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
}

void FormWindow::Close() {
  if (window_ != nullptr) DestroyWindow(window_);
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    // Guarded on its own, so that the application still learns of the destroyed window when
    // FormClose throws.
    app_.guard([this] { FormClose(); });
    app_.formDestroyed(*this);
    return 0;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    // Set here because handlers need the handle before CreateWindowExA has returned it.
    form->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  // The last message a window gets; afterwards Close and the destructor find no window to destroy.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    form->window_ = nullptr;
    return DefWindowProcA(window, message, wParam, lParam);
  }
  LRESULT result = 0;
  // No exception may pass through the system's frames that called this procedure, so a failed
  // handler falls back to the default handling.
  if (!form->app_.guard([&] { result = form->handleMessage(message, wParam, lParam); }))
    result = DefWindowProcA(window, message, wParam, lParam);
  return result;
}

}  // namespace orvanel
