// X11SceneHost: runs a portable form in an X window, as an xscreensaver hack runs: the
// host owns the loop and the form does one step per call.
//
// It implements FormHost and the form's Timer over one window: the hack's own window,
// the root window, or a window someone else made (xscreensaver's, a test's). The form
// draws into a 24-bit screen picture of the window's size, marks rectangles and says when
// it scrolled the whole picture in place; after each handler (FormShow, a timer tick, an
// input event) the window scrolls its own pixels likewise and the marked rectangles are
// put to it (platform/window_update.h, X11Presenter), and an Expose or GraphicsExpose
// repaints from the same picture. The timer
// fires every interval while enabled; a tick that runs late delays the next one, ticks
// never pile up. Input reaches the form's hook only in the hack's own window. When the
// window changes size, the form is closed and a new one (from the factory) is shown at
// the new size. run() returns when the form closes, the window is destroyed (X's
// failures about it say so too: platform/x11/x11_errors.h), or the stop descriptor
// becomes readable (the hack's SIGTERM), which it looks at on every turn, even when
// every tick runs late; the form is closed then too.
// A handler that throws is reported on standard error and the loop goes on.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/form_host.h"
#include "platform/window_update.h"
#include "platform/scene_form.h"
#include "platform/x11/x11_presenter.h"

namespace orvanel {

using X11FormFactory = std::function<std::unique_ptr<SceneForm>(FormHost& host, Timer& timer)>;

class X11SceneHost : public FormHost, public Timer {
 public:
  // `ownWindow`: the hack made `window` (it gets input, a hidden pointer and the window
  // manager's close button) and maps it after FormShow.
  X11SceneHost(Display* display, Window window, bool ownWindow);
  ~X11SceneHost() override;

  // Frame rate in the window's corner, as xscreensaver's -fps shows it: drawn on the
  // window, not into the picture, and where a scroll carries it along the picture is
  // put back over it.
  void showFrameRate(bool show) { showFps_ = show; }
  // Called on every turn of the loop, at least once per tick (the sound's refill).
  void onEveryTurn(std::function<void()> work) { everyTurn_ = std::move(work); }

  // Creates and shows the form, then runs the loop. False when showing it failed.
  bool run(const X11FormFactory& makeForm, int stopFd);

  // FormHost
  Bitmap& screen() override { return screen_; }
  void invalidate(const Rect& rect) override { update_.mark(rect); }
  void screenScrolled(Point by) override { update_.scrolled(by); }
  Point screenSize() const override { return {screen_.width(), screen_.height()}; }
  Point cursorPos() const override;
  void setCursorHidden(bool hidden) override;
  void setInputHook(InputHook hook) override { inputHook_ = std::move(hook); }
  void coverOtherScreens(bool) override {}   // one window covers what it covers
  void removeTaskbarButton() override {}     // xscreensaver's windows have none
  void setBounds(const Rect& bounds) override;
  void close() override { closed_ = true; }

  // Timer
  bool enabled() const override { return timerEnabled_; }
  void setEnabled(bool enabled) override;
  int interval() const override { return timerInterval_; }
  void setInterval(int milliseconds) override;

 private:
  using Clock = std::chrono::steady_clock;

  bool startForm(const X11FormFactory& makeForm);
  void endForm();
  template <class Handler>
  bool runHandler(Handler&& handler);
  void present();
  void countFrames();
  void drawFrameRate();
  void handle(XEvent& event);
  void takeWindowSize(Point size);
  void restartTimer();
  int millisecondsToNextTick() const;

  Display* display_;
  Window window_;
  bool own_;
  Atom deleteWindow_;
  X11Presenter presenter_;
  std::unique_ptr<SceneForm> form_;
  Bitmap screen_;
  WindowUpdate update_;
  InputHook inputHook_;
  std::optional<Point> newSize_;
  Cursor blankCursor_ = None;
  bool closed_ = false;
  bool windowGone_ = false;
  bool timerEnabled_ = false;
  int timerInterval_ = 0;
  Clock::time_point nextTick_{};
  bool showFps_ = false;
  int framesThisSecond_ = 0;
  Clock::time_point fpsSecondStart_{};
  std::string fpsText_;      // empty until a second has been counted
  Rect fpsArea_;             // where the text is on the window; empty: not drawn yet
  std::string fpsAreaText_;  // the text that fpsArea_ was measured for
  std::function<void()> everyTurn_;
};

}  // namespace orvanel
