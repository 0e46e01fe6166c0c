// ScreenCovers: plain black topmost windows over every monitor but the primary one,
// for as long as a full-screen scene runs there. They take no focus, show no pointer
// and are gone with uncover() or the object.
#pragma once

#include <windows.h>

#include <vector>

namespace orvanel {

class ScreenCovers {
 public:
  ScreenCovers() = default;
  ScreenCovers(const ScreenCovers&) = delete;
  ScreenCovers& operator=(const ScreenCovers&) = delete;
  ~ScreenCovers() { uncover(); }

  // Covers the other monitors with windows owned by `owner`; covering twice adds none.
  void cover(HWND owner);
  void uncover();
  int count() const { return static_cast<int>(windows_.size()); }

 private:
  std::vector<HWND> windows_;
};

}  // namespace orvanel
