// FormHost: what a portable form asks of the window and the application that host it.
//
// The form draws into screen(), a 24-bit picture of exactly what its window shows, and
// marks what it changed with invalidate(); after each handler returns (a timer tick, a
// hooked message, FormShow) the host copies the marked rectangles to the window, each in
// one step, and repaints from the same picture whenever the window needs it. So drawing
// is flicker-free by construction and a test can read "the screen" from the picture.
#pragma once

#include <cstdint>
#include <functional>

#include "bitmaps/bitmap.h"

namespace orvanel {

// A message as the message loop takes it from the queue (numbers as Windows has them).
struct Message {
  std::uint32_t message = 0;
  std::uint64_t wParam = 0;
  std::int64_t lParam = 0;
};

// Sees every message the loop takes from the queue before it is dispatched; setting
// `handled` would keep it from being dispatched.
using MessageHook = std::function<void(const Message& msg, bool& handled)>;

class Timer {
 public:
  virtual ~Timer() = default;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;
  virtual int interval() const = 0;  // milliseconds
  virtual void setInterval(int milliseconds) = 0;
};

class FormHost {
 public:
  virtual ~FormHost() = default;

  virtual Bitmap& screen() = 0;
  virtual void invalidate(const Rect& rect) = 0;

  // The size of the whole primary screen, in pixels.
  virtual Point screenSize() const = 0;
  // The pointer position, in screen pixels.
  virtual Point cursorPos() const = 0;
  // The application-wide cursor: none while hidden, the default arrow otherwise.
  virtual void setCursorHidden(bool hidden) = 0;

  virtual void setMessageHook(MessageHook hook) = 0;
  // Gives the application's own top-level window no taskbar button.
  virtual void removeTaskbarButton() = 0;
  // Moves and sizes the form's window (in its parent's pixels for a child window, in
  // screen pixels otherwise); the screen buffer takes the new size, all black, and
  // nothing marked before stays marked.
  virtual void setBounds(const Rect& bounds) = 0;
  // Closes the form; closing the main form ends the program.
  virtual void close() = 0;
};

}  // namespace orvanel
