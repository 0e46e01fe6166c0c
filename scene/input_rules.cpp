/*
 * Turns one input event into an action without keeping any state; TMainForm::AppMessage carries
 * the action out.
 */
#include "scene/input_rules.h"

#include <cstdlib>

namespace orvanel {

namespace {

bool movedTooFar(Point position, Point start) {
  // Exactly the tolerance still passes: from X = 100, 105 is near enough and 106 is not.
  return std::abs(position.X - start.X) > kMouseMoveTolerance ||
         std::abs(position.Y - start.Y) > kMouseMoveTolerance;
}

}  // namespace

InputAction InputActionFor(const InputEvent& event, Point startCursor) {
  switch (event.kind) {
    case InputKind::PointerMoved:
      return movedTooFar(event.position, startCursor) ? InputAction::Close : InputAction::None;
    case InputKind::KeyPressed:
      return InputAction::TogglePause;
    case InputKind::ButtonPressed:
    case InputKind::SystemKey:
    case InputKind::AppDeactivated:
      return InputAction::Close;
  }
  // Reached only by a kind without a case above, which then changes nothing.
  return InputAction::None;
}

}  // namespace orvanel
