#include "dialogkit/win32/dialog_window.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

namespace orvanel {

namespace {

// The dialog being created: the messages the dialog manager sends before
// WM_INITDIALOG (WM_SETFONT, WM_MEASUREITEM of owner-drawn combo boxes) find it here.
thread_local DialogWindow* tCreating = nullptr;

class CreatingScope {
 public:
  explicit CreatingScope(DialogWindow* dialog) : previous_(tCreating) { tCreating = dialog; }
  ~CreatingScope() { tCreating = previous_; }
  CreatingScope(const CreatingScope&) = delete;
  CreatingScope& operator=(const CreatingScope&) = delete;

 private:
  DialogWindow* previous_;
};

bool isComboBox(HWND control) {
  char name[16] = {};
  GetClassNameA(control, name, sizeof name);
  return lstrcmpiA(name, "ComboBox") == 0;
}

RECT centredOn(const RECT& area, LONG width, LONG height) {
  const LONG left = area.left + (area.right - area.left - width) / 2;
  const LONG top = area.top + (area.bottom - area.top - height) / 2;
  return {left, top, left + width, top + height};
}

// Centred on a visible owner; otherwise on the work area of the owner's screen.
RECT centredPlace(HWND owner, LONG width, LONG height) {
  RECT area{};
  if (owner != nullptr && IsWindowVisible(owner)) {
    GetWindowRect(owner, &area);
  } else {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    area = monitor.rcWork;
  }
  RECT place = centredOn(area, width, height);
  // Never off the top-left of the screen, where the title bar could not be reached.
  if (place.left < 0) OffsetRect(&place, -place.left, 0);
  if (place.top < 0) OffsetRect(&place, 0, -place.top);
  return place;
}

}  // namespace

int WindowDpi(HWND window) {
  const UINT dpi = window != nullptr ? GetDpiForWindow(window) : 0;
  return dpi != 0 ? static_cast<int>(dpi) : 96;
}

HFONT MakeDialogFont(const std::wstring& face, int points, bool bold, int dpi) {
  return CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH, face.c_str());
}

std::string WindowText(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

DialogWindow::DialogWindow(Application& app, const char* templateName, int hintBase)
    : app_(app), templateName_(templateName), hintBase_(hintBase), layout_(ReadDialogLayout(templateName)) {
  // The common controls our layouts use: list views, tabs, tool tips and the standard ones.
  static const bool registered = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES |
                                                       ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)registered;
}

DialogWindow::~DialogWindow() {
  if (window_ != nullptr) {
    // The derived dialog is gone already: the window must not call back into it.
    SetWindowLongPtrA(window_, DWLP_USER, 0);
    DestroyWindow(window_);
  }
  freeFonts();
}

void DialogWindow::createModeless(HWND owner) {
  CreatingScope creating(this);
  CreateDialogIndirectParamA(GetModuleHandleA(nullptr), FindDialogTemplate(templateName_), owner,
                             &DialogWindow::dialogProc, reinterpret_cast<LPARAM>(this));
  if (window_ == nullptr) throw std::runtime_error(std::string("Cannot create the dialog ") + templateName_ + ".");
}

INT_PTR DialogWindow::runModal(HWND owner) {
  CreatingScope creating(this);
  modal_ = true;
  const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), FindDialogTemplate(templateName_),
                                                 owner, &DialogWindow::dialogProc, reinterpret_cast<LPARAM>(this));
  modal_ = false;
  if (result == -1) throw std::runtime_error(std::string("Cannot show the dialog ") + templateName_ + ".");
  return result;
}

void DialogWindow::endModal(INT_PTR result) {
  if (window_ != nullptr) EndDialog(window_, result);
}

void DialogWindow::createPage(DialogWindow& parent) {
  pageOwner_ = &parent;
  parent.pages_.push_back(this);
  createModeless(parent.handle());
}

void DialogWindow::destroy() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void DialogWindow::Show() {
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
}

void DialogWindow::setControlFont(int id, const wchar_t* face, int points, bool bold) {
  auto same = std::find_if(controlFonts_.begin(), controlFonts_.end(), [id](const ControlFont& f) { return f.id == id; });
  if (same == controlFonts_.end()) same = controlFonts_.insert(controlFonts_.end(), ControlFont{id, face, points, bold});
  if (same->font != nullptr) DeleteObject(same->font);
  *same = ControlFont{id, face, points, bold, MakeDialogFont(face, points, bold, dpi_)};
  SendMessageA(item(id), WM_SETFONT, reinterpret_cast<WPARAM>(same->font), TRUE);
}

