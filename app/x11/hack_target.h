// The window the hack draws on, chosen as xscreensaver's hacks choose it: the window
// named by -window-id (even after -root), else the one in $XSCREENSAVER_WINDOW
// (xscreensaver's own, or its settings' preview, which names it both ways), else the root
// window with -root, else a window of the hack's own, three quarters of the screen, made
// here and mapped by the host.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <variant>

#include "app/x11/hack_options.h"
#include "bitmaps/bitmap.h"

namespace orvanel {

enum class TargetKind { Own, Root, Given, XScreenSaver };

struct HackTarget {
  Window window = None;
  TargetKind kind = TargetKind::Own;
  bool own() const { return kind == TargetKind::Own; }
};

// The target, or the sentence that says why the named window cannot be used.
std::variant<HackTarget, std::string> ChooseTarget(Display* display, const HackOptions& options,
                                                   const char* xscreensaverWindow);
// Destroys the hack's own window; leaves anyone else's as it is.
void ReleaseTarget(Display* display, const HackTarget& target);

// The desktop as the user left it, for the desktop backdrop: from xscreensaver when it
// runs the hack (the screen is covered by then), else what the root window shows now
// (the hack's own window is not yet mapped). Given up when `stopFd` becomes readable.
std::optional<Bitmap> CaptureDesktopFor(Display* display, const HackTarget& target, int stopFd);

}  // namespace orvanel
