#include "config/win32/about_form.h"

namespace orvanel {

TAboutForm::TAboutForm(Application& app) : FormWindow(app, centredDialogStyle("TAboutForm", "About", 357, 218)) {}

}  // namespace orvanel
