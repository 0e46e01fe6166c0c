#include "platform/x11/x11_presenter.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace orvanel {

namespace {

// Set while attaching a shared segment: a server that cannot reach our memory (over
// the network, say) answers with an error rather than failing the whole program.
bool attachFailed = false;

int noteAttachError(Display*, XErrorEvent*) {
  attachFailed = true;
  return 0;
}

PixelLayout layoutOf(Display* display, Visual* visual, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  PixelLayout layout;
  layout.bitsPerPixel = 0;
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == depth) layout.bitsPerPixel = formats[i].bits_per_pixel;
  XFree(formats);
  layout.redMask = static_cast<std::uint32_t>(visual->red_mask);
  layout.greenMask = static_cast<std::uint32_t>(visual->green_mask);
  layout.blueMask = static_cast<std::uint32_t>(visual->blue_mask);
  return layout;
}

std::string visualName(const Visual& visual, int depth) {
  constexpr const char* kClasses[] = {"StaticGray", "GrayScale", "StaticColor", "PseudoColor", "TrueColor",
                                      "DirectColor"};
  const bool known = visual.c_class >= StaticGray && visual.c_class <= DirectColor;
  std::string name = std::string(known ? kClasses[visual.c_class] : "unknown") + " visual of depth " +
                     std::to_string(depth);
  if (visual.c_class == TrueColor) {
    char masks[64];
    std::snprintf(masks, sizeof masks, " (masks 0x%lx, 0x%lx, 0x%lx)", visual.red_mask, visual.green_mask,
                  visual.blue_mask);
    name += masks;
  }
  return name;
}

}  // namespace

X11Presenter::X11Presenter(Display* display, Window window, Visual* visual, int depth)
    : display_(display),
      window_(window),
      visual_(visual),
      depth_(depth),
      gc_(XCreateGC(display, window, 0, nullptr)),
      layout_(layoutOf(display, visual, depth)),
      shmAvailable_(XShmQueryExtension(display) == True) {
  if (visual->c_class != TrueColor || !layout_.supported()) {
    XFreeGC(display_, gc_);
    throw std::runtime_error("cannot draw on a " + visualName(*visual, depth) +
                             (visual->c_class == TrueColor ? ": its pixels are of a layout the hack does not write"
                                                           : ": the hack draws on TrueColor visuals only"));
  }
}

X11Presenter::~X11Presenter() {
  destroyImage();
  XFreeGC(display_, gc_);
}

void X11Presenter::resize(Point size) {
  if (size == size_ && image_ != nullptr) return;
  destroyImage();
  createImage(size);
}

void X11Presenter::createImage(Point size) {
  size_ = size;
  const auto width = static_cast<unsigned>(std::max(size.X, 1));
  const auto height = static_cast<unsigned>(std::max(size.Y, 1));
  if (shmAvailable_) {
    image_ = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr, &segment_, width,
                             height);
    if (image_ != nullptr) {
      segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height, IPC_CREAT | 0600);
      segment_.shmaddr = segment_.shmid < 0 ? reinterpret_cast<char*>(-1)
                                            : static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
      if (segment_.shmaddr != reinterpret_cast<char*>(-1)) {
        image_->data = segment_.shmaddr;
        segment_.readOnly = False;
        XSync(display_, False);
        attachFailed = false;
        const auto previous = XSetErrorHandler(noteAttachError);
        XShmAttach(display_, &segment_);
        XSync(display_, False);
        XSetErrorHandler(previous);
        // Marked for removal now: it goes when both sides have let go, even if we crash.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        if (!attachFailed) {
          shared_ = true;
          return;
        }
        shmdt(segment_.shmaddr);
      } else if (segment_.shmid >= 0) {
        shmctl(segment_.shmid, IPC_RMID, nullptr);
      }
      image_->data = nullptr;
      XDestroyImage(image_);
      image_ = nullptr;
    }
    shmAvailable_ = false;  // it failed once; it would fail again
  }
  image_ = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0, nullptr, width, height, 32, 0);
  if (image_ == nullptr) throw std::runtime_error("cannot make an image of the window's size");
  image_->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image_->bytes_per_line) * height));
  if (image_->data == nullptr) {
    XDestroyImage(image_);
    image_ = nullptr;
    throw std::bad_alloc();
  }
  // Our pixels are in this machine's byte order; Xlib swaps them for a server of the other.
  image_->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
}

void X11Presenter::destroyImage() {
  if (image_ == nullptr) return;
  if (shared_) {
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    image_->data = nullptr;
    shared_ = false;
  }
  XDestroyImage(image_);  // frees our own data too
  image_ = nullptr;
}

void X11Presenter::present(const Bitmap& screen, const WindowUpdate::Steps& steps) {
  const bool scrolls = steps.by != Point{} && !steps.moved.empty();
  if (image_ == nullptr || (steps.copies.empty() && !scrolls)) return;
  if (scrolls) {
    // The GC asks for graphics exposures (its default): the server reports what it
    // could not copy.
    XCopyArea(display_, window_, window_, gc_, steps.moved.Left, steps.moved.Top,
              static_cast<unsigned>(steps.moved.width()), static_cast<unsigned>(steps.moved.height()),
              steps.moved.Left + steps.by.X, steps.moved.Top + steps.by.Y);
  }
  const Rect limit = IntersectRect(BoundsOf(screen), {0, 0, size_.X, size_.Y});
  auto* pixels = reinterpret_cast<std::uint8_t*>(image_->data);
  for (const Rect& wanted : steps.copies) {
    const Rect rect = IntersectRect(wanted, limit);
    if (rect.empty()) continue;
    WriteImageRows(screen, rect, layout_, pixels, image_->bytes_per_line);
    const auto width = static_cast<unsigned>(rect.width());
    const auto height = static_cast<unsigned>(rect.height());
    if (shared_)
      XShmPutImage(display_, window_, gc_, image_, rect.Left, rect.Top, rect.Left, rect.Top, width, height, False);
    else
      XPutImage(display_, window_, gc_, image_, rect.Left, rect.Top, rect.Left, rect.Top, width, height);
  }
  // The server reads a shared image when it gets to the request: wait for it, so that
  // the next frame's conversion never overwrites what is still being shown. After a
  // scroll, wait too: its exposures must be handled before the next scroll moves the
  // pixels they name.
  if (shared_ || scrolls)
    XSync(display_, False);
  else
    XFlush(display_);
}

}  // namespace orvanel
