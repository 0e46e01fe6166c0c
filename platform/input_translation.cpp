#include "platform/input_translation.h"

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

std::optional<InputEvent> TranslateQueuedMessage(const Message& msg) {
  switch (msg.message) {
    case wm::MouseMove:
      return InputEvent{InputKind::PointerMoved, mousePosition(msg.lParam)};
    case wm::LButtonDown:
    case wm::RButtonDown:
    case wm::MButtonDown:
      return InputEvent{InputKind::ButtonPressed, {}};
    case wm::KeyDown:
      return InputEvent{InputKind::KeyPressed, {}};
    case wm::SysKeyDown:
    case wm::SysKeyUp:
      return InputEvent{InputKind::SystemKey, {}};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> TranslateSentMessage(const Message& msg) {
  if (msg.message == wm::ActivateApp && msg.wParam == 0) return InputEvent{InputKind::AppDeactivated, {}};
  return std::nullopt;
}

}  // namespace orvanel
