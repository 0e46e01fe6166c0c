// The scene's input: from the messages Windows delivers, through their translation into
// input events, to what the scene does with them.
#include <gtest/gtest.h>

#include <optional>

#include "platform/input_translation.h"
#include "scene/input_rules.h"
#include "scene_fixture.h"

namespace orvanel::test {
namespace {

Message mouseMoveMessage(std::int64_t lParam) { return {wm::MouseMove, 0, lParam}; }

// What a message the loop takes from the queue does to a scene started at kStartCursor.
InputAction actionForQueued(const Message& msg) {
  const std::optional<InputEvent> event = TranslateQueuedMessage(msg);
  return event ? InputActionFor(*event, kStartCursor) : InputAction::None;
}

std::int64_t position(int x, int y) { return std::int64_t{y} << 16 | x; }

TEST(SceneInput, EachQueuedMessageHasItsAction) {
  struct Case {
    const char* name;
    Message msg;
    InputAction action;
  };
  const int x = kStartCursor.X;
  const int y = kStartCursor.Y;
  const Case cases[] = {
      {"no move", mouseMoveMessage(position(x, y)), InputAction::None},
      {"5 right", mouseMoveMessage(position(x + 5, y)), InputAction::None},
      {"5 left and 5 up", mouseMoveMessage(position(x - 5, y - 5)), InputAction::None},
      {"6 right", mouseMoveMessage(position(x + 6, y)), InputAction::Close},
      {"6 left", mouseMoveMessage(position(x - 6, y)), InputAction::Close},
      {"6 down", mouseMoveMessage(position(x, y + 6)), InputAction::Close},
      {"6 up", mouseMoveMessage(position(x, y - 6)), InputAction::Close},
      // The words are unsigned: a position left of the window reads as far to the right.
      {"sign-extended position", mouseMoveMessage(-1), InputAction::Close},
      {"bits above the two words", mouseMoveMessage(std::int64_t{1} << 40 | position(x, y)), InputAction::None},
      {"key down", {wm::KeyDown, 'P', 0}, InputAction::TogglePause},
      {"key up", {0x0101, 'P', 0}, InputAction::None},
      {"system key down", {wm::SysKeyDown, 0x12, 0}, InputAction::Close},
      {"system key up", {wm::SysKeyUp, 0x79, 0}, InputAction::Close},
      {"left button", {wm::LButtonDown, 0, 0}, InputAction::Close},
      {"right button", {wm::RButtonDown, 0, 0}, InputAction::Close},
      {"middle button", {wm::MButtonDown, 0, 0}, InputAction::Close},
      {"left button up", {0x0202, 0, 0}, InputAction::None},
      {"mouse wheel", {0x020A, 0, 0}, InputAction::None},
      {"timer", {0x0113, 0, 0}, InputAction::None},
      {"paint", {0x000F, 0, 0}, InputAction::None},
      // Windows sends activation to the window procedure; one in the queue was posted
      // by someone else, and the window procedure sees it anyway.
      {"activate", {0x0006, 0, 0}, InputAction::None},
      {"deactivate app, posted", {wm::ActivateApp, 0, 0}, InputAction::None},
      {"non-client activate", {0x0086, 0, 0}, InputAction::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(actionForQueued(c.msg), c.action);
  }
}

// Only losing the front to another application counts; the application's own
// activation (at start) and activation moving between its own windows (an error box
// over the scene) do not.
TEST(InputTranslation, OnlyTheApplicationsDeactivationIsASentEvent) {
  struct Case {
    const char* name;
    Message msg;
    std::optional<InputEvent> event;
  };
  const Case cases[] = {
      {"deactivate app", {wm::ActivateApp, 0, 1234}, InputEvent{InputKind::AppDeactivated, {}}},
      {"activate app", {wm::ActivateApp, 1, 1234}, std::nullopt},
      {"window deactivated", {0x0006, 0, 0}, std::nullopt},
      {"non-client deactivated", {0x0086, 0, 0}, std::nullopt},
      {"mouse move, sent", mouseMoveMessage(position(0, 0)), std::nullopt},
      {"key down, sent", {wm::KeyDown, 'P', 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TranslateSentMessage(c.msg), c.event);
  }
}

InputEvent pointerAt(int x, int y) { return {InputKind::PointerMoved, {x, y}}; }

// Moves count from where the pointer was at the start, not from the last move.
TEST(SceneInput, SlowDriftClosesOnceItAddsUpToSixPixels) {
  Scene s(kScreenSize, Draws::Seeded);
  s.plantUsableSettings();
  s.form.FormShow();
  for (int x = kStartCursor.X + 1; x <= kStartCursor.X + 5; ++x) {
    s.host.post(pointerAt(x, kStartCursor.Y + 5));
    EXPECT_FALSE(s.host.closed());
  }
  s.host.post(pointerAt(kStartCursor.X + 6, kStartCursor.Y + 5));
  EXPECT_TRUE(s.host.closed());
  EXPECT_FALSE(s.host.cursorHidden());  // the host ran FormClose
}

TEST(SceneInput, EachKeyPressTogglesThePause) {
  Scene s(kScreenSize, Draws::Seeded);
  s.plantUsableSettings();
  s.form.FormShow();
  ASSERT_TRUE(s.timer.enabled());

  for (bool enabled : {false, true, false}) {
    s.host.post({InputKind::KeyPressed, {}});
    EXPECT_EQ(s.timer.enabled(), enabled);
  }
  EXPECT_FALSE(s.host.closed());
  EXPECT_EQ(s.timer.interval(), 50);
}

TEST(SceneInput, EveryClosingEventClosesOnce) {
  for (InputKind kind : {InputKind::ButtonPressed, InputKind::SystemKey, InputKind::AppDeactivated}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Scene s(kScreenSize, Draws::Seeded);
    s.plantUsableSettings();
    s.form.FormShow();
    s.host.post({kind, {}});
    EXPECT_EQ(s.host.closeRequests(), 1);
    EXPECT_FALSE(s.host.cursorHidden());
    EXPECT_FALSE(s.timer.enabled());
  }
}

}  // namespace
}  // namespace orvanel::test
