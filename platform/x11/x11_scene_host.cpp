/*
 * One loop drains the X events, restarts the form after a size change, looks at the display's
 * power and then polls until the next tick or look is due. The form's handlers go through
 * runHandler(), which presents what they marked. Expose events mark areas too, and the loop
 * presents those once the queue is drained. A close or a new size is only noted in closed_ or
 * newSize_ for the loop to act on, so the form is not destroyed in the middle of its own handler.
 */
#include "platform/x11/x11_scene_host.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/x11/x11_errors.h"
#include "platform/x11/x11_input.h"

namespace orvanel {

namespace {

// A window destroyed before the host could look at it has the root window's
// attributes, so that the host can be made, to end at once.
XWindowAttributes attributesOf(Display* display, Window window) {
  // The watch must start before the query: Xlib's default error handler would end the program if
  // the window were already gone.
  WatchWindow(window);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0)
    XGetWindowAttributes(display, DefaultRootWindow(display), &attributes);
  return attributes;
}

Cursor makeBlankCursor(Display* display, Window window) {
  // The one-pixel bitmap is all zeros and serves as the mask too, so no pixel of the cursor is
  // drawn. The cursor outlives the pixmap, which can be freed at once.
  char nothing = 0;
  const Pixmap empty = XCreateBitmapFromData(display, window, &nothing, 1, 1);
  XColor black{};
  const Cursor cursor = XCreatePixmapCursor(display, empty, empty, &black, &black, 0, 0);
  XFreePixmap(display, empty);
  return cursor;
}

constexpr long kOtherWindowEvents = ExposureMask | StructureNotifyMask | VisibilityChangeMask;
// X lets only one client select button presses on a window and answers a second with BadAccess, so
// these masks are kept to the hack's own window.
constexpr long kOwnWindowEvents =
    kOtherWindowEvents | KeyPressMask | KeyReleaseMask | ButtonPressMask | PointerMotionMask | FocusChangeMask;

}  // namespace

X11SceneHost::X11SceneHost(Display* display, Window window, bool ownWindow)
    : display_(display),
      window_(window),
      own_(ownWindow),
      deleteWindow_(XInternAtom(display, "WM_DELETE_WINDOW", False)),
      presenter_(display, window, attributesOf(display, window).visual, attributesOf(display, window).depth),
      displayPower_(display) {
  const XWindowAttributes attributes = attributesOf(display, window);
  takeWindowSize({attributes.width, attributes.height});
  // IsUnviewable, a mapped window under an unmapped ancestor, counts as mapped here.
  mapped_ = attributes.map_state != IsUnmapped;
  noteWindowSeen();
  XSelectInput(display_, window_, own_ ? kOwnWindowEvents : kOtherWindowEvents);
  if (own_) XSetWMProtocols(display_, window_, &deleteWindow_, 1);
}

X11SceneHost::~X11SceneHost() {
  endForm();
  if (blankCursor_ != None) XFreeCursor(display_, blankCursor_);
  // The window may belong to another program and live on, so the event selection is withdrawn
  // unless the window is gone.
  if (!WatchedWindowGone()) XSelectInput(display_, window_, NoEventMask);
  StopWatching(display_);
}

bool X11SceneHost::run(const X11FormFactory& makeForm, int stopFd) {
  if (!startForm(makeForm)) return false;
  if (own_) XMapRaised(display_, window_);
  XFlush(display_);
  pollfd waits[2] = {{ConnectionNumber(display_), POLLIN, 0}, {stopFd, POLLIN, 0}};
  while (!closed_ && !WatchedWindowGone()) {
    // When its queue is empty, XPending also sends the requests Xlib has buffered, such as the
    // frame-rate text drawn after the presenter's own flush.
    while (XPending(display_) > 0 && !closed_ && !WatchedWindowGone()) {
      XEvent event;
      XNextEvent(display_, &event);
      handle(event);
    }
    if (closed_ || WatchedWindowGone()) break;
    present();  // what Expose asked for
    // A whole batch of resizes costs one restart, since only the last size is kept. The old form
    // must end before the screen it draws on is resized.
    if (newSize_) {
      const Point size = *newSize_;
      newSize_.reset();
      endForm();
      takeWindowSize(size);
      if (!startForm(makeForm)) return false;
    }
    if (everyTurn_) everyTurn_();
    lookAtDisplay();
    // Asked on every turn, without waiting when a tick is due: when every tick runs
    // late, the stop must still be seen. Nor when Xlib has read events already (during
    // a present's round trips): the connection would not wake the poll for them.
    const int wait = XEventsQueued(display_, QueuedAlready) > 0 ? 0 : millisecondsToWait();
    // A wait of -1 blocks until a descriptor wakes it. Only the stop descriptor is examined,
    // because the XPending loop picks up whatever came from X; an interrupted poll returns -1 and
    // the turn simply goes on.
    if (poll(waits, 2, wait) > 0 && (waits[1].revents & (POLLIN | POLLHUP)) != 0) break;
    // With a 10 ms interval and a tick due at 100, running it at 104 sets the next to 110 and
    // keeps the rhythm; running it at 125 sets the next to 125, so one tick follows at once
    // instead of two.
    if (timerEnabled_ && wake_.awake() && Clock::now() >= nextTick_) {
      // A late tick moves the next one on: ticks never pile up.
      nextTick_ = std::max(nextTick_ + std::chrono::milliseconds(timerInterval_), Clock::now());
      ++framesThisSecond_;
      runHandler([this] { form_->TimerTick(); });
    }
  }
  endForm();
  return true;
}