void DialogWindow::makeFonts() {
  freeFonts();
  if (!layout_.fontFace.empty()) dialogFont_ = MakeDialogFont(layout_.fontFace, layout_.fontPoints, false, dpi_);
  for (ControlFont& font : controlFonts_) font.font = MakeDialogFont(font.face, font.points, font.bold, dpi_);
  if (dialogFont_ != nullptr) {
    SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont_), FALSE);
    for (const ControlPlace& control : layout_.controls)
      SendMessageA(item(control.id), WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont_), FALSE);
  }
  for (const ControlFont& font : controlFonts_)
    SendMessageA(item(font.id), WM_SETFONT, reinterpret_cast<WPARAM>(font.font), FALSE);
}

void DialogWindow::freeFonts() {
  if (dialogFont_ != nullptr) DeleteObject(dialogFont_);
  dialogFont_ = nullptr;
  for (ControlFont& font : controlFonts_) {
    if (font.font != nullptr) DeleteObject(font.font);
    font.font = nullptr;
  }
}

void DialogWindow::applyLayout(const RECT* suggested) {
  dpi_ = WindowDpi(window_);
  makeFonts();
  for (const ControlPlace& control : layout_.controls) {
    const HWND child = item(control.id);
    const RECT& p = control.place;
    int height = scaled(p.bottom - p.top);
    // A drop-down list's window also holds its list: room for three rows below.
    if (isComboBox(child)) height *= 4;
    SetWindowPos(child, nullptr, scaled(p.left), scaled(p.top), scaled(p.right - p.left), height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const LONG style = GetWindowLongA(window_, GWL_STYLE);
  if ((style & WS_CHILD) != 0) {
    SetWindowPos(window_, nullptr, 0, 0, scaled(layout_.client.cx), scaled(layout_.client.cy),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  } else {
    RECT frame{0, 0, scaled(layout_.client.cx), scaled(layout_.client.cy)};
    AdjustWindowRectExForDpi(&frame, style, FALSE, GetWindowLongA(window_, GWL_EXSTYLE), dpi_);
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    const RECT place = suggested != nullptr
                           ? RECT{suggested->left, suggested->top, suggested->left + width, suggested->top + height}
                           : centredPlace(GetWindow(window_, GW_OWNER), width, height);
    SetWindowPos(window_, nullptr, place.left, place.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (DialogWindow* page : pages_) page->applyLayout(nullptr);
}

void DialogWindow::addHints() {
  if (hintBase_ == 0) return;
  DialogWindow& top = pageOwner_ != nullptr ? *pageOwner_ : *this;
  for (const ControlPlace& control : layout_.controls) {
    char text[256] = {};
    if (LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(hintBase_ + control.id), text, sizeof text) <= 0)
      continue;
    if (top.tooltip_ == nullptr) {
      top.tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, top.window_,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(item(control.id));
    tool.lpszText = text;
    SendMessageA(top.tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

bool DialogWindow::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      return onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    case WM_NOTIFY:
      return onNotify(*reinterpret_cast<const NMHDR*>(lParam), result);
    case WM_DRAWITEM:
      result = TRUE;
      return onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_MEASUREITEM:
      result = TRUE;
      return onMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    default:
      return onMessage(message, wParam, lParam, result);
  }
}

INT_PTR DialogWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      applyLayout(nullptr);
      addHints();
      app_.guard([this] { onInitDialog(); });
      return TRUE;
    case WM_DPICHANGED:
      applyLayout(reinterpret_cast<const RECT*>(lParam));
      app_.guard([this] { onDpiChanged(); });
      return TRUE;
    case WM_DESTROY:
      app_.guard([this] { onDestroy(); });
      if (tooltip_ != nullptr) DestroyWindow(tooltip_);
      tooltip_ = nullptr;
      if (pageOwner_ == nullptr && !modal_) app_.formDestroyed(*this);
      return FALSE;
    default:
      break;
  }
  const bool forwarded = pageOwner_ != nullptr && (message == WM_COMMAND || message == WM_NOTIFY ||
                                                   message == WM_DRAWITEM || message == WM_MEASUREITEM);
  DialogWindow& handler = forwarded ? *pageOwner_ : *this;
  LRESULT result = 0;
  bool handled = false;
  if (!app_.guard([&] { handled = handler.handle(message, wParam, lParam, result); })) handled = true;
  if (!handled) return FALSE;
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) return static_cast<INT_PTR>(result);
  SetWindowLongPtrA(window_, DWLP_MSGRESULT, result);
  return TRUE;
}

INT_PTR CALLBACK DialogWindow::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* dialog = reinterpret_cast<DialogWindow*>(GetWindowLongPtrA(window, DWLP_USER));
  if (dialog == nullptr && tCreating != nullptr && tCreating->window_ == nullptr) {
    dialog = tCreating;
    dialog->window_ = window;
    SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
  }
  if (dialog == nullptr) return FALSE;
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, DWLP_USER, 0);
    dialog->window_ = nullptr;
    if (dialog->pageOwner_ != nullptr) std::erase(dialog->pageOwner_->pages_, dialog);
    dialog->pageOwner_ = nullptr;
    return FALSE;
  }
  return dialog->dispatch(message, wParam, lParam);
}

}  // namespace orvanel
