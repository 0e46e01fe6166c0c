/*
 * Keeps no state: each event is judged alone, with two helpers deciding which keys count as system
 * keys and which focus losses are real, and nullopt standing for whatever the form should not
 * hear.
 */
#include "platform/x11/x11_input.h"

#include <X11/keysym.h>

namespace orvanel {

namespace {

bool isSystemKey(const XKeyEvent& key, KeySym keysym) {
  switch (keysym) {
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
    case XK_F10:
      return true;
    default:
      // `state` holds the modifiers as they were just before this event, so the press of Alt
      // itself arrives without Mod1Mask and needs the cases above; F4 pressed while Alt is down is
      // caught here.
      return (key.state & Mod1Mask) != 0;
  }
}

bool losesFocusToAnotherWindow(const XFocusChangeEvent& focus) {
  if (focus.mode != NotifyNormal) return false;
  return focus.detail == NotifyAncestor || focus.detail == NotifyVirtual || focus.detail == NotifyNonlinear ||
         focus.detail == NotifyNonlinearVirtual;
}

}  // namespace

std::optional<InputEvent> TranslateX11Event(const XEvent& event, KeySym keysym) {
  switch (event.type) {
    case MotionNotify:
      return InputEvent{InputKind::PointerMoved, {event.xmotion.x_root, event.xmotion.y_root}};
    case ButtonPress:
      if (event.xbutton.button < Button1 || event.xbutton.button > Button3) return std::nullopt;
      return InputEvent{InputKind::ButtonPressed, {}};
    case KeyPress:
      return InputEvent{isSystemKey(event.xkey, keysym) ? InputKind::SystemKey : InputKind::KeyPressed, {}};
    case KeyRelease:
      if (!isSystemKey(event.xkey, keysym)) return std::nullopt;
      return InputEvent{InputKind::SystemKey, {}};
    case FocusOut:
      if (!losesFocusToAnotherWindow(event.xfocus)) return std::nullopt;
      return InputEvent{InputKind::AppDeactivated, {}};
    default:
      return std::nullopt;
  }
}

}  // namespace orvanel
