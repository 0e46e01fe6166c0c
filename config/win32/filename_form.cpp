#include "config/win32/filename_form.h"

namespace orvanel {

TFilenameForm::TFilenameForm(Application& app) : FormWindow(app, centredDialogStyle("TFilenameForm", "Enter name for ship file", 292, 77)) {}

}  // namespace orvanel
