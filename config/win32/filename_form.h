// TFilenameForm: the file name prompt ("FILENAME"), shown modally when a new ship is
// saved. It shows the model's FilenameEdit, writes back what the user typed however it
// closes, and closes with OK, Cancel, Esc or the close box; Help shows topic 90.
#pragma once

#include "config/filename_model.h"
#include "config/win32/win32_config_services.h"
#include "dialogkit/win32/dialog_window.h"

namespace orvanel {

class TFilenameForm : public DialogWindow, public ModalDialog {
 public:
  TFilenameForm(Application& app, FilenameModel& model);

  bool Execute(HWND owner) override;

 protected:
  void onInitDialog() override;
  bool onCommand(int id, int code, HWND control) override;

 private:
  FilenameModel& model_;
};

}  // namespace orvanel
