#include "dialogkit/win32/picture_button.h"

namespace orvanel {

void DrawPictureButton(const DRAWITEMSTRUCT& draw, const PictureList& pictures, int index, bool down,
                       ButtonLook look, bool greyWhenDisabled) {
  RECT rect = draw.rcItem;
  const HDC dc = draw.hDC;
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  const bool sunken = down || (draw.itemState & ODS_SELECTED) != 0;
  if (look == ButtonLook::Raised || sunken) DrawEdge(dc, &rect, sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  const int shift = sunken ? 1 : 0;
  const int x = rect.left + (rect.right - rect.left - pictures.size()) / 2 + shift;
  const int y = rect.top + (rect.bottom - rect.top - pictures.size()) / 2 + shift;
  const bool disabled = (draw.itemState & ODS_DISABLED) != 0;
  pictures.draw(dc, index, x, y, disabled && greyWhenDisabled);
  if ((draw.itemState & ODS_FOCUS) != 0) {
    InflateRect(&rect, -3, -3);
    DrawFocusRect(dc, &rect);
  }
}

}  // namespace orvanel
