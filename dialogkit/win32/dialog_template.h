// DialogFrameTemplate: the in-memory template from which the system's dialog manager
// makes a dialog's window: its frame and caption, and no control at all. The dialog kit
// creates the controls itself from the layout (dialogkit/dialog_layout.h), so that the
// dialog manager places nothing and the layout is the one place of every control; the
// kit also sizes the window. The dialog manager keeps what it is good at: the keyboard
// (Tab, Enter, Esc), the default button and modal loops.
#pragma once

#include <windows.h>

#include <vector>

#include "dialogkit/dialog_layout.h"

namespace orvanel {

class DialogFrameTemplate {
 public:
  explicit DialogFrameTemplate(const DialogLayout& layout);

  // For CreateDialogIndirectParam and DialogBoxIndirectParam.
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  std::vector<WORD> words_;
};

}  // namespace orvanel
