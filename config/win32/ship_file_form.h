// TShipFileForm: the ship file editor, created hidden and shown modally later.
// An empty window for now: its controls and handlers join later.
#pragma once

#include "platform/win32/form_window.h"

namespace orvanel {

class TShipFileForm : public FormWindow {
 public:
  explicit TShipFileForm(Application& app);
};

}  // namespace orvanel
