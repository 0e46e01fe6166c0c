// X reports a failed request long after it was made, to one handler per process. The
// hack draws on a window that someone else may destroy at any time (xscreensaver often
// destroys it just before it sends SIGTERM), so every failure about that window is the
// news that it is gone, not a fault: the hack then ends quietly. Any other failure is
// reported on standard error, and the hack goes on.
//
// WatchWindow installs the handler and names the window; StopWatching first waits for
// the server to answer every request made so far, so that no late failure about the
// window is taken for a fault once it is no longer watched.
#pragma once

#include <X11/Xlib.h>

namespace orvanel {

void WatchWindow(Window window);
void StopWatching(Display* display);
bool WatchedWindowGone();
// What a DestroyNotify for the watched window says.
void NoteWatchedWindowGone();

}  // namespace orvanel
