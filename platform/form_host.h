// FormHost: what a portable form asks of the window and the application that host it.
//
// The form draws into screen(), a 24-bit picture of exactly what its window shows, and
// marks what it changed with invalidate(); a form that moved its whole picture in place
// says so with screenScrolled(), and one that has a picture of its own for the whole
// screen (a backdrop) hands it over with showPicture() rather than copying it. The form
// says what it drew; the host decides how to show it: after each handler returns (a
// timer tick, an input event, FormShow) it has the window scroll its own pixels likewise,
// then copies the marked rectangles to it, each in one step (platform/logical_screen.h
// keeps that bookkeeping for every host), and repaints from the same picture whenever the
// window needs it. So drawing is flicker-free by construction and a test can read "the
// screen" from the picture. On a large screen the form may draw on a logical screen a
// whole factor smaller than the window (setSceneSize), which the host shows that factor
// larger; pointer positions stay in the display's own pixels.
#pragma once

#include "bitmaps/bitmap.h"
#include "platform/input_event.h"
#include "settings/settings_table.h"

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
  // The whole screen now shows `picture`, the form's own, of the screen's size. Until the
  // form next asks for screen() (which then starts as a copy of it), the picture stays
  // alive, changes only as the form marks and scrolls it, and the window is shown from
  // it. `screenHoldsIt`: the screen already holds these very pixels, so nothing needs
  // showing; otherwise all of it is shown, unless the screen shows this picture already.
  virtual void showPicture(const Bitmap& picture, bool screenHoldsIt) = 0;
  // The battle's size on the window: the host chooses the factor k that `size` gives
  // on its screen (platform/scene_scale.h), and screen() and screenSize() become those
  // of the logical screen, the window's size divided by k: black, nothing marked. A form
  // that never asks draws every pixel as it is.
  virtual void setSceneSize(SceneSize size) = 0;
  // The factor k that setSceneSize chose: a logical pixel is k x k of the display's. The
  // form needs it only for a picture of the display itself (the desktop).
  virtual int sceneScale() const = 0;

  // The size of the screen the form draws on: the whole primary screen, in its pixels
  // divided by the scene's factor.
  virtual Point screenSize() const = 0;
  // The pointer position, in the display's own pixels, whatever the scene's factor.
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
  // screen pixels otherwise); the screen buffer takes the new size (divided by the
  // scene's factor), all black, and nothing marked before stays marked.
  virtual void setBounds(const Rect& bounds) = 0;
  // Closes the form; closing the main form ends the program.
  virtual void close() = 0;
};

}  // namespace orvanel
