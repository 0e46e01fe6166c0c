// The scene's input rules: what a message taken from the queue does to a running scene.
//
// A mouse move closes it once the pointer is more than 5 pixels away on either axis
// from where it was when the scene started (so slow drifting adds up); a key press
// pauses or resumes; the mouse buttons, system keys and activation messages close;
// everything else, key releases included, does nothing.
#pragma once

#include "bitmaps/bitmap.h"
#include "platform/form_host.h"

namespace orvanel {

enum class InputAction { None, TogglePause, Close };

// The largest pointer movement, per axis, that leaves the scene running.
inline constexpr int kMouseMoveTolerance = 5;

InputAction InputActionFor(const Message& msg, Point startCursor);

}  // namespace orvanel
