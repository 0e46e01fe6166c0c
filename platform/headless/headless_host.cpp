#include "platform/headless/headless_host.h"

#include <algorithm>

namespace orvanel {

HeadlessHost::HeadlessHost(Point screenSize, Point cursor)
    : screen_(screenSize.X, screenSize.Y), cursor_(cursor), bounds_{0, 0, screenSize.X, screenSize.Y} {
  update_.resize(screenSize);
}

void HeadlessHost::invalidate(const Rect& rect) {
  dirty_.push_back(rect);
  update_.mark(rect);
}

void HeadlessHost::clearDirty() {
  dirty_.clear();
  update_.resize(screenSize());
}

void HeadlessHost::setBounds(const Rect& bounds) {
  bounds_ = bounds;
  screen_.setSize(std::max(bounds.width(), 0), std::max(bounds.height(), 0));
  if (keepsWindow_) window_.setSize(screen_.width(), screen_.height());
  clearDirty();
}

void HeadlessHost::keepWindow() {
  keepsWindow_ = true;
  window_ = Bitmap(screen_.width(), screen_.height());
}

void HeadlessHost::present() {
  presented_ = update_.take(screenSize(), kPixelsPerWindowCopy);
  if (!keepsWindow_) return;
  ScrollWindowPixels(window_, presented_);
  CopyMarkedRects(screen_, window_, presented_);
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
