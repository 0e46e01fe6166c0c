#include "platform/headless/headless_host.h"

#include <algorithm>

namespace orvanel {

HeadlessHost::HeadlessHost(Point screenSize, Point cursor)
    : screen_(screenSize.X, screenSize.Y), cursor_(cursor), bounds_{0, 0, screenSize.X, screenSize.Y} {}

void HeadlessHost::setBounds(const Rect& bounds) {
  bounds_ = bounds;
  screen_.setSize(std::max(bounds.width(), 0), std::max(bounds.height(), 0));
  dirty_.clear();
}

void HeadlessHost::close() {
  if (closeRequests_++ > 0) return;
  // The loop has ended: nothing more reaches the hook, and the form may already be gone.
  hook_ = nullptr;
  if (onClose_) onClose_();
}

bool HeadlessHost::post(const Message& msg) {
  bool handled = false;
  // A copy: the hook may close the host, which drops the stored hook mid-call.
  if (MessageHook hook = hook_) hook(msg, handled);
  return handled;
}

}  // namespace orvanel
