// Message: a Windows message as the message loop takes it from the queue, the record
// that the application's hook and the input translation read.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace orvanel {

// A message with its parameters as Windows has them.
struct Message {
  std::uint32_t message = 0;
  std::uint64_t wParam = 0;
  std::int64_t lParam = 0;
  // Where the pointer was on the screen when the message was posted (signed: screens
  // left of or above the primary one have negative coordinates).
  Point screenPos{};
  // The window it is addressed to, as the host names windows; the translation only
  // hands it back to the host.
  std::uintptr_t window = 0;
};

}  // namespace orvanel
