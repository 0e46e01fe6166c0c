// TPreviewForm: the preview's window, a black child window covering the system's
// preview window. Closing it (or the system destroying its parent) ends the program.
// The ship's animation joins later; for now the window stays black.
#pragma once

#include <windows.h>

#include "platform/win32/form_window.h"

namespace orvanel {

class TPreviewForm : public FormWindow {
 public:
  TPreviewForm(Application& app, HWND parentWnd);
};

}  // namespace orvanel
