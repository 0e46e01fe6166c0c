// Win32Screens and Win32CoverWindows: the monitors as EnumDisplayMonitors reports them,
// and black covers as borderless topmost tool windows that never take activation (an
// activation would end the scene) and show no taskbar button.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/screens.h"

namespace orvanel {

class Win32Screens : public Screens {
 public:
  std::vector<Monitor> monitors() const override;
};

class Win32CoverWindows : public CoverWindows {
 public:
  Win32CoverWindows() = default;
  Win32CoverWindows(const Win32CoverWindows&) = delete;
  Win32CoverWindows& operator=(const Win32CoverWindows&) = delete;
  ~Win32CoverWindows() override { closeAll(); }

  void open(const Rect& bounds) override;
  void closeAll() override;
  const std::vector<HWND>& windows() const { return windows_; }

 private:
  std::vector<HWND> windows_;
};

}  // namespace orvanel
