// SceneWindow: the window that hosts a portable form drawing into a screen buffer.
//
// By default the scene's: a borderless, topmost popup over the whole primary screen,
// owned by the application window (so it has no taskbar button), black. Given a style
// of its own it is that window instead (the preview's child window), with a buffer the
// size of the style's bounds until the form sets new ones. Given a leader, it is a
// scene beside the leader's, over another monitor: it hears the input the leader hears
// (the leader hands it on through its OtherScreens), and closing it closes the leader,
// which ends them all. The leader's form decides when the other screens show what they
// show (coverOtherScreens); what that is, the OtherScreens it is given says. It implements FormHost and
// the form's Timer (paced by the application's loop while it runs, by timer messages
// before): the form draws on a logical screen (platform/logical_screen.h: the window's
// size, or a whole factor k smaller when the form asks for the scene's size), marks
// rectangles, says when it scrolled the whole screen in place and hands over pictures of
// its own for the whole screen; after each handler (FormShow, a timer tick, an input
// event) the window's own pixels are scrolled likewise, k times as far (ScrollDC: the
// system's work, done by the graphics card on a composited desktop), and each marked
// rectangle is copied to the window k times larger, as 4-byte pixels in bands of rows,
// through the window's own device context (CS_OWNDC, taken once). WM_PAINT copies from
// the same picture, also what a scroll could not move because another window covered
// it, and keeps the strip beyond the logical screen's k-fold image black. The
// form's input hook gets the input the message loop takes from the
// queue and the application's deactivation, which Windows sends to the window procedure
// (a child window never gets it), each translated into an input event; every message is
// still dispatched as usual. The form sleeps (platform/wakefulness.h) while the console
// display is off, as the system's power notifications say, and a child window also while
// it cannot be seen (hidden with its parent, or in a minimised window), which it looks
// at every so often since nothing tells it. Handlers never overlap: a tick or an event that arrives
// while a handler runs (say, inside the error box's own message loop) is skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/form_host.h"
#include "platform/logical_screen.h"
#include "platform/scene_form.h"
#include "platform/wakefulness.h"
#include "platform/win32/display_power.h"
#include "platform/win32/form_window.h"
#include "platform/win32/other_screens.h"

namespace orvanel {

class SceneWindow : public FormWindow, public FormHost, public Timer {
 public:
  SceneWindow(Application& app, const std::string& caption);
  SceneWindow(Application& app, const FormStyle& style);
  // A scene over `monitor` (in screen pixels) beside `leader`'s.
  SceneWindow(Application& app, const std::string& caption, const Rect& monitor, SceneWindow& leader);
  ~SceneWindow() override;

  // What the other monitors show while the form covers them; none: nothing happens.
  void setOtherScreens(std::unique_ptr<OtherScreens> others) { others_ = std::move(others); }
  // Hands `event` to the form's input hook, as one handler, then to the other screens.
  void deliver(const InputEvent& event);

  // Gives the window its form (built on this window as host and timer); FormCreate runs.
  void attach(std::unique_ptr<SceneForm> form);

  // Runs FormShow while the window is still hidden (unless its style shows it at once),
  // then shows it, a top-level one in front.
  void Show() override;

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
  void setInputHook(InputHook hook) override;
  void coverOtherScreens(bool covered) override;
  void removeTaskbarButton() override;
  void setBounds(const Rect& bounds) override;
  void close() override;

  // Timer
  bool enabled() const override { return timerEnabled_; }
  void setEnabled(bool enabled) override;
  int interval() const override { return timerInterval_; }
  void setInterval(int milliseconds) override;

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FormClose() override;

 private:
  template <class Handler>
  void runHandler(Handler&& handler);
  void present();
  void scrollWindow(const WindowUpdate::Steps& steps);
  // Copies `rect` of the logical screen to the window, k times larger.
  void copyToWindow(HDC dc, const Rect& rect);
  void applyTimer();
  void stopTimer();
  void tick();
  void lookAtWindow();

  std::unique_ptr<SceneForm> form_;
  SceneWindow* leader_ = nullptr;
  std::unique_ptr<OtherScreens> others_;
  Wakefulness wake_;
  std::optional<DisplayPowerNotice> powerNotice_;
  LogicalScreen screen_;
  HDC dc_ = nullptr;  // the window's own device context, once presenting has taken it
  std::vector<std::uint32_t> staging_;  // a band of rows as 4-byte pixels, for the window
  InputHook inputHook_;
  bool handlerRunning_ = false;
  bool cursorHidden_ = false;
  bool timerEnabled_ = false;
  bool paced_ = false;  // ticking by the application's pace rather than timer messages
  int timerInterval_ = 0;
};

}  // namespace orvanel
