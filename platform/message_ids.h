// Windows messages as portable code reads them: the raw record and the numbers the
// input translation decides on. The names keep clear of windows.h's macros.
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
  // The window it is addressed to, as the host names windows; portable code only
  // hands it back to the host.
  std::uintptr_t window = 0;
};

namespace wm {

inline constexpr std::uint32_t ActivateApp = 0x001C;
inline constexpr std::uint32_t KeyDown = 0x0100;
inline constexpr std::uint32_t SysKeyDown = 0x0104;
inline constexpr std::uint32_t SysKeyUp = 0x0105;
inline constexpr std::uint32_t MouseMove = 0x0200;
inline constexpr std::uint32_t LButtonDown = 0x0201;
inline constexpr std::uint32_t RButtonDown = 0x0204;
inline constexpr std::uint32_t MButtonDown = 0x0207;

}  // namespace wm
}  // namespace orvanel
