/*
 * Builds a Win32 dialog from its layout and routes its messages to the virtual handlers of the
 * derived class. The first message of a new window reaches dialogProc, which ties the window to
 * its object through tCreating; dispatch then answers creation, DPI changes, drop-down measuring
 * and destruction itself and passes the rest to handle. A page's commands, notifications and
 * drawing go to its owner's handle instead. Fonts, places and sizes are all derived from dpi_, so
 * it has to be set before any of them is made. The handlers run inside app_.guard, which keeps
 * their exceptions from unwinding through the system's message code.
 */
#include "dialogkit/win32/dialog_window.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "dialogkit/win32/layout_controls.h"

namespace orvanel {

// The dialog manager sends IDOK for Enter and IDCANCEL for Esc and the close box, so the layout's
// ids must equal the system's for those keys to reach the right buttons.
static_assert(kOkButtonId == IDOK && kCancelButtonId == IDCANCEL && kHelpButtonId == IDHELP);

namespace {

// The dialog being created: the messages the dialog manager sends before
// WM_INITDIALOG find it here.
thread_local DialogWindow* tCreating = nullptr;

// Scopes nest: a dialog may create a page or open another dialog while its own creation call is
// still running, so the outer dialog is put back at the end instead of null.
class CreatingScope {
 public:
  explicit CreatingScope(DialogWindow* dialog) : previous_(tCreating) { tCreating = dialog; }
  ~CreatingScope() { tCreating = previous_; }
  CreatingScope(const CreatingScope&) = delete;
  CreatingScope& operator=(const CreatingScope&) = delete;

