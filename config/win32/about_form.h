// TAboutForm: the About box, created hidden and shown modally later.
// An empty window for now: its controls and handlers join later.
#pragma once

#include "platform/win32/form_window.h"

namespace orvanel {

class TAboutForm : public FormWindow {
 public:
  explicit TAboutForm(Application& app);
};

}  // namespace orvanel
