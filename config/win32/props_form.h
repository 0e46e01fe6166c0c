// TPropertiesForm: the properties dialog, the main form of the configuration; closing it ends the program.
// An empty window for now: its controls and handlers join later.
#pragma once

#include "platform/win32/form_window.h"

namespace orvanel {

class TPropertiesForm : public FormWindow {
 public:
  explicit TPropertiesForm(Application& app);
};

}  // namespace orvanel
