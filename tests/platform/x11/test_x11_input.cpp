// The translation of X events into the portable input events.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "platform/x11/x11_input.h"

namespace orvanel {
namespace {

// Hand-made X events go through TranslateX11Event, and the result is either one portable input
// event or nullopt for those the program ignores. Each event starts zeroed with only its type set,
// and the test fills in just the fields that should decide the outcome. The keysym is a separate
// argument, so no display or keyboard mapping is needed.
XEvent eventOf(int type) {
  XEvent event{};
  event.type = type;
  return event;
}

TEST(X11Input, EachEventHasItsInput) {
  XEvent moved = eventOf(MotionNotify);
  // The window position 3 differs from the root position 603, so a translation that used the wrong
  // pair would fail.
  moved.xmotion.x = 3;
  moved.xmotion.x_root = 603;
  moved.xmotion.y_root = 204;
  EXPECT_EQ(TranslateX11Event(moved, NoSymbol), (InputEvent{InputKind::PointerMoved, {603, 204}}));

  auto button = [](unsigned number) {
    XEvent event = eventOf(ButtonPress);
    event.xbutton.button = number;
    return TranslateX11Event(event, NoSymbol);
  };
  for (unsigned number : {Button1, Button2, Button3}) EXPECT_EQ(button(number), (InputEvent{InputKind::ButtonPressed, {}}));
  // X reports wheel steps as presses of buttons 4 to 7, which must not count as clicks.
  for (unsigned wheel : {4u, 5u, 6u, 7u}) EXPECT_EQ(button(wheel), std::nullopt);

  auto key = [](int type, KeySym keysym, unsigned state) {
    XEvent event = eventOf(type);
    event.xkey.state = state;
    return TranslateX11Event(event, keysym);
  };
  const InputEvent pressed{InputKind::KeyPressed, {}}, system{InputKind::SystemKey, {}};
  EXPECT_EQ(key(KeyPress, XK_p, 0), pressed);
  EXPECT_EQ(key(KeyPress, XK_space, ShiftMask), pressed);
  EXPECT_EQ(key(KeyRelease, XK_p, 0), std::nullopt);
  EXPECT_EQ(key(KeyPress, XK_Alt_L, 0), system);
  // X gives the modifier state from just before the event, so Alt's own release still carries
  // Mod1Mask while its press above has state 0.
  EXPECT_EQ(key(KeyRelease, XK_Alt_L, Mod1Mask), system);
  EXPECT_EQ(key(KeyPress, XK_F10, 0), system);
  EXPECT_EQ(key(KeyPress, XK_Tab, Mod1Mask), system);
  EXPECT_EQ(key(KeyPress, XK_F4, Mod1Mask), system);

  // Both fields matter: the same detail, NotifyNonlinear, deactivates in normal mode but is
  // ignored during a grab.
  auto focusOut = [](int mode, int detail) {
    XEvent event = eventOf(FocusOut);
    event.xfocus.mode = mode;
    event.xfocus.detail = detail;
    return TranslateX11Event(event, NoSymbol);
  };
  EXPECT_EQ(focusOut(NotifyNormal, NotifyNonlinear), (InputEvent{InputKind::AppDeactivated, {}}));
  EXPECT_EQ(focusOut(NotifyNormal, NotifyAncestor), (InputEvent{InputKind::AppDeactivated, {}}));
  EXPECT_EQ(focusOut(NotifyNormal, NotifyPointer), std::nullopt);   // focus following the pointer
  EXPECT_EQ(focusOut(NotifyNormal, NotifyInferior), std::nullopt);  // within the window
  EXPECT_EQ(focusOut(NotifyGrab, NotifyNonlinear), std::nullopt);   // a grab, not another window
  EXPECT_EQ(TranslateX11Event(eventOf(Expose), NoSymbol), std::nullopt);
}

}  // namespace
}  // namespace orvanel
