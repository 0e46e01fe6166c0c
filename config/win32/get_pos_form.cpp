#include "config/win32/get_pos_form.h"

namespace orvanel {

namespace {

FormStyle formStyle() {
  FormStyle style = centredDialogStyle("TGetPosForm", "Select a position", 200, 150);
  style.exStyle = WS_EX_TOOLWINDOW;
  return style;
}

}  // namespace

TGetPosForm::TGetPosForm(Application& app) : FormWindow(app, formStyle()) {}

}  // namespace orvanel
