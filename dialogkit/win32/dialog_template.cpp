#include "dialogkit/win32/dialog_template.h"

namespace orvanel {

namespace {

struct FrameStyle {
  DWORD style;
  DWORD exStyle;
};

FrameStyle frameStyle(DialogFrame frame) {
  constexpr DWORD kDialog = DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  switch (frame) {
    case DialogFrame::MainDialog: return {kDialog | WS_CLIPCHILDREN, WS_EX_APPWINDOW};
    case DialogFrame::ToolWindow: return {kDialog, WS_EX_TOOLWINDOW};
    case DialogFrame::Page: return {DS_CONTROL | DS_3DLOOK | WS_CHILD, 0};
    case DialogFrame::Dialog: break;
  }
  return {kDialog, 0};
}

}  // namespace

DialogFrameTemplate::DialogFrameTemplate(const DialogLayout& layout) {
  // DLGTEMPLATE: style, extended style, no items, place and size (the kit sets both), then
  // no menu, the standard class and the caption in UTF-16.
  const FrameStyle frame = frameStyle(layout.frame);
  words_ = {LOWORD(frame.style), HIWORD(frame.style), LOWORD(frame.exStyle), HIWORD(frame.exStyle), 0, 0, 0, 0, 0,
            0, 0};
  for (const char* c = layout.caption; *c != '\0'; ++c) words_.push_back(static_cast<unsigned char>(*c));
  words_.push_back(0);
}

}  // namespace orvanel
