#include "config/win32/props_form.h"

namespace orvanel {

namespace {

FormStyle formStyle() {
  FormStyle style = centredDialogStyle("TPropertiesForm", "Orvanel Screen Saver Properties", 502, 295);
  // The main form of the configuration stands for the program on the taskbar.
  style.exStyle |= WS_EX_APPWINDOW;
  return style;
}

}  // namespace

TPropertiesForm::TPropertiesForm(Application& app) : FormWindow(app, formStyle()) {}

}  // namespace orvanel
