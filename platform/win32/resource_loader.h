// Win32ResourceLoader: the program's bitmap resources (RT_BITMAP), by name, decoded
// from the packed DIB that the resource holds into a 24-bit Bitmap.
#pragma once

#include <windows.h>

#include "platform/resource_loader.h"

namespace orvanel {

class Win32ResourceLoader : public ResourceLoader {
 public:
  // Resources of `module`; by default the program's own.
  explicit Win32ResourceLoader(HMODULE module = GetModuleHandleA(nullptr)) : module_(module) {}
  Bitmap LoadBitmapResource(const std::string& name) override;

 private:
  HMODULE module_;
};

}  // namespace orvanel