bool X11SceneHost::startForm(const X11FormFactory& makeForm) {
  // Cleared before the factory runs: a close() from the previous form's FormClose does not stop
  // the new form, while one from the new form's first handlers still ends the loop.
  closed_ = false;
  form_ = makeForm(*this, *this);
  // If FormCreate throws, FormShow is skipped. The form stays in form_ either way, so a later
  // endForm() still gives it FormClose.
  const bool shown = runHandler([this] { form_->FormCreate(); }) && runHandler([this] { form_->FormShow(); });
  // The strip beyond the logical screen's blocks never shows the scene: black from the start.
  for (const Rect& strip : screen_.uncovered({0, 0, screen_.windowSize().X, screen_.windowSize().Y}))
    presenter_.blacken(strip);
  return shown;
}

void X11SceneHost::endForm() {
  // A second call finds no form and does nothing, as when the destructor follows run().
  if (!form_) return;
  runHandler([this] { form_->FormClose(); });
  form_.reset();
  inputHook_ = nullptr;
  timerEnabled_ = false;
  setCursorHidden(false);
}

// Presents even after a handler threw, so that what it had marked before failing still reaches the
// window.
template <class Handler>
bool X11SceneHost::runHandler(Handler&& handler) {
  bool ran = true;
  try {
    handler();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orvanel: %s\n", error.what());
    ran = false;
  }
  present();
  return ran;
}

void X11SceneHost::present() {
  if (WatchedWindowGone()) return;
  // Counting comes before the test below because a new text marks the old text's area, which this
  // same present must then repaint.
  if (showFps_) countFrames();
  if (screen_.owesWindow()) {
    const int k = screen_.scale();
    // The steps count in logical pixels but fpsArea_ in window pixels, hence the factor k below:
    // at k = 2, a scroll by -4 carries the text 8 window pixels up.
    WindowUpdate::Steps steps = screen_.take(kPixelsPerWindowCopy);
    // The text is on the window, not in the picture: where a scroll carries it, the
    // picture is put back.
    if (steps.by != Point{} && !fpsArea_.empty())
      steps.copies.push_back(screen_.coverOf(RectMovedBy(fpsArea_, {steps.by.X * k, steps.by.Y * k})));
    presenter_.present(screen_.shown(), steps, k);
  }
  if (showFps_) drawFrameRate();
}

void X11SceneHost::countFrames() {
  const auto now = Clock::now();
  // Ticks are counted, not presents, and the text changes at most once a second.
  if (now - fpsSecondStart_ < std::chrono::seconds(1)) return;
  fpsText_ = std::to_string(framesThisSecond_) + " fps";
  framesThisSecond_ = 0;
  fpsSecondStart_ = now;
  // A shorter text would leave the end of the longer one behind.
  repaint(fpsArea_);
}

void X11SceneHost::drawFrameRate() {
  if (fpsText_.empty()) return;
  GC gc = XCreateGC(display_, window_, 0, nullptr);
  XSetForeground(display_, gc, WhitePixel(display_, DefaultScreen(display_)));
  XSetBackground(display_, gc, BlackPixel(display_, DefaultScreen(display_)));
  const int x = 8, baseline = screen_.windowSize().Y - 8, length = static_cast<int>(fpsText_.size());
  // Measuring takes a round trip to the server, so it is done only when the text has changed or
  // takeWindowSize() has cleared the old measure.
  if (fpsAreaText_ != fpsText_) {
    int direction = 0, ascent = 0, descent = 0;
    XCharStruct ink{};
    XQueryTextExtents(display_, XGContextFromGC(gc), fpsText_.c_str(), length, &direction, &ascent, &descent, &ink);
    // The area joins the background box that XDrawImageString fills with any ink reaching outside
    // it: with lbearing -1, width 42 and rbearing 43 it runs from 7 to 51.
    fpsArea_ = {x + std::min<int>(ink.lbearing, 0), baseline - std::max<int>(ascent, ink.ascent),
                x + std::max<int>(ink.width, ink.rbearing), baseline + std::max<int>(descent, ink.descent)};
    fpsAreaText_ = fpsText_;
  }
  XDrawImageString(display_, window_, gc, x, baseline, fpsText_.c_str(), length);
  XFreeGC(display_, gc);
}

