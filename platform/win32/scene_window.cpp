#include "platform/win32/scene_window.h"

#include <algorithm>
#include <utility>

#include "bitmaps/whole_scale.h"
#include "platform/win32/input_translation.h"
#include "platform/win32/dib_info.h"

namespace orvanel {

namespace {

constexpr UINT_PTR kTimerId = 1;
constexpr UINT_PTR kLookTimerId = 2;
// The largest band of rows handed to the window in one copy.
constexpr int kBandBytes = 1 << 20;

FormStyle sceneStyle(const std::string& caption, const Rect& area) {
  FormStyle style;
  style.className = "TMainForm";
  style.caption = caption;
  style.style = WS_POPUP;
  style.exStyle = WS_EX_TOPMOST;
  style.bounds = {area.Left, area.Top, area.Right, area.Bottom};
  style.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  return style;
}

// With per-monitor DPI awareness these are the screen's real pixels.
Rect primaryScreen() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

HCURSOR arrowCursor() { return LoadCursorA(nullptr, MAKEINTRESOURCEA(32512) /* IDC_ARROW */); }

// A window of its own device context, which presenting keeps: Wine builds a device
// context afresh for each GetDC of a window without one (looking up the X resources for
// its fonts each time, in files), and asks its server about the parent of a child
// window's: more work than a tick of the preview.
FormStyle withOwnDc(FormStyle style) {
  style.classStyle |= CS_OWNDC;
  return style;
}

}  // namespace

SceneWindow::SceneWindow(Application& app, const std::string& caption)
    : SceneWindow(app, sceneStyle(caption, primaryScreen())) {}

SceneWindow::SceneWindow(Application& app, const std::string& caption, const Rect& monitor, SceneWindow& leader)
    : SceneWindow(app, sceneStyle(caption, monitor)) {
  leader_ = &leader;
}

SceneWindow::SceneWindow(Application& app, const FormStyle& style)
    : FormWindow(app, withOwnDc(style)),
      screen_({style.bounds.right - style.bounds.left, style.bounds.bottom - style.bounds.top}) {
  if (handle() == nullptr) return;
  powerNotice_.emplace(handle());
  if ((style.style & WS_CHILD) != 0)
    SetTimer(handle(), kLookTimerId, static_cast<UINT>(Wakefulness::kLookInterval.count()), nullptr);
}

SceneWindow::~SceneWindow() { stopTimer(); }

void SceneWindow::attach(std::unique_ptr<SceneForm> form) {
  form_ = std::move(form);
  runHandler([this] { form_->FormCreate(); });
}

void SceneWindow::Show() {
  runHandler([this] {
    if (form_) form_->FormShow();
  });
  if (handle() == nullptr) return;  // FormShow may already have closed the form
  ShowWindow(handle(), SW_SHOW);
  // A child window lives in someone else's window, which keeps the focus it has; the
  // leader's window takes the front for every scene.
  if ((GetWindowLongA(handle(), GWL_STYLE) & WS_CHILD) == 0 && leader_ == nullptr) SetForegroundWindow(handle());
  UpdateWindow(handle());
  if (cursorHidden_) SetCursor(nullptr);
}

template <class Handler>
void SceneWindow::runHandler(Handler&& handler) {
  if (handlerRunning_) return;
  handlerRunning_ = true;
  app().guard(handler);
  // What the handler drew shows even when it failed half-way; presenting may fail as a
  // handler may (memory for its band of pixels), and ends in the error box as they do.
  app().guard([this] { present(); });
  handlerRunning_ = false;
}

Point SceneWindow::cursorPos() const {
  POINT position{};
  GetCursorPos(&position);
  return {position.x, position.y};
}

void SceneWindow::setCursorHidden(bool hidden) {
  cursorHidden_ = hidden;
  SetCursor(hidden ? nullptr : arrowCursor());
}

void SceneWindow::setInputHook(InputHook hook) {
  inputHook_ = std::move(hook);
  // The application has one message hook, the leader's.
  if (leader_ != nullptr) return;
  if (!inputHook_) {
    app().setMessageHook(nullptr);
    return;
  }
  app().setMessageHook([this](const Message& msg, bool&) {
    if (const auto event = TranslateQueuedMessage(msg, msg.window == reinterpret_cast<std::uintptr_t>(handle())))
      deliver(*event);
  });
}

void SceneWindow::deliver(const InputEvent& event) {
  // A copy: the hook may close the form, and the form's end drops the hook.
  if (InputHook hook = inputHook_) runHandler([&] { hook(event); });
  if (others_) others_->deliver(event);
}

void SceneWindow::coverOtherScreens(bool covered) {
  if (!others_) return;
  if (covered) {
    others_->show(handle());
  } else {
    others_->hide();
  }
}

void SceneWindow::close() {
  if (leader_ != nullptr) {
    leader_->Close();
  } else {
    Close();
  }
}

void SceneWindow::removeTaskbarButton() { app().removeTaskbarButton(); }

void SceneWindow::setBounds(const Rect& bounds) {
  // Marked rectangles may lie outside the new buffer; the form marks what it redraws.
  screen_.resize({bounds.width(), bounds.height()});
  SetWindowPos(handle(), nullptr, bounds.Left, bounds.Top, bounds.width(), bounds.height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void SceneWindow::setEnabled(bool enabled) {
  timerEnabled_ = enabled;
  applyTimer();
}

void SceneWindow::setInterval(int milliseconds) {
  timerInterval_ = milliseconds;
  applyTimer();
}

void SceneWindow::applyTimer() {
  if (handle() == nullptr) return;
  stopTimer();
  if (!timerEnabled_ || !wake_.awake()) return;
  // The application's loop paces the ticks itself, at a third of the requests to Wine's
  // server that a timer message costs; another loop (a test's, one before Run) gets
  // timer messages.
  if (app().running()) {
    app().setPace(this, [this] { tick(); }, timerInterval_);
    paced_ = true;
  } else {
    SetTimer(handle(), kTimerId, static_cast<UINT>(std::max(timerInterval_, 0)), nullptr);
  }
}

void SceneWindow::stopTimer() {
  if (paced_) app().setPace(this, nullptr, 0);
  paced_ = false;
  if (handle() != nullptr) KillTimer(handle(), kTimerId);
}

void SceneWindow::tick() {
  if (form_) runHandler([this] { form_->TimerTick(); });
}

void SceneWindow::lookAtWindow() {
  const bool seen = IsWindowVisible(handle()) && !IsIconic(GetAncestor(handle(), GA_ROOT));
  if (wake_.windowSeen(seen)) applyTimer();
}

void SceneWindow::present() {
  if (handle() == nullptr || !screen_.owesWindow()) return;
  const WindowUpdate::Steps steps = screen_.take(kPixelsPerWindowCopy);
  // The window's own device context, taken once: it stays the window's for its life
  // and follows its place and size, so no tick asks the system for it again.
  if (dc_ == nullptr) dc_ = GetDC(handle());
  try {
    if (steps.by != Point{}) scrollWindow(steps);
    for (const Rect& rect : steps.copies) copyToWindow(dc_, rect);
  } catch (...) {
    // What was owed is taken: the window repaints all of itself instead, later.
    InvalidateRect(handle(), nullptr, FALSE);
    throw;
  }
}

void SceneWindow::scrollWindow(const WindowUpdate::Steps& steps) {
  const int k = screen_.scale();
  const Rect moved = Enlarged(steps.moved, k);
  const RECT from{moved.Left, moved.Top, moved.Right, moved.Bottom};
  const RECT client{0, 0, screen_.size().X * k, screen_.size().Y * k};
  // What the system could not move (what the move uncovered, and whatever part of the
  // window another window covers) comes back as a region. The copies that follow cover
  // the uncovered part; anything left is painted from the buffer by WM_PAINT.
  const HRGN notMoved = CreateRectRgn(0, 0, 0, 0);
  ScrollDC(dc_, steps.by.X * k, steps.by.Y * k, &from, &client, notMoved, nullptr);
  for (const Rect& logical : steps.copies) {
    const Rect rect = Enlarged(logical, k);
    const HRGN copied = CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
    CombineRgn(notMoved, notMoved, copied, RGN_DIFF);
    DeleteObject(copied);
  }
  RECT left{};
  if (GetRgnBox(notMoved, &left) != NULLREGION) InvalidateRgn(handle(), notMoved, FALSE);
  DeleteObject(notMoved);
}

void SceneWindow::copyToWindow(HDC dc, const Rect& rect) {
  // Handed over as 4-byte pixels, which a window surface of 32 bits (Wine's) takes as
  // they are: converting 3-byte pixels is our vector code's work, not a byte loop's. A
  // band of rows at a time, so that a whole screen needs no second screen of memory.
  const int k = screen_.scale();
  const int width = rect.width() * k;
  const int bandRows = std::max(1, kBandBytes / std::max(width * 4 * k, 1));
  staging_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(std::min(bandRows, rect.height()) * k));
  for (int top = rect.Top; top < rect.Bottom; top += bandRows) {
    const Rect band{rect.Left, top, rect.Right, std::min(top + bandRows, rect.Bottom)};
    EnlargeToBgrx(screen_.shown(), band, k, staging_.data());
    const int height = band.height() * k;
    const BITMAPINFO info = TopDownBgrx32Info(width, height);
    SetDIBitsToDevice(dc, band.Left * k, band.Top * k, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), staging_.data(), &info, DIB_RGB_COLORS);
  }
}

LRESULT SceneWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kTimerId) tick();
      if (wParam == kLookTimerId) lookAtWindow();
      return 0;
    case WM_POWERBROADCAST:
      if (const auto power = TranslateDisplayPower(message, wParam, lParam)) {
        if (wake_.displayPowered(*power)) applyTimer();
        return TRUE;
      }
      break;
    case WM_ACTIVATEAPP:
      // Sent, never queued: the loop's hook cannot see it. Windows wants 0 back. Every
      // window of the application gets it; the leader hands it on.
      if (const auto event = TranslateSentMessage({message, wParam, static_cast<std::int64_t>(lParam)});
          event && leader_ == nullptr)
        deliver(*event);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel: from the screen, and black beyond it
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(handle(), &paint);
      const Rect painted{paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom};
      const Rect area = screen_.coverOf(painted);
      if (!area.empty()) copyToWindow(dc, area);
      for (const Rect& strip : screen_.uncovered(painted)) {
        const RECT black{strip.Left, strip.Top, strip.Right, strip.Bottom};
        if (!strip.empty()) FillRect(dc, &black, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      }
      EndPaint(handle(), &paint);
      return 0;
    }
    case WM_SETCURSOR:
      if (cursorHidden_ && LOWORD(lParam) == HTCLIENT) {
        SetCursor(nullptr);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return FormWindow::handleMessage(message, wParam, lParam);
}

void SceneWindow::FormClose() {
  stopTimer();
  timerEnabled_ = false;
  KillTimer(handle(), kLookTimerId);
  powerNotice_.reset();
  setInputHook(nullptr);
  if (form_) form_->FormClose();
  // Whatever the form did, the pointer and the other screens come back with the end of
  // the scene.
  setCursorHidden(false);
  if (others_) others_->hide();
}

}  // namespace orvanel
