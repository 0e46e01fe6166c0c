// Owner-drawn buttons that show a picture: bitmap buttons (raised, sunken while pressed),
// toggle buttons (sunken while down) and flat buttons (a frame only while pressed).
#pragma once

#include <windows.h>

#include "dialogkit/win32/picture_lists.h"

namespace orvanel {

enum class ButtonLook { Raised, Flat };

// Draws the button of `draw` with picture `index` of `pictures` centred on it. `down`
// keeps a toggle button sunken; `greyWhenDisabled` greys the picture of a disabled
// button that has no picture of its own for that state.
void DrawPictureButton(const DRAWITEMSTRUCT& draw, const PictureList& pictures, int index, bool down = false,
                       ButtonLook look = ButtonLook::Raised, bool greyWhenDisabled = true);

}  // namespace orvanel
