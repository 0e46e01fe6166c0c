// MonitorCover: while the scene runs on the primary monitor, every other monitor is
// covered black, and the covers close with the scene.
//
// cover() opens one cover per monitor that is not the primary one (see MonitorsToCover)
// and does nothing more when called again; uncover() and the destructor close them.
#pragma once

#include <vector>

#include "platform/screens.h"

namespace orvanel {

// The monitors to cover: all but the primary one, leaving out empty rectangles and any
// that show the primary's own rectangle again (a cloned display) or repeat one already
// listed. When no monitor says it is primary, the one at (0, 0) is.
std::vector<Rect> MonitorsToCover(const std::vector<Monitor>& monitors);

class MonitorCover {
 public:
  MonitorCover(const Screens& screens, CoverWindows& windows) : screens_(screens), windows_(windows) {}
  MonitorCover(const MonitorCover&) = delete;
  MonitorCover& operator=(const MonitorCover&) = delete;
  ~MonitorCover() { uncover(); }

  void cover();
  void uncover();

 private:
  const Screens& screens_;
  CoverWindows& windows_;
  bool covered_ = false;
};

}  // namespace orvanel
