/*
 * Gets a picture of the desktop either straight from a window or from a pixmap that a helper
 * program has drawn on. Both ways end in pictureOf(), which turns the server's image into a Bitmap
 * or gives nothing when it cannot read the format. The helper runs as a child process that is
 * watched against a time limit and a stop descriptor, and it is reaped before its pixmap is freed.
 */
#include "platform/x11/x11_desktop_capture.h"

#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include "bitmaps/drawing.h"
#include "bitmaps/pixel_layout.h"

// POSIX leaves this declaration to the program. The helper inherits the environment and with it
// DISPLAY, which names the server to connect to.
extern char** environ;

namespace orvanel {

namespace {

// xscreensaver keeps its helpers in its hacks' folder, which it puts on its hacks' PATH.
constexpr const char* kHelperFolder = "/usr/libexec/xscreensaver";
constexpr auto kHelperTimeLimit = std::chrono::seconds(10);
constexpr int kHelperPollMilliseconds = 20;

std::optional<Bitmap> pictureOf(Display* display, Drawable drawable, Visual* visual, int depth, Point size) {
  // XGetImage answers an empty area with an error, and only TrueColor pixels give their colour
  // through the masks alone, without a colormap.
  if (size.X <= 0 || size.Y <= 0 || visual->c_class != TrueColor) return std::nullopt;
  XImage* image = XGetImage(display, drawable, 0, 0, static_cast<unsigned>(size.X), static_cast<unsigned>(size.Y),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  PixelLayout layout{image->bits_per_pixel, static_cast<std::uint32_t>(visual->red_mask),
                     static_cast<std::uint32_t>(visual->green_mask), static_cast<std::uint32_t>(visual->blue_mask)};
  // The image may come in the server's byte order, which can differ from this machine's; such an
  // image is turned down rather than read with its colours mixed up.
  const bool ours = image->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
  std::optional<Bitmap> picture;
  if (layout.supported() && ours && depth == image->depth) {
    picture.emplace(size.X, size.Y);
    ReadImageRows(reinterpret_cast<const std::uint8_t*>(image->data), image->bytes_per_line, layout, *picture);
  }
  // Frees the pixel data along with the image, so the rows must have been read into the Bitmap by
  // now.
  XDestroyImage(image);
  return picture;
}

// Runs the helper and waits for it, for a while: the scene cannot start before.
bool runHelper(const std::string& window, const std::string& pixmap, int stopFd) {
  const std::string path = std::string(kHelperFolder) + "/xscreensaver-getimage";
  if (access(path.c_str(), X_OK) != 0) return false;
  char* const arguments[] = {const_cast<char*>(path.c_str()), const_cast<char*>(window.c_str()),
                             const_cast<char*>(pixmap.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + kHelperTimeLimit;
  int status = 0;
  pid_t ended = 0;
  // WNOHANG gives 0 while the helper still runs; a wait broken by a signal is tried again.
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 || (ended < 0 && errno == EINTR)) {
    pollfd stop{stopFd, POLLIN, 0};
    // This poll is also the pause between two looks at the helper: it sleeps up to 20 milliseconds
    // but wakes at once when stopFd has something to say. A poll broken by a signal returns -1 and
    // does not count as stopping.
    const bool stopping = poll(&stop, 1, kHelperPollMilliseconds) > 0;
    if (stopping || std::chrono::steady_clock::now() > deadline) {
      // A killed child must still be waited for, or it would stay behind as a zombie. SIGKILL
      // cannot be caught, so this wait is short.
      kill(child, SIGKILL);
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
      return false;
    }
  }
  // An exit code counts only after a normal exit; a helper ended by a signal has failed.
  return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<Bitmap> CaptureWindow(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return std::nullopt;
  return pictureOf(display, window, attributes.visual, attributes.depth, {attributes.width, attributes.height});
}

std::optional<Bitmap> CaptureFromXScreenSaver(Display* display, Window window, int stopFd) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return std::nullopt;
  // X allows no pixmap with a side of 0, hence at least 1 by 1.
  const Pixmap pixmap = XCreatePixmap(display, window, static_cast<unsigned>(std::max(attributes.width, 1)),
                                      static_cast<unsigned>(std::max(attributes.height, 1)),
                                      static_cast<unsigned>(attributes.depth));
  XSync(display, False);  // the helper draws on it over its own connection
  std::optional<Bitmap> picture;
  if (runHelper(std::to_string(window), std::to_string(pixmap), stopFd))
    picture = pictureOf(display, pixmap, attributes.visual, attributes.depth, {attributes.width, attributes.height});
  // Freed whether or not the helper succeeded, since the picture is a copy of its own.
  XFreePixmap(display, pixmap);
  return picture;
}

bool CapturedDesktop::CopyDesktop(Bitmap& dest) {
  // Without a picture dest is left as it is, and the caller learns of it from the result.
  if (!picture_) return false;
  CopyRect(*picture_, BoundsOf(*picture_), dest, 0, 0);
  return true;
}

}  // namespace orvanel
