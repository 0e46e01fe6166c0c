// floor_client: what an X client that wakes at a steady pace and does nothing else
// costs, to measure the hack against. It watches the root window as the hack -root
// does and waits as the hack's loop waits between ticks (poll on the connection with a
// time limit), with an empty tick. Ends on SIGTERM.
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "floor_client: cannot open the display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), ExposureMask | StructureNotifyMask);
  XFlush(display);
  using Clock = std::chrono::steady_clock;
  const auto pace = std::chrono::milliseconds(50);
  auto due = Clock::now() + pace;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
    poll(&connection, 1, left > 0 ? static_cast<int>(left) : 0);
    if (Clock::now() >= due) due += pace;
  }
}