 private:
  DialogWindow* previous_;
};

// Windows made while it lives are per-monitor DPI aware (v2), whatever the process is.
class PerMonitorDpiScope {
 public:
  PerMonitorDpiScope() : previous_(SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {}
  ~PerMonitorDpiScope() {
    // Null means the system refused the switch, so there is nothing to restore.
    if (previous_ != nullptr) SetThreadDpiAwarenessContext(previous_);
  }
  PerMonitorDpiScope(const PerMonitorDpiScope&) = delete;
  PerMonitorDpiScope& operator=(const PerMonitorDpiScope&) = delete;

 private:
  DPI_AWARENESS_CONTEXT previous_;
};

// The system scales a per-monitor dialog itself when its DPI changes; ours scale from
// their layout, so the system's scaling would come on top. Windows before 10 1703 and
// Wine do not have the switch, nor that scaling.
void switchOffSystemScaling(HWND dialog) {
  using Switch = BOOL(WINAPI*)(HWND, DIALOG_DPI_CHANGE_BEHAVIORS, DIALOG_DPI_CHANGE_BEHAVIORS);
  // Looked up at run time, once per process, because a direct import would keep the program from
  // loading on a system whose user32.dll lacks the function.
  static const auto setBehavior = reinterpret_cast<Switch>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetDialogDpiChangeBehavior")));
  if (setBehavior != nullptr) setBehavior(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
}

RECT centredOn(const RECT& area, LONG width, LONG height) {
  // For an area from 0 to 1920 and a width of 400 the left edge is 760. A window larger than the
  // area gets a corner outside it.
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
    // With a null owner MonitorFromWindow falls back to the primary screen. GetMonitorInfoA needs
    // cbSize filled in beforehand.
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
  // GetDpiForWindow gives 0 for an invalid window, which ends in the same 96 as a null one.
  const UINT dpi = window != nullptr ? GetDpiForWindow(window) : 0;
  return dpi != 0 ? static_cast<int>(dpi) : 96;
}

HFONT MakeDialogFont(const LayoutFont& font, int dpi) {
  // The negative height asks for the height of the characters; a positive one would be taken as
  // the cell height, internal leading included, and give smaller text.
  return CreateFontA(-ScaledFontHeight(font.height, dpi), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                     font.face);
}

SIZE FrameSize(HWND window, SIZE client, int dpi) {
  RECT frame{0, 0, client.cx, client.cy};
  // The styles are read from the window itself, so it must exist already; FALSE says that it has
  // no menu bar. The adjusted rectangle usually starts at negative coordinates, hence the
  // subtractions below.
  AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)), static_cast<UINT>(dpi));
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void SetClientArea(HWND window, POINT topLeft, SIZE client, int dpi) {
  const SIZE frame = FrameSize(window, client, dpi);
  SetWindowPos(window, nullptr, topLeft.x, topLeft.y, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  // The frame the system really draws may be another DPI's (Wine draws every frame at
  // the system's DPI): what the client area lacks, the window gets.
  RECT shown{};
  GetClientRect(window, &shown);
  // If 300 was asked for, the frame came to 316 and the client area shows only 298, the second
  // call makes the window 316 + 300 - 298 = 318 wide.
  if (shown.right != client.cx || shown.bottom != client.cy) {
    SetWindowPos(window, nullptr, 0, 0, frame.cx + client.cx - shown.right, frame.cy + client.cy - shown.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
}

std::string WindowText(HWND window) {
  // One character more than the length, for the terminating null that GetWindowTextA writes. The
  // reported length may exceed the real one, so the text is cut to the count actually copied.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool IsChecked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetChecked(HWND button, bool checked) {
  if (IsChecked(button) != checked) SendMessageA(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

DialogWindow::DialogWindow(Application& app, const DialogLayout& layout)
    : app_(app), layout_(layout), template_(layout) {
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
    // With the pointer cleared, dialogProc ignores the messages sent from here, so neither
    // onDestroy nor formDestroyed runs on this path. The fonts are deleted afterwards, since the
    // controls use them as long as they exist.
    DestroyWindow(window_);
  }
  freeFonts();
}

void DialogWindow::createModeless(HWND owner) {
  const PerMonitorDpiScope perMonitor;
  CreatingScope creating(this);
  CreateDialogIndirectParamA(GetModuleHandleA(nullptr), template_.get(), owner, &DialogWindow::dialogProc,
                             reinterpret_cast<LPARAM>(this));
  // dialogProc sets window_ during the call and clears it again if the window is destroyed, so it
  // tells whether creation succeeded without the returned handle.
  if (window_ == nullptr) throw std::runtime_error(std::string("Cannot create the dialog ") + layout_.name + ".");
}

INT_PTR DialogWindow::runModal(HWND owner) {
  const PerMonitorDpiScope perMonitor;
  CreatingScope creating(this);
  // Set before the call because the window's whole life, WM_DESTROY included, passes inside it;
  // dispatch reads the flag there.
  modal_ = true;
  const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), template_.get(), owner,
                                                 &DialogWindow::dialogProc, reinterpret_cast<LPARAM>(this));
  modal_ = false;
  // -1 is the system's failure value, so a dialog must not use it as its own result in endModal.
  if (result == -1) throw std::runtime_error(std::string("Cannot show the dialog ") + layout_.name + ".");
  return result;
}

void DialogWindow::endModal(INT_PTR result) {
  // EndDialog only marks the dialog as finished: the handler that called this runs to its end
  // before runModal returns.
  if (window_ != nullptr) EndDialog(window_, result);
}

void DialogWindow::createPage(DialogWindow& parent) {
  // The owner is set before the window is made, because WM_INITDIALOG already takes the DPI and
  // the tool tip window from it. The parent's own window must exist by then.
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

void DialogWindow::makeFonts() {
  freeFonts();
  dialogFont_ = MakeDialogFont(layout_.font, dpi_);
  controlFonts_.clear();
  // A control without a font of its own still gets a null entry, which keeps the indices equal to
  // those of layout_.controls.
  for (const ControlLayout& control : layout_.controls)
    controlFonts_.push_back(control.extras.font.face != nullptr ? MakeDialogFont(control.extras.font, dpi_) : nullptr);
  SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont_), FALSE);
  for (std::size_t i = 0; i < layout_.controls.size(); ++i) {
    // While the dialog is being built no control exists yet and this loop finds none;
    // createControls hands them their fonts. On a DPI change it replaces the fonts of the existing
    // ones.
    if (const HWND control = item(layout_.controls[i].id))
      SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(i)), FALSE);
  }
}

HFONT DialogWindow::fontOf(std::size_t index) const {
  return controlFonts_[index] != nullptr ? controlFonts_[index] : dialogFont_;
}

void DialogWindow::freeFonts() {
  if (dialogFont_ != nullptr) DeleteObject(dialogFont_);
  dialogFont_ = nullptr;
  for (const HFONT font : controlFonts_) {
    if (font != nullptr) DeleteObject(font);
  }
  controlFonts_.clear();
}

void DialogWindow::createControls() {
  for (std::size_t i = 0; i < layout_.controls.size(); ++i) CreateLayoutControl(window_, layout_.controls[i], dpi_, fontOf(i));
}

void DialogWindow::applyDpi(int dpi, const RECT* suggested) {
  dpi_ = dpi;
  makeFonts();
  for (const ControlLayout& control : layout_.controls) PlaceLayoutControl(item(control.id), control, dpi_);
  sizeWindow(suggested);
  // The system sends WM_DPICHANGED to top-level windows only, so the pages, being child windows,
  // are brought along from here.
  for (DialogWindow* page : pages_) page->applyDpi(dpi_, nullptr);
}

void DialogWindow::sizeWindow(const RECT* suggested) {
  const LONG style = GetWindowLongA(window_, GWL_STYLE);
  const int width = scaled(layout_.client.width);
  const int height = scaled(layout_.client.height);
  // A page has no frame, so its window size is its client size; its position is left as it stands.
  if ((style & WS_CHILD) != 0) {
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    return;
  }
  const SIZE frame = FrameSize(window_, {width, height}, dpi_);
  const RECT place = suggested != nullptr ? RECT{suggested->left, suggested->top, suggested->left + frame.cx,
                                                 suggested->top + frame.cy}
                                          : centredPlace(GetWindow(window_, GW_OWNER), frame.cx, frame.cy);
  SetClientArea(window_, {place.left, place.top}, {width, height}, dpi_);
}

void DialogWindow::addHints() {
  // A page registers its hints with its owner's tool tip window, so the two share one. It is made
  // at the first hint found; a dialog without hints has none.
  DialogWindow& top = pageOwner_ != nullptr ? *pageOwner_ : *this;
  for (const ControlLayout& control : layout_.controls) {
    if (control.hint == nullptr) continue;
    if (top.tooltip_ == nullptr) {
      top.tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, top.window_,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND says that uId is a window handle, not a number. TTF_SUBCLASS lets the tool tip
    // watch the control's mouse messages itself, so that the dialog need not relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(item(control.id));
    tool.lpszText = const_cast<char*>(control.hint);
    SendMessageA(top.tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

bool DialogWindow::measureDropDown(MEASUREITEMSTRUCT& measure) const {
  if (measure.CtlType != ODT_COMBOBOX) return false;
  // A combo box asks for this while it is still being created, before its handle is known here, so
  // the control is found by its id in the layout. An item height of 0 leaves the answer to the
  // system.
  const ControlLayout* control = FindControl(layout_, static_cast<int>(measure.CtlID));
  if (control == nullptr || control->extras.itemHeight == 0) return false;
  measure.itemHeight = static_cast<UINT>(LayoutItemHeight(*control, dpi_));
  return true;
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
    default:
      return onMessage(message, wParam, lParam, result);
  }
}

INT_PTR DialogWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // Stays false when a building step throws; onInitDialog is then skipped, as it may count on
      // controls that were not made.
      bool built = false;
      app_.guard([&] {
        switchOffSystemScaling(window_);
        // A page takes its owner's DPI so that both are scaled by the same factor.
        dpi_ = pageOwner_ != nullptr ? pageOwner_->dpi_ : WindowDpi(window_);
        makeFonts();
        createControls();
        sizeWindow(nullptr);
        addHints();
        built = true;
      });
      if (built) app_.guard([this] { onInitDialog(); });
      return TRUE;
    }
    case WM_DPICHANGED:
      // The new DPI is the message's: a window learns it here before the system's
      // answer to GetDpiForWindow may follow.
      app_.guard([&] { applyDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam)); });
      // Guarded apart from the scaling, so a failure there does not keep the derived dialog from
      // being told.
      app_.guard([this] { onDpiChanged(); });
      return TRUE;
    case WM_MEASUREITEM:
      if (measureDropDown(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) {
        // A dialog procedure's return value only says that the message was handled; the answer
        // proper goes into DWLP_MSGRESULT.
        SetWindowLongPtrA(window_, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      break;
    case WM_DESTROY:
      app_.guard([this] { onDestroy(); });
      if (tooltip_ != nullptr) DestroyWindow(tooltip_);
      tooltip_ = nullptr;
      // Only a modeless top-level dialog is reported: a page belongs to its owner, and the caller
      // of a modal one is waiting in runModal. pageOwner_ is still valid here, as it is cleared
      // only at WM_NCDESTROY.
      if (pageOwner_ == nullptr && !modal_) app_.formDestroyed(*this);
      return FALSE;
    default:
      break;
  }
  const bool forwarded =
      pageOwner_ != nullptr && (message == WM_COMMAND || message == WM_NOTIFY || message == WM_DRAWITEM);
  DialogWindow& handler = forwarded ? *pageOwner_ : *this;
  LRESULT result = 0;
  bool handled = false;
  // After an exception the message counts as handled, so the system does not add its default
  // action to a handler that stopped halfway.
  if (!app_.guard([&] { handled = handler.handle(message, wParam, lParam, result); })) handled = true;
  if (!handled) return FALSE;
  // The colour messages are an exception to DWLP_MSGRESULT: the system takes their brush straight
  // from the return value. Their numbers are consecutive, which makes the range test work.
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) return static_cast<INT_PTR>(result);
  // The answer is stored in the window that received the message, even when its owner's handler
  // produced it, because the system reads it from there.
  SetWindowLongPtrA(window_, DWLP_MSGRESULT, result);
  return TRUE;
}

INT_PTR CALLBACK DialogWindow::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* dialog = reinterpret_cast<DialogWindow*>(GetWindowLongPtrA(window, DWLP_USER));
  // Only a dialog still without a window claims an unknown one. tCreating stays set during a modal
  // dialog's whole run, and without the window_ test a later window could be bound to the wrong
  // object.
  if (dialog == nullptr && tCreating != nullptr && tCreating->window_ == nullptr) {
    dialog = tCreating;
    dialog->window_ = window;
    SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
  }
  if (dialog == nullptr) return FALSE;
  // This is the last message a window gets, so the tie is cut here and not at WM_DESTROY, which
  // dispatch still has to receive. Leaving the owner's pages_ keeps applyDpi from visiting a page
  // whose window is gone.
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
