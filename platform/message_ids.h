// The Windows message numbers that portable code decides on. The Win32 host passes
// messages through with their raw numbers; these names keep clear of windows.h's macros.
#pragma once

#include <cstdint>

namespace orvanel::wm {

inline constexpr std::uint32_t Activate = 0x0006;
inline constexpr std::uint32_t ActivateApp = 0x001C;
inline constexpr std::uint32_t NcActivate = 0x0086;
inline constexpr std::uint32_t KeyDown = 0x0100;
inline constexpr std::uint32_t KeyUp = 0x0101;
inline constexpr std::uint32_t SysKeyDown = 0x0104;
inline constexpr std::uint32_t SysKeyUp = 0x0105;
inline constexpr std::uint32_t MouseMove = 0x0200;
inline constexpr std::uint32_t LButtonDown = 0x0201;
inline constexpr std::uint32_t RButtonDown = 0x0204;
inline constexpr std::uint32_t MButtonDown = 0x0207;

}  // namespace orvanel::wm
