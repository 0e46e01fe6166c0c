/*
 * Builds a plain black child window that covers its parent: previewStyle measures the parent
 * before the FormWindow base is constructed, and the class adds nothing further.
 */
#include "preview/win32/preview_form.h"

namespace orvanel {

namespace {

FormStyle previewStyle(HWND parentWnd) {
  RECT parentRect{};
  GetWindowRect(parentWnd, &parentRect);
  FormStyle style;
  style.className = "TPreviewForm";
  style.caption = "Preview";
  style.style = WS_CHILD | WS_VISIBLE;
  style.parent = parentWnd;
  // Child positions count from the parent's own corner, so the origin is 0, 0 and the screen
  // rectangle only supplies width and height.
  style.bounds = {0, 0, parentRect.right - parentRect.left, parentRect.bottom - parentRect.top};
  style.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  return style;
}

}  // namespace

TPreviewForm::TPreviewForm(Application& app, HWND parentWnd)
    : FormWindow(app, previewStyle(parentWnd)) {}

}  // namespace orvanel
