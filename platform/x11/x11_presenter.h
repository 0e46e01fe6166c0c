// X11Presenter: copies rectangles of a 24-bit screen picture to a window.
//
// It keeps one image of the window's size in the server's pixel layout: in memory
// shared with the X server (MIT-SHM) where the server offers it and can attach it,
// otherwise in our own memory sent with each request (XPutImage). A present first has
// the server move the window's own pixels (XCopyArea of the window onto itself), then
// converts each rectangle into the image and puts it at the same place in the window.
// What the server could not move (a part of the window that was covered) comes back as
// GraphicsExpose events, queued by the time present() returns, for the caller to
// repaint. present() returns once the server has read the shared image, so the next
// conversion cannot tear a frame.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <vector>

#include "bitmaps/bitmap.h"
#include "bitmaps/pixel_layout.h"
#include "platform/window_update.h"

namespace orvanel {

class X11Presenter {
 public:
  // Throws std::runtime_error, with a sentence that names the visual, when it is not a
  // TrueColor one of a layout that bitmaps/pixel_layout.h writes.
  X11Presenter(Display* display, Window window, Visual* visual, int depth);
  ~X11Presenter();
  X11Presenter(const X11Presenter&) = delete;
  X11Presenter& operator=(const X11Presenter&) = delete;

  // Makes the image `size` large (the window's size), when it is not yet.
  void resize(Point size);
  // Carries out `steps` (their copies within both the picture and the image) from `screen`.
  void present(const Bitmap& screen, const WindowUpdate::Steps& steps);

  bool sharedMemory() const { return shared_; }

 private:
  void createImage(Point size);
  void destroyImage();

  Display* display_;
  Window window_;
  Visual* visual_;
  int depth_;
  GC gc_;
  PixelLayout layout_;
  bool shmAvailable_;
  bool shared_ = false;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  Point size_{};
};

}  // namespace orvanel
