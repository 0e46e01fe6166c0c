// HeadlessHost and HeadlessTimer: a FormHost without a window, for tests, benchmarks
// and demos.
//
// The host keeps the screen as every host does (platform/logical_screen.h: black at the
// start, the window's size divided by the scene's factor) and records what a window
// would have been asked: the dirty rectangles, the pointer's visibility, the taskbar
// button, the window's bounds (the screen's at the start) and close requests. Whoever
// drives the form calls present() after each handler, as a window host presents: it
// takes the window's steps and, with keepWindow(), carries them out on a window picture
// of its own (the window's full size, black at the start, as a window first paints), so
// that a test can see what a real window would show. post() hands an input event to the
// installed hook as a real host would, and presents. The first close() runs the handler
// given to onClose (the form's FormClose, as a real host does); a closed host forgets its
// hook, as the ended loop would, and counts further close requests without running the
// handler again. The timer only keeps its settings: whoever drives the form calls
// Timer1Timer itself.
#pragma once

#include <functional>
#include <vector>

#include "platform/form_host.h"
#include "platform/logical_screen.h"

namespace orvanel {

class HeadlessHost : public FormHost {
 public:
  explicit HeadlessHost(Point screenSize = {640, 480}, Point cursor = {0, 0});

  Bitmap& screen() override { return screen_.screen(); }
  // What the screen shows, without taking it back from a picture the form handed over.
  const Bitmap& screen() const { return screen_.shown(); }
  void invalidate(const Rect& rect) override;
  void screenScrolled(Point by) override { screen_.screenScrolled(by); }
  void showPicture(const Bitmap& picture, bool screenHoldsIt) override { screen_.showPicture(picture, screenHoldsIt); }
  void setSceneSize(SceneSize size) override;
  int sceneScale() const override { return screen_.scale(); }
  Point screenSize() const override { return screen_.size(); }
  Point cursorPos() const override { return cursor_; }
  void setCursorHidden(bool hidden) override { cursorHidden_ = hidden; }
  void setInputHook(InputHook hook) override { hook_ = std::move(hook); }
  void coverOtherScreens(bool covered) override { otherScreensCovered_ = covered; }
  void removeTaskbarButton() override { taskbarButton_ = false; }
  void setBounds(const Rect& bounds) override;
  void close() override;

  // Driving.
  void moveCursor(Point position) { cursor_ = position; }
  void onClose(std::function<void()> handler) { onClose_ = std::move(handler); }
  // Runs the installed hook, if any, on `event`, then presents.
  void post(const InputEvent& event);
  // From now on keeps a window picture that present() brings up to date.
  void keepWindow();
  // What a window host does after a handler: the window's steps, carried out on the
  // kept window, if any.
  void present();

  // Inspecting.
  // What the form marked since the last clearDirty(), as it marked it.
  const std::vector<Rect>& dirtyRects() const { return dirty_; }
  // Forgets what was marked and scrolled, as if it had been presented.
  void clearDirty();
  // The steps of the last present(), in the screen's pixels; the window took them
  // sceneScale() times larger.
  const WindowUpdate::Steps& presented() const { return presented_; }
  // The kept window's picture (empty without keepWindow()).
  const Bitmap& window() const { return window_; }
  bool cursorHidden() const { return cursorHidden_; }
  bool hasTaskbarButton() const { return taskbarButton_; }
  bool otherScreensCovered() const { return otherScreensCovered_; }
  const Rect& bounds() const { return bounds_; }
  bool hookInstalled() const { return static_cast<bool>(hook_); }
  bool closed() const { return closeRequests_ > 0; }
  int closeRequests() const { return closeRequests_; }

 private:
  LogicalScreen screen_;
  Point cursor_;
  Rect bounds_;
  std::vector<Rect> dirty_;
  WindowUpdate::Steps presented_;
  bool keepsWindow_ = false;
  Bitmap window_;
  InputHook hook_;
  std::function<void()> onClose_;
  bool cursorHidden_ = false;
  bool taskbarButton_ = true;
  bool otherScreensCovered_ = false;
  int closeRequests_ = 0;
};

class HeadlessTimer : public Timer {
 public:
  bool enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }
  int interval() const override { return interval_; }
  void setInterval(int milliseconds) override { interval_ = milliseconds; }

 private:
  bool enabled_ = false;
  int interval_ = 0;
};

}  // namespace orvanel
