// FormHost: what a portable form asks of the window and the application that host it.
//
// The form draws into screen(), a 24-bit picture of exactly what its window shows, and
// marks what it changed with invalidate(); a form that moved its whole picture in place
// says so with screenScrolled(). After each handler returns (a timer tick, an input
// event, FormShow) the host has the window scroll its own pixels likewise, then copies
// the marked rectangles to it, each in one step (platform/window_update.h keeps that
// bookkeeping for every host), and repaints from the same picture whenever the window
// needs it. So drawing is flicker-free by construction and a test can read "the screen"
// from the picture.
#pragma once

#include "bitmaps/bitmap.h"
#include "platform/input_event.h"

namespace orvanel {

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
  // The form moved its whole screen picture in place by `by`. What this handler marked
  // before moves with it, and what the move uncovered counts as marked: the form marks
  // only what it drew after moving.
  virtual void screenScrolled(Point by) = 0;

  // The size of the whole primary screen, in pixels.
  virtual Point screenSize() const = 0;
  // The pointer position, in screen pixels.
  virtual Point cursorPos() const = 0;
  // The application-wide cursor: none while hidden, the default arrow otherwise.
  virtual void setCursorHidden(bool hidden) = 0;

  // Hands every input event of the application to `hook` (none: stops handing them).
  virtual void setInputHook(InputHook hook) = 0;
  // Covers every monitor but the primary one black (true), or uncovers them (false).
  // A host with one screen has nothing to cover.
  virtual void coverOtherScreens(bool covered) = 0;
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
