// ResourceLoader: the program's own pictures, by resource name.
#pragma once

#include <string>

#include "bitmaps/bitmap.h"

namespace orvanel {

class ResourceLoader {
 public:
  virtual ~ResourceLoader() = default;
  // A 24-bit copy of the named bitmap resource; raises std::runtime_error when missing.
  virtual Bitmap LoadBitmapResource(const std::string& name) = 0;
};

}  // namespace orvanel
