// The input rules, as a pure decision and as the installed hook acts on them.
#include <gtest/gtest.h>

#include "scene/input_rules.h"
#include "scene_fixture.h"

namespace orvanel::test {
namespace {

TEST(InputRules, EachMessageHasItsAction) {
  struct Case {
    const char* name;
    Message msg;
    InputAction action;
  };
  const Point start = kStartCursor;
  const Case cases[] = {
      {"no move", mouseMove(start.X, start.Y), InputAction::None},
      {"5 right", mouseMove(start.X + 5, start.Y), InputAction::None},
      {"5 left and 5 up", mouseMove(start.X - 5, start.Y - 5), InputAction::None},
      {"6 right", mouseMove(start.X + 6, start.Y), InputAction::Close},
      {"6 left", mouseMove(start.X - 6, start.Y), InputAction::Close},
      {"6 down", mouseMove(start.X, start.Y + 6), InputAction::Close},
      {"6 up", mouseMove(start.X, start.Y - 6), InputAction::Close},
      // Words are unsigned: a position left of the window reads as far to the right.
      {"sign-extended position", {wm::MouseMove, 0, -1}, InputAction::Close},
      {"bits above the two words", {wm::MouseMove, 0, (std::int64_t{1} << 40) | (200 << 16) | 300}, InputAction::None},
      {"key down", {wm::KeyDown, 'P', 0}, InputAction::TogglePause},
      {"key up", {wm::KeyUp, 'P', 0}, InputAction::None},
      {"activate", {wm::Activate, 0, 0}, InputAction::Close},
      {"activate app", {wm::ActivateApp, 0, 0}, InputAction::Close},
      {"non-client activate", {wm::NcActivate, 0, 0}, InputAction::Close},
      {"system key down", {wm::SysKeyDown, 0x12, 0}, InputAction::Close},
      {"system key up", {wm::SysKeyUp, 0x79, 0}, InputAction::Close},
      {"left button", {wm::LButtonDown, 0, 0}, InputAction::Close},
      {"right button", {wm::RButtonDown, 0, 0}, InputAction::Close},
      {"middle button", {wm::MButtonDown, 0, 0}, InputAction::Close},
      {"left button up", {0x0202, 0, 0}, InputAction::None},
      {"mouse wheel", {0x020A, 0, 0}, InputAction::None},
      {"timer", {0x0113, 0, 0}, InputAction::None},
      {"paint", {0x000F, 0, 0}, InputAction::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InputActionFor(c.msg, start), c.action);
  }
}

// Moves count from where the pointer was at the start, not from the last move.
TEST(SceneInput, SlowDriftClosesOnceItAddsUpToSixPixels) {
  Scene s(kScreenSize, Draws::Seeded);
  s.plantUsableSettings();
  s.form.FormShow();
  for (int x = kStartCursor.X + 1; x <= kStartCursor.X + 5; ++x) {
    EXPECT_FALSE(s.host.post(mouseMove(x, kStartCursor.Y + 5)));
    EXPECT_FALSE(s.host.closed());
  }
  s.host.post(mouseMove(kStartCursor.X + 6, kStartCursor.Y + 5));
  EXPECT_TRUE(s.host.closed());
  EXPECT_FALSE(s.host.cursorHidden());  // the host ran FormClose
}

TEST(SceneInput, KeyDownTogglesThePauseAndKeyUpDoesNothing) {
  Scene s(kScreenSize, Draws::Seeded);
  s.plantUsableSettings();
  s.form.FormShow();
  ASSERT_TRUE(s.timer.enabled());

  const bool expected[] = {false, true, false};
  for (bool enabled : expected) {
    s.host.post({wm::KeyDown, 'A', 0});
    EXPECT_EQ(s.timer.enabled(), enabled);
    s.host.post({wm::KeyUp, 'A', 0});
    EXPECT_EQ(s.timer.enabled(), enabled);
  }
  EXPECT_FALSE(s.host.closed());
  EXPECT_EQ(s.timer.interval(), 50);
}

TEST(SceneInput, EveryCloseMessageClosesOnceAndStaysUnhandled) {
  for (std::uint32_t message : {wm::Activate, wm::ActivateApp, wm::NcActivate, wm::SysKeyDown, wm::SysKeyUp,
                                wm::LButtonDown, wm::RButtonDown, wm::MButtonDown}) {
    SCOPED_TRACE(message);
    Scene s(kScreenSize, Draws::Seeded);
    s.plantUsableSettings();
    s.form.FormShow();
    EXPECT_FALSE(s.host.post({message, 0, 0}));
    EXPECT_EQ(s.host.closeRequests(), 1);
    EXPECT_FALSE(s.host.cursorHidden());
    EXPECT_FALSE(s.timer.enabled());
  }
}

}  // namespace
}  // namespace orvanel::test
