// TFilenameForm: the file name prompt, created hidden and shown modally later.
// An empty window for now: its controls and handlers join later.
#pragma once

#include "platform/win32/form_window.h"

namespace orvanel {

class TFilenameForm : public FormWindow {
 public:
  explicit TFilenameForm(Application& app);
};

}  // namespace orvanel
