#include "platform/headless/headless_host.h"

#include <algorithm>

namespace orvanel {

HeadlessHost::HeadlessHost(Point screenSize, Point cursor)
    : screen_(screenSize), cursor_(cursor), bounds_{0, 0, screenSize.X, screenSize.Y} {}

void HeadlessHost::invalidate(const Rect& rect) {
  dirty_.push_back(rect);
  screen_.invalidate(rect);
}

void HeadlessHost::clearDirty() {
  dirty_.clear();
  screen_.take(kPixelsPerWindowCopy);
}

void HeadlessHost::setSceneSize(SceneSize size) {
  screen_.setSceneSize(size);
  dirty_.clear();
}

void HeadlessHost::setBounds(const Rect& bounds) {
  bounds_ = bounds;
  screen_.resize({bounds.width(), bounds.height()});
  if (keepsWindow_) window_.setSize(screen_.windowSize().X, screen_.windowSize().Y);
  dirty_.clear();
}

void HeadlessHost::keepWindow() {
  keepsWindow_ = true;
  window_ = Bitmap(screen_.windowSize().X, screen_.windowSize().Y);
}

void HeadlessHost::present() {
  presented_ = screen_.take(kPixelsPerWindowCopy);
  if (!keepsWindow_) return;
  ScrollWindowPixels(window_, presented_, screen_.scale());
  CopyMarkedRects(screen_.shown(), window_, presented_, screen_.scale());
}

void HeadlessHost::close() {
  if (closeRequests_++ > 0) return;
  // The loop has ended: nothing more reaches the hook, and the form may already be gone.
  hook_ = nullptr;
  if (onClose_) onClose_();
}

void HeadlessHost::post(const InputEvent& event) {
  // A copy: the hook may close the host, which drops the stored hook mid-call.
  if (InputHook hook = hook_) hook(event);
  present();
}

}  // namespace orvanel
