/*
 * Shows the About box modally, draws its two pictures and turns clicks into closing it. Clicks
 * come by two routes, as STN_CLICKED from a control or as WM_LBUTTONDOWN on the dialog itself, and
 * both can end in FormClick.
 */
#include "config/win32/about_form.h"

#include "config/dialog_ids.h"
#include "config/dialog_layouts.h"
#include "dialogkit/win32/picture_lists.h"

namespace orvanel {

TAboutForm::TAboutForm(Application& app) : DialogWindow(app, kAboutLayout) {}

bool TAboutForm::Execute(HWND owner) {
  runModal(owner);
  return true;
}

void TAboutForm::FormClick() { endModal(IDOK); }

bool TAboutForm::onCommand(int id, int code, HWND) {
  if (id == IDCANCEL) {
    endModal(IDCANCEL);
    return true;
  }
  if (code != STN_CLICKED) return false;
  // A click on the notice still counts as handled, though it closes nothing.
  if (id != IDC_NOTICELBL) FormClick();
  return true;
}

bool TAboutForm::onDrawItem(const DRAWITEMSTRUCT& draw) {
  // Filled first, so the button face shows wherever the picture does not cover.
  FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (draw.CtlID == IDC_LOGOIMG) {
    PictureList("ABOUT_EMBLEM", 32, dpi()).draw(draw.hDC, 0, draw.rcItem.left, draw.rcItem.top);
  } else if (draw.CtlID == IDC_BANNERIMG) {
    DrawResourcePicture(draw.hDC, "ABOUT_BANNER", draw.rcItem.left, draw.rcItem.top, dpi());
  } else {
    return false;
  }
  return true;
}

bool TAboutForm::onMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
  if (message != WM_LBUTTONDOWN) return false;
  FormClick();
  return true;
}

}  // namespace orvanel
