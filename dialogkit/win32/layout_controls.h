// The controls of a layout (dialogkit/dialog_layout.h) as Win32 windows: the kind of
// each becomes its window class and styles here, and its place is scaled to the
// dialog's DPI. A drop-down list's box stands exactly as high as its place, its rows are
// its item height, and it drops down to show its rows.
#pragma once

#include <windows.h>

#include "dialogkit/dialog_layout.h"

namespace orvanel {

// Creates the control's window in `parent` with the id, text and place of the layout
// (a picture button's text is its hint), and the font `font`.
HWND CreateLayoutControl(HWND parent, const ControlLayout& control, int dpi, HFONT font);

// Puts a control at its place at `dpi`, and sizes its rows: again after a DPI change,
// once its font is the one for that DPI.
void PlaceLayoutControl(HWND window, const ControlLayout& control, int dpi);

// The height of the control's list rows at `dpi` (drop-down lists), for WM_MEASUREITEM.
int LayoutItemHeight(const ControlLayout& control, int dpi);

}  // namespace orvanel
