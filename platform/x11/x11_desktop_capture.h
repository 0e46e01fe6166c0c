// The desktop picture for the desktop backdrop, taken by the host before the scene
// covers the desktop, where that is possible:
// - CaptureWindow reads what a window (the root window: the desktop) shows now; the
//   hack's own window takes it before it is mapped.
// - CaptureFromXScreenSaver asks xscreensaver's helper xscreensaver-getimage for the
//   desktop (xscreensaver took it before it blanked the screen, and gives an image of
//   the user's choice where its settings forbid grabbing the desktop), into a pixmap of
//   the window's size. Nothing when the helper is missing, fails or takes too long, or
//   when `stopFd` becomes readable meanwhile (the hack is asked to stop).
// CapturedDesktop hands the picture to the scene.
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "bitmaps/bitmap.h"
#include "platform/desktop_capture.h"

namespace orvanel {

std::optional<Bitmap> CaptureWindow(Display* display, Window window);
std::optional<Bitmap> CaptureFromXScreenSaver(Display* display, Window window, int stopFd);

class CapturedDesktop : public DesktopCapture {
 public:
  void take(std::optional<Bitmap> picture) { picture_ = std::move(picture); }
  bool CopyDesktop(Bitmap& dest) override;

 private:
  std::optional<Bitmap> picture_;
};

}  // namespace orvanel
