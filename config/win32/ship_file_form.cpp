#include "config/win32/ship_file_form.h"

namespace orvanel {

TShipFileForm::TShipFileForm(Application& app) : FormWindow(app, centredDialogStyle("TShipFileForm", "Edit Ship File", 436, 279)) {}

}  // namespace orvanel
