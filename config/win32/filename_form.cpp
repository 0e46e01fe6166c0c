/*
 * Shows the file name prompt and carries its text between the edit control and the model. The text
 * is copied back before endModal, so the model already holds it when Execute returns.
 */
#include "config/win32/filename_form.h"

#include "config/dialog_ids.h"
#include "config/dialog_layouts.h"

namespace orvanel {

TFilenameForm::TFilenameForm(Application& app, FilenameModel& model) : DialogWindow(app, kFilenameLayout), model_(model) {}

bool TFilenameForm::Execute(HWND owner) { return runModal(owner) == IDOK; }

void TFilenameForm::onInitDialog() { SetDlgItemTextA(handle(), IDC_FILENAMEEDIT, model_.FilenameEdit.c_str()); }

bool TFilenameForm::onCommand(int id, int code, HWND) {
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDOK:
    case IDCANCEL: {
      // A longer text is cut to MAX_PATH - 1 bytes plus the terminator.
      char text[MAX_PATH] = {};
      GetDlgItemTextA(handle(), IDC_FILENAMEEDIT, text, sizeof text);
      model_.FilenameEdit = text;
      endModal(id);
      return true;
    }
    case IDHELP:
      model_.HelpBtnClick();
      return true;
    default:
      return false;
  }
}

}  // namespace orvanel
