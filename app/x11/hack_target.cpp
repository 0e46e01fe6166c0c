/*
 * Settles which window the hack draws on, and reads the desktop picture to suit that choice.
 * ChooseTarget returns the window together with a kind, and the later calls go by that kind:
 * ReleaseTarget destroys only an Own window, and CaptureDesktopFor asks xscreensaver only for an
 * XScreenSaver one.
 */
#include "app/x11/hack_target.h"

#include <X11/Xutil.h>

#include <algorithm>

#include "platform/x11/x11_desktop_capture.h"

namespace orvanel {

namespace {

constexpr char kTitle[] = "Orvanel";

// At file scope because Xlib hands an error handler no pointer of the caller's.
bool failed = false;
int noteFailure(Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

// Asks about a window that may not exist, without X's default handler ending us.
bool windowExists(Display* display, Window window) {
  // Delivers errors of earlier requests to the old handler, so they aren't taken for this query's.
  XSync(display, False);
  failed = false;
  const auto previous = XSetErrorHandler(noteFailure);
  XWindowAttributes attributes{};
  const bool found = XGetWindowAttributes(display, window, &attributes) != 0;
  // Any error still on its way must arrive while noteFailure is installed.
  XSync(display, False);
  XSetErrorHandler(previous);
  return found && !failed;
}

Window makeOwnWindow(Display* display) {
  const int screen = DefaultScreen(display);
  // Multiplied before dividing, as 3 / 4 alone is 0 in integers: 1920 gives 1440. At least 1,
  // since X refuses a window of zero size.
  const int width = std::max(DisplayWidth(display, screen) * 3 / 4, 1);
  const int height = std::max(DisplayHeight(display, screen) * 3 / 4, 1);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                                            static_cast<unsigned>(height), 0, BlackPixel(display, screen),
                                            BlackPixel(display, screen));
  XStoreName(display, window, kTitle);
  XClassHint hint{const_cast<char*>("orvanel"), const_cast<char*>(kTitle)};
  XSetClassHint(display, window, &hint);
  return window;
}

std::string hex(Window window) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lx", window);
  return text;
}

}  // namespace

std::variant<HackTarget, std::string> ChooseTarget(Display* display, const HackOptions& options,
                                                   const char* xscreensaverWindow) {
  HackTarget target;
  const bool underXScreenSaver = xscreensaverWindow != nullptr && *xscreensaverWindow != '\0';
  // An unreadable variable yields no id, which never equals the given one, so the window then
  // counts as Given.
  if (options.windowId) {
    // xscreensaver's settings name their preview's window both ways.
    const bool xscreensavers = underXScreenSaver && ParseWindowId(xscreensaverWindow) == options.windowId;
    target = {static_cast<Window>(*options.windowId), xscreensavers ? TargetKind::XScreenSaver : TargetKind::Given};
  } else if (underXScreenSaver) {
    const auto id = ParseWindowId(xscreensaverWindow);
    if (!id) return "XSCREENSAVER_WINDOW names no window: \"" + std::string(xscreensaverWindow) + "\"";
    target = {static_cast<Window>(*id), TargetKind::XScreenSaver};
  } else if (options.root) {
    return HackTarget{DefaultRootWindow(display), TargetKind::Root};
  } else {
    return HackTarget{makeOwnWindow(display), TargetKind::Own};
  }
  // Only ids named from outside get this far; the root and own windows have returned already.
  if (!windowExists(display, target.window)) return "there is no window " + hex(target.window);
  return target;
}

void ReleaseTarget(Display* display, const HackTarget& target) {
  if (target.own()) XDestroyWindow(display, target.window);
}

std::optional<Bitmap> CaptureDesktopFor(Display* display, const HackTarget& target, int stopFd) {
  if (target.kind == TargetKind::XScreenSaver) return CaptureFromXScreenSaver(display, target.window, stopFd);
  return CaptureWindow(display, DefaultRootWindow(display));
}

}  // namespace orvanel