void X11SceneHost::handle(XEvent& event) {
  switch (event.type) {
    case Expose:
      repaint({event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
               event.xexpose.y + event.xexpose.height});
      return;
    case GraphicsExpose:  // what a scroll could not move
      repaint({event.xgraphicsexpose.x, event.xgraphicsexpose.y, event.xgraphicsexpose.x + event.xgraphicsexpose.width,
               event.xgraphicsexpose.y + event.xgraphicsexpose.height});
      return;
    case NoExpose:
      return;
    case ConfigureNotify:
      if (event.xconfigure.window == window_) {
        const Point size{event.xconfigure.width, event.xconfigure.height};
        // A size equal to the current one cancels a pending change: a window dragged wider and
        // back within one batch of events keeps its form.
        newSize_ = size == screen_.windowSize() ? std::nullopt : std::optional<Point>(size);
      }
      return;
    case MapNotify:
    case UnmapNotify:
      if (event.xmap.window == window_) {
        mapped_ = event.type == MapNotify;
        noteWindowSeen();
      }
      return;
    case VisibilityNotify:
      if (event.xvisibility.window == window_) {
        covered_ = event.xvisibility.state == VisibilityFullyObscured;
        noteWindowSeen();
      }
      return;
    case DestroyNotify:
      if (event.xdestroywindow.window == window_) NoteWatchedWindowGone();
      return;
    case ClientMessage:
      if (own_ && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_) closed_ = true;
      return;
    default:
      break;
  }
  if (!own_ || !inputHook_) return;
  const KeySym keysym = (event.type == KeyPress || event.type == KeyRelease) ? XLookupKeysym(&event.xkey, 0) : NoSymbol;
  if (const auto input = TranslateX11Event(event, keysym)) {
    // A copy: the hook may close the form, and the form's end drops the hook.
    if (InputHook hook = inputHook_) runHandler([&] { hook(*input); });
  }
}

void X11SceneHost::repaint(const Rect& area) {
  // The logical pixels wait for the next present(), while the strips beyond them are blackened at
  // once.
  screen_.invalidate(screen_.coverOf(area));
  for (const Rect& strip : screen_.uncovered(area)) presenter_.blacken(strip);
}

void X11SceneHost::takeWindowSize(Point size) {
  // Its place follows the window's bottom edge.
  fpsArea_ = {};
  fpsAreaText_.clear();
  screen_.resize(size);
  presenter_.resize(size);
}

Point X11SceneHost::cursorPos() const {
  Window root = None, child = None;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned mask = 0;
  XQueryPointer(display_, window_, &root, &child, &rootX, &rootY, &x, &y, &mask);
  return {rootX, rootY};
}

void X11SceneHost::setCursorHidden(bool hidden) {
  if (!own_ || WatchedWindowGone()) return;
  if (hidden) {
    if (blankCursor_ == None) blankCursor_ = makeBlankCursor(display_, window_);
    XDefineCursor(display_, window_, blankCursor_);
  } else {
    XUndefineCursor(display_, window_);
  }
}

void X11SceneHost::setBounds(const Rect& bounds) {
  // Another program's window is not moved; only the size is taken over. Taking it at once also
  // means that a ConfigureNotify reporting this same size does not restart the form.
  if (own_) XMoveResizeWindow(display_, window_, bounds.Left, bounds.Top, std::max(bounds.width(), 1),
                              std::max(bounds.height(), 1));
  takeWindowSize({bounds.width(), bounds.height()});
}

void X11SceneHost::setEnabled(bool enabled) {
  timerEnabled_ = enabled;
  restartTimer();
}

void X11SceneHost::setInterval(int milliseconds) {
  // An interval of 0, which negative values become too, makes a tick due on every turn while the
  // form is awake.
  timerInterval_ = std::max(milliseconds, 0);
  restartTimer();
}

void X11SceneHost::noteWindowSeen() { wakeOrSleep(wake_.windowSeen(mapped_ && !covered_)); }

void X11SceneHost::lookAtDisplay() {
  if (!displayPower_.known() || Clock::now() < nextLook_) return;
  nextLook_ = Clock::now() + Wakefulness::kLookInterval;
  wakeOrSleep(wake_.displayPowered(displayPower_.look()));
}

void X11SceneHost::wakeOrSleep(bool changed) {
  // Ticks are held back during sleep and nextTick_ falls into the past; without a restart the
  // first tick would fire the moment the form wakes.
  if (changed && wake_.awake()) restartTimer();
}

// As a system timer does, a timer enabled or given a new interval counts from now.
void X11SceneHost::restartTimer() { nextTick_ = Clock::now() + std::chrono::milliseconds(timerInterval_); }

int X11SceneHost::millisecondsToWait() const {
  const auto until = [](Clock::time_point due) {
    // Rounded up, since 0.4 ms rounded down would make poll return at once and the loop spin until
    // the tick is due.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
  };
  const int look = displayPower_.known() ? until(nextLook_) : -1;
  if (!timerEnabled_ || !wake_.awake()) return look;
  // -1 means no look is due at all, so it must not enter the minimum, where it would win over the
  // tick and block the poll.
  return look < 0 ? until(nextTick_) : std::min(look, until(nextTick_));
}

}  // namespace orvanel
