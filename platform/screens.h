// Screens and CoverWindows: the monitors of the desktop, and plain black windows that
// cover some of them.
//
// Screens reports every monitor's rectangle in virtual-screen pixels (the primary
// monitor's top-left corner is (0, 0); others may lie at negative coordinates) and which
// one is primary. CoverWindows opens borderless, black, topmost windows without taskbar
// buttons over given rectangles, and closes all it opened.
#pragma once

#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

struct Monitor {
  Rect bounds;
  bool primary = false;
  friend bool operator==(const Monitor&, const Monitor&) = default;
};

class Screens {
 public:
  virtual ~Screens() = default;
  virtual std::vector<Monitor> monitors() const = 0;
};

class CoverWindows {
 public:
  virtual ~CoverWindows() = default;
  virtual void open(const Rect& bounds) = 0;
  virtual void closeAll() = 0;
};

}  // namespace orvanel
