// DialogLayout: what a DIALOGEX resource of ours says about places, read once so that
// the dialog layer can place every control itself.
//
// Our layouts give places in pixels at 96 DPI (not in dialog units): the dialog's size is
// its client area, and every item's x, y, cx, cy its rectangle in the client area (of
// the dialog or of the page that holds it). The dialog layer multiplies them by the
// window's DPI / 96, so a layout stands exactly as drawn at 96 DPI and scales evenly
// elsewhere. The font is the one of the FONT statement, in points.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace orvanel {

struct ControlPlace {
  int id = 0;
  RECT place{};  // left, top, right, bottom at 96 DPI
};

struct DialogLayout {
  SIZE client{};
  std::wstring fontFace;
  int fontPoints = 0;
  std::vector<ControlPlace> controls;  // in template order, which is the Tab order
};

// Reads the DIALOGEX resource `name` of the program; throws std::runtime_error when it
// is missing or not a DIALOGEX template.
DialogLayout ReadDialogLayout(const char* name);

// The template itself, for CreateDialogIndirectParam and DialogBoxIndirectParam.
const DLGTEMPLATE* FindDialogTemplate(const char* name);

}  // namespace orvanel
