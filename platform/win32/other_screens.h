// OtherScreens: what the monitors beside the main scene's show while it runs. The main
// scene's window shows them when the form covers the other screens and hides them when
// it uncovers them; the input it hears reaches them too, so that scenes of their own
// pause and end with it.
#pragma once

#include <windows.h>

#include "platform/input_event.h"

namespace orvanel {

class OtherScreens {
 public:
  virtual ~OtherScreens() = default;
  // `owner`: the main scene's window. Showing twice adds nothing.
  virtual void show(HWND owner) = 0;
  virtual void hide() = 0;
  virtual void deliver(const InputEvent& event) = 0;
};

}  // namespace orvanel
