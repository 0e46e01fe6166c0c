/*
 * Sorts X errors into news about one watched window and all others, through state shared by the
 * whole process, because Xlib's handler takes no context of its own.
 */
#include "platform/x11/x11_errors.h"

#include <cstdio>

namespace orvanel {

namespace {

Window watchedWindow = None;
bool watchedWindowGone = false;

int noteError(Display* display, XErrorEvent* error) {
  if (watchedWindow != None && error->resourceid == watchedWindow &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    watchedWindowGone = true;
    return 0;
  }
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "orvanel: X error: %s (request %d)\n", text, error->request_code);
  return 0;
}

}  // namespace

void WatchWindow(Window window) {
  // Watching the same window again keeps the news that it is gone; only another window starts
  // afresh.
  if (window != watchedWindow) watchedWindowGone = false;
  watchedWindow = window;
  XSetErrorHandler(noteError);
}

void StopWatching(Display* display) {
  XSync(display, False);
  watchedWindow = None;
}

bool WatchedWindowGone() { return watchedWindowGone; }

void NoteWatchedWindowGone() { watchedWindowGone = true; }

}  // namespace orvanel
