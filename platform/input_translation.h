// From Windows messages to input events, decided in portable code so that every build
// tests it; the Win32 host only hands the messages over.
//
// Windows delivers input in two ways, and each has its own translation:
// - TranslateQueuedMessage: what the message loop takes from the queue. Mouse moves,
//   the left, right and middle buttons, key presses and system keys become events;
//   key releases and everything else do not. Activation messages never travel
//   through the queue, so none taken from it counts.
// - TranslateSentMessage: what Windows sends straight to a window procedure. Only
//   WM_ACTIVATEAPP with wParam FALSE counts: the application lost the front to another
//   one. Its activation (at start, say) and the activation moving between the
//   application's own windows (an error box over the scene) are no events.
#pragma once

#include <optional>

#include "platform/input_event.h"
#include "platform/message_ids.h"

namespace orvanel {

std::optional<InputEvent> TranslateQueuedMessage(const Message& msg);
std::optional<InputEvent> TranslateSentMessage(const Message& msg);

}  // namespace orvanel
