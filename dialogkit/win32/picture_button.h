// Buttons that show a picture. Bitmap buttons (raised, sunken while pressed) and flat
// buttons (a frame only while pressed) are owner-drawn push buttons. Toggle buttons
// (sunken while down) are push-like check boxes (BS_AUTOCHECKBOX | BS_PUSHLIKE) drawn
// through custom draw: the button keeps its own down state, its check, which test
// robots read with BM_GETCHECK and accessibility tools through the system's button.
//
// A picture button shows no caption, so its text is its name for accessibility tools:
// the dialog kit creates a picture button with its hint as its text (layout_controls.h).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <array>

#include "dialogkit/win32/picture_lists.h"

namespace orvanel {

enum class ButtonLook { Raised, Flat };

// Draws the button of `draw` with picture `index` of `pictures` centred on it. `down`
// keeps a toggle button sunken; `greyWhenDisabled` greys the picture of a disabled
// button that has no picture of its own for that state.
void DrawPictureButton(const DRAWITEMSTRUCT& draw, const PictureList& pictures, int index, bool down = false,
                       ButtonLook look = ButtonLook::Raised, bool greyWhenDisabled = true);

// A toggle button's pictures: up, disabled, down.
using TogglePictures = std::array<PictureList, 3>;

// Answers a toggle button's NM_CUSTOMDRAW: draws it flat, sunken while down, with the
// picture of its state. The result is what the notification returns.
LRESULT DrawPictureToggle(const NMCUSTOMDRAW& draw, const TogglePictures& pictures);

}  // namespace orvanel
