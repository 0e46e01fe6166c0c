// TGetPosForm: the position picker, a tool window created hidden; its size follows the picture it shows.
// An empty window for now: its controls and handlers join later.
#pragma once

#include "platform/win32/form_window.h"

namespace orvanel {

class TGetPosForm : public FormWindow {
 public:
  explicit TGetPosForm(Application& app);
};

}  // namespace orvanel
