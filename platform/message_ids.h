// Windows messages as portable code reads them: the raw record and the numbers the
// input translation decides on. The names keep clear of windows.h's macros.
#pragma once

#include <cstdint>

namespace orvanel {

// A message with its parameters as Windows has them.
struct Message {
  std::uint32_t message = 0;
  std::uint64_t wParam = 0;
  std::int64_t lParam = 0;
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
