// HeadlessHost and HeadlessTimer: a FormHost without a window, for tests, benchmarks
// and demos.
//
// The host owns the screen buffer (black at the start) and records what a window
// would have been asked: the dirty rectangles, the pointer's visibility, the taskbar
// button, the window's bounds (the screen's at the start) and close requests. post() hands a message to the installed hook as the
// message loop would. The first close() runs the handler given to onClose (the form's
// FormClose, as a real host does); a closed host forgets its hook, as the ended loop
// would, and counts further close requests without running the handler again. The
// timer only keeps its settings: whoever drives the form calls Timer1Timer itself.
#pragma once

#include <functional>
#include <vector>

#include "platform/form_host.h"

namespace orvanel {

class HeadlessHost : public FormHost {
 public:
  explicit HeadlessHost(Point screenSize = {640, 480}, Point cursor = {0, 0});

  Bitmap& screen() override { return screen_; }
  void invalidate(const Rect& rect) override { dirty_.push_back(rect); }
  Point screenSize() const override { return {screen_.width(), screen_.height()}; }
  Point cursorPos() const override { return cursor_; }
  void setCursorHidden(bool hidden) override { cursorHidden_ = hidden; }
  void setMessageHook(MessageHook hook) override { hook_ = std::move(hook); }
  void removeTaskbarButton() override { taskbarButton_ = false; }
  void setBounds(const Rect& bounds) override;
  void close() override;

  // Driving.
  void moveCursor(Point position) { cursor_ = position; }
  void onClose(std::function<void()> handler) { onClose_ = std::move(handler); }
  // Runs the hook on `msg`; returns whether the hook marked it handled.
  bool post(const Message& msg);

  // Inspecting.
  const std::vector<Rect>& dirtyRects() const { return dirty_; }
  void clearDirty() { dirty_.clear(); }
  bool cursorHidden() const { return cursorHidden_; }
  bool hasTaskbarButton() const { return taskbarButton_; }
  const Rect& bounds() const { return bounds_; }
  bool hookInstalled() const { return static_cast<bool>(hook_); }
  bool closed() const { return closeRequests_ > 0; }
  int closeRequests() const { return closeRequests_; }

 private:
  Bitmap screen_;
  Point cursor_;
  Rect bounds_;
  std::vector<Rect> dirty_;
  MessageHook hook_;
  std::function<void()> onClose_;
  bool cursorHidden_ = false;
  bool taskbarButton_ = true;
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
