#include "platform/win32/input_translation.h"

#include <windows.h>

namespace orvanel {

namespace {

// The low and the high word of lParam, each unsigned: a mouse message's position in the
// window's pixels. A full-screen window starts at the screen's top-left corner, so for
// the scene these are screen pixels.
Point mousePosition(std::int64_t lParam) {
  const auto bits = static_cast<std::uint64_t>(lParam);
  return {static_cast<int>(bits & 0xFFFF), static_cast<int>((bits >> 16) & 0xFFFF)};
}

}  // namespace

std::optional<InputEvent> TranslateQueuedMessage(const Message& msg, bool toFormWindow) {
  switch (msg.message) {
    case WM_MOUSEMOVE:
      return InputEvent{InputKind::PointerMoved, toFormWindow ? mousePosition(msg.lParam) : msg.screenPos};
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      return InputEvent{InputKind::ButtonPressed, {}};
    case WM_KEYDOWN:
      return InputEvent{InputKind::KeyPressed, {}};
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      return InputEvent{InputKind::SystemKey, {}};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> TranslateSentMessage(const Message& msg) {
  if (msg.message == WM_ACTIVATEAPP && msg.wParam == 0) return InputEvent{InputKind::AppDeactivated, {}};
  return std::nullopt;
}

}  // namespace orvanel
