// From X events to the portable input events that a form answers, for the hack's own
// window (under xscreensaver the hack gets no input: xscreensaver ends it).
//
// - A pointer move becomes a move to its position on the screen (the root window's
//   pixels, where the host's cursorPos counts too, wherever the window stands).
// - The left, middle and right buttons going down are button presses; the wheel's
//   "buttons" 4 to 7 are not.
// - Alt, Meta and F10, and any key held with Alt, are system keys, down or up; any
//   other key going down (auto-repeat included) is a key press; its release is nothing.
// - The window losing the keyboard focus to another window is the application losing
//   the front; focus moving within the window, or following the pointer where no window
//   manager gives focus, or taken by a grab, is not.
// `keysym` is the key's unshifted symbol (the host looks it up); other events ignore it.
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "platform/input_event.h"

namespace orvanel {

std::optional<InputEvent> TranslateX11Event(const XEvent& event, KeySym keysym);

}  // namespace orvanel
