// From Windows messages to the portable input events that a form answers.
//
// Windows delivers input in two ways, and each has its own translation:
// - TranslateQueuedMessage: what the message loop takes from the queue. Mouse moves,
//   the left, right and middle buttons, key presses and system keys become events;
//   key releases and everything else do not. Activation messages never travel
//   through the queue, so none taken from it counts. A mouse move over the form's own
//   window is read from lParam (the window starts at the screen's top-left corner);
//   one over another of the program's windows (a black cover on another monitor) is
//   read from its screen position, so a pointer resting there does not seem to jump.
// - TranslateSentMessage: what Windows sends straight to a window procedure. Only
//   WM_ACTIVATEAPP with wParam FALSE counts: the application lost the front to another
//   one. Its activation (at start, say) and the activation moving between the
//   application's own windows (an error box over the scene) are no events.
#pragma once

#include <optional>

#include "platform/input_event.h"
#include "platform/win32/message.h"

namespace orvanel {

// `toFormWindow`: the message is addressed to the form's own window.
std::optional<InputEvent> TranslateQueuedMessage(const Message& msg, bool toFormWindow);
std::optional<InputEvent> TranslateSentMessage(const Message& msg);

}  // namespace orvanel
