// InputEvent: what the user did (or the system did for them) that a running form may
// answer, as its host saw it happen.
//
// Only what a real window gets is here: the Win32 host makes these events from the
// input the message loop takes from the queue and from the application's deactivation,
// which Windows sends to the window procedure; the X11 host from the X events of the
// hack's own window; the headless host hands a test's events to the form unchanged. Key
// releases, other mouse buttons and the like never become events: no form answers them.
#pragma once

#include <cstdint>
#include <functional>

#include "bitmaps/bitmap.h"

namespace orvanel {

enum class InputKind : std::uint8_t {
  PointerMoved,    // the pointer moved to `position`, in window pixels
  ButtonPressed,   // the left, right or middle mouse button went down
  KeyPressed,      // an ordinary key went down, auto-repeat included
  SystemKey,       // a system key went down or up: Alt, F10, or a key held with Alt
  AppDeactivated,  // a window of another application came to the front
};

struct InputEvent {
  InputKind kind = InputKind::PointerMoved;
  Point position;  // PointerMoved only

  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Sees every input event of the application, one at a time, on the form's thread.
using InputHook = std::function<void(const InputEvent& event)>;

}  // namespace orvanel
