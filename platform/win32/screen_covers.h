// ScreenCovers: plain black topmost windows over given areas of the desktop (the
// monitors that show no battle), for as long as a full-screen scene runs. They take no
// focus, show no pointer and are gone with uncover() or the object.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "base/geometry.h"

namespace orvanel {

class ScreenCovers {
 public:
  ScreenCovers() = default;
  ScreenCovers(const ScreenCovers&) = delete;
  ScreenCovers& operator=(const ScreenCovers&) = delete;
  ~ScreenCovers() { uncover(); }

  // Covers each area with a window owned by `owner`.
  void cover(HWND owner, std::span<const Rect> areas);
  void uncover();
  int count() const { return static_cast<int>(windows_.size()); }

 private:
  std::vector<HWND> windows_;
};

}  // namespace orvanel
