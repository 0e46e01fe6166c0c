// The scene's input rules: what an input event does to a running scene.
//
// A pointer move closes it once the pointer is more than 5 pixels away on either axis
// from where it was when the scene started (so slow drifting adds up); a key press
// pauses or resumes; a mouse button, a system key and the application losing the front
// to another one close it.
#pragma once

#include "bitmaps/bitmap.h"
#include "platform/input_event.h"

namespace orvanel {

enum class InputAction { None, TogglePause, Close };

// The largest pointer movement, per axis, that leaves the scene running.
inline constexpr int kMouseMoveTolerance = 5;

InputAction InputActionFor(const InputEvent& event, Point startCursor);

}  // namespace orvanel
