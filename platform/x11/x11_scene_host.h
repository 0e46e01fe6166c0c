// X11SceneHost: runs a portable form in an X window, as an xscreensaver hack runs: the
// host owns the loop and the form does one step per call.
//
// It implements FormHost and the form's Timer over one window: the hack's own window,
// the root window, or a window someone else made (xscreensaver's, a test's). The form
// draws on a logical screen (platform/logical_screen.h: the window's size, or a whole
// factor k smaller when the form asks for its scene's size), marks rectangles, says when
// it scrolled the whole picture in place and hands over pictures of its own; after each
// handler (FormShow, a timer tick, an input event) the window scrolls its own pixels
// likewise, k times as far, and the marked rectangles are put to it k times larger
// (X11Presenter); an Expose or GraphicsExpose repaints from the same picture, and the
// strip beyond the logical screen's blocks is kept black. The timer
// fires every interval while enabled; a tick that runs late delays the next one, ticks
// never pile up. Input reaches the form's hook only in the hack's own window. When the
// window changes size, the form is closed and a new one (from the factory) is shown at
// the new size. run() returns when the form closes, the window is destroyed (X's
// failures about it say so too: platform/x11/x11_errors.h), or the stop descriptor
// becomes readable (the hack's SIGTERM), which it looks at on every turn, even when
// every tick runs late; the form is closed then too.
// The form sleeps (platform/wakefulness.h) while the window is unmapped or covered whole,
// and while the X server's DPMS says the display is off (looked at every so often).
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
#include "platform/logical_screen.h"
#include "platform/scene_form.h"
#include "platform/wakefulness.h"
#include "platform/x11/x11_display_power.h"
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
  Bitmap& screen() override { return screen_.screen(); }
  void invalidate(const Rect& rect) override { screen_.invalidate(rect); }
  void screenScrolled(Point by) override { screen_.screenScrolled(by); }
  void showPicture(const Bitmap& picture, bool screenHoldsIt) override { screen_.showPicture(picture, screenHoldsIt); }
  void setSceneSize(SceneSize size) override { screen_.setSceneSize(size); }
  int sceneScale() const override { return screen_.scale(); }
  Point screenSize() const override { return screen_.size(); }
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
  // The window's `area` is to be shown again: the logical pixels that cover it, and
  // black beyond them.
  void repaint(const Rect& area);
  void takeWindowSize(Point size);
  // The window was mapped, unmapped, covered or uncovered.
  void noteWindowSeen();
  void lookAtDisplay();
  // The news changed whether the form is awake: a form that woke counts its interval afresh.
  void wakeOrSleep(bool changed);
  void restartTimer();
  int millisecondsToWait() const;

  Display* display_;
  Window window_;
  bool own_;
  Atom deleteWindow_;
  X11Presenter presenter_;
  std::unique_ptr<SceneForm> form_;
  LogicalScreen screen_;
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
  Wakefulness wake_;
  X11DisplayPower displayPower_;
  Clock::time_point nextLook_{};
  bool mapped_ = true;
  bool covered_ = false;
};

}  // namespace orvanel
