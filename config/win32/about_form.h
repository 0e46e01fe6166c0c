// TAboutForm: the About box ("ABOUT"), shown modally. A click anywhere on it closes it
// (FormClick), but a click on the notice along its bottom edge does nothing; Esc and the
// close box close it too.
#pragma once

#include "config/win32/win32_config_services.h"
#include "dialogkit/win32/dialog_window.h"

namespace orvanel {

class TAboutForm : public DialogWindow, public ModalDialog {
 public:
  explicit TAboutForm(Application& app);

  bool Execute(HWND owner) override;

 protected:
  bool onCommand(int id, int code, HWND control) override;
  bool onDrawItem(const DRAWITEMSTRUCT& draw) override;
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void FormClick();
};

}  // namespace orvanel
