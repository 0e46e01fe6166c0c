#include "scene/input_rules.h"

#include <cstdint>
#include <cstdlib>

#include "platform/message_ids.h"

namespace orvanel {

namespace {

// The pointer position of a mouse message, window-relative: the low and the high word
// of lParam, each unsigned. The window covers the screen from its top-left corner, so
// these are screen pixels.
Point mousePosition(const Message& msg) {
  auto bits = static_cast<std::uint64_t>(msg.lParam);
  return {static_cast<int>(bits & 0xFFFF), static_cast<int>((bits >> 16) & 0xFFFF)};
}

bool movedTooFar(Point position, Point start) {
  return std::abs(position.X - start.X) > kMouseMoveTolerance ||
         std::abs(position.Y - start.Y) > kMouseMoveTolerance;
}

}  // namespace

InputAction InputActionFor(const Message& msg, Point startCursor) {
  switch (msg.message) {
    case wm::MouseMove:
      return movedTooFar(mousePosition(msg), startCursor) ? InputAction::Close : InputAction::None;
    case wm::KeyDown:
      return InputAction::TogglePause;
    case wm::Activate:
    case wm::ActivateApp:
    case wm::NcActivate:
    case wm::SysKeyDown:
    case wm::SysKeyUp:
    case wm::LButtonDown:
    case wm::RButtonDown:
    case wm::MButtonDown:
      return InputAction::Close;
    default:
      return InputAction::None;
  }
}

}  // namespace orvanel
