/*
 * Paints picture buttons from two kinds of Win32 message. An owner-draw item carries its state
 * with it, while a toggle is asked for its own; both become a ButtonState, which one routine turns
 * into face, edge, picture and focus frame. Nothing is kept between calls, so each paint starts
 * from the state of that moment.
 */
#include "dialogkit/win32/picture_button.h"

namespace orvanel {

namespace {

struct ButtonState {
  bool down = false;     // a toggle that is down
  bool pressed = false;  // held down by the mouse or the space bar
  bool focused = false;
  bool disabled = false;
};

void drawButton(HDC dc, RECT rect, const ButtonState& state, const PictureList& pictures, int index,
                ButtonLook look, bool greyWhenDisabled) {
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  const bool sunken = state.down || state.pressed;
  if (look == ButtonLook::Raised || sunken) DrawEdge(dc, &rect, sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  const int shift = sunken ? 1 : 0;
  // Centres the picture, one pixel further right and down while sunken: a 16-pixel picture on a
  // 24-pixel button starts 4 pixels in, or 5 when pressed.
  const int x = rect.left + (rect.right - rect.left - pictures.size()) / 2 + shift;
  const int y = rect.top + (rect.bottom - rect.top - pictures.size()) / 2 + shift;
  pictures.draw(dc, index, x, y, state.disabled && greyWhenDisabled);
  if (state.focused) {
    // `rect` is a copy, so shrinking it leaves the caller's untouched. DrawFocusRect inverts
    // pixels, so it relies on the face having been filled afresh above.
    InflateRect(&rect, -3, -3);
    DrawFocusRect(dc, &rect);
  }
}

}  // namespace

void DrawPictureButton(const DRAWITEMSTRUCT& draw, const PictureList& pictures, int index, bool down,
                       ButtonLook look, bool greyWhenDisabled) {
  const ButtonState state{down, (draw.itemState & ODS_SELECTED) != 0, (draw.itemState & ODS_FOCUS) != 0,
                          (draw.itemState & ODS_DISABLED) != 0};
  drawButton(draw.hDC, draw.rcItem, state, pictures, index, look, greyWhenDisabled);
}

LRESULT DrawPictureToggle(const NMCUSTOMDRAW& draw, const TogglePictures& pictures) {
  // The whole look is ours: the system neither erases nor paints the button.
  if (draw.dwDrawStage != CDDS_PREERASE && draw.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
  const HWND button = draw.hdr.hwndFrom;
  const auto shown = static_cast<UINT>(SendMessageA(button, BM_GETSTATE, 0, 0));
  const ButtonState state{(shown & BST_CHECKED) != 0, (shown & BST_PUSHED) != 0, (shown & BST_FOCUS) != 0,
                          IsWindowEnabled(button) == FALSE};
  // Disabled wins over down in the choice of picture, yet a disabled toggle that is down keeps its
  // sunken edge.
  const PictureList& picture = pictures[state.disabled ? 1 : state.down ? 2 : 0];
  drawButton(draw.hdc, draw.rc, state, picture, 0, ButtonLook::Flat, false);
  return CDRF_SKIPDEFAULT;
}

}  // namespace orvanel
