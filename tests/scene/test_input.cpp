// The scene's input: what each input event does to a running scene.
#include <gtest/gtest.h>

#include "scene/input_rules.h"
#include "scene_fixture.h"

namespace orvanel::test {
namespace {

// The position is absolute, not a step from the previous event.
InputEvent pointerAt(int x, int y) { return {InputKind::PointerMoved, {x, y}}; }

TEST(SceneInput, EachEventHasItsAction) {
  struct Case {
    const char* name;
    InputEvent event;
    InputAction action;
  };
  // Each axis is judged alone against a limit of 5 pixels: 5 left and 5 up is about 7 pixels away
  // in a straight line, yet does nothing, while 6 along one axis closes.
  const int x = kStartCursor.X;
  const int y = kStartCursor.Y;
  const Case cases[] = {
      {"no move", pointerAt(x, y), InputAction::None},
      {"5 right", pointerAt(x + 5, y), InputAction::None},
      {"5 left and 5 up", pointerAt(x - 5, y - 5), InputAction::None},
      {"6 right", pointerAt(x + 6, y), InputAction::Close},
      {"6 left", pointerAt(x - 6, y), InputAction::Close},
      {"6 down", pointerAt(x, y + 6), InputAction::Close},
      {"6 up", pointerAt(x, y - 6), InputAction::Close},
      {"key", {InputKind::KeyPressed, {}}, InputAction::TogglePause},
      {"system key", {InputKind::SystemKey, {}}, InputAction::Close},
      {"button", {InputKind::ButtonPressed, {}}, InputAction::Close},
      {"another application in front", {InputKind::AppDeactivated, {}}, InputAction::Close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InputActionFor(c.event, kStartCursor), c.action);
  }
}

// Moves count from where the pointer was at the start, not from the last move.
TEST(SceneInput, SlowDriftClosesOnceItAddsUpToSixPixels) {
  Scene s(kScreenSize, Draws::Seeded);
  s.plantUsableSettings();
  s.form.FormShow();
  // The first move jumps 5 pixels down and 1 right, the next four go 1 right each. Both offsets
  // stay within 5, so the scene must stay open until x reaches 6.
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
  // The presses below expect off, on, off, which means something only if the timer runs at the
  // start.
  ASSERT_TRUE(s.timer.enabled());

  for (bool enabled : {false, true, false}) {
    s.host.post({InputKind::KeyPressed, {}});
    EXPECT_EQ(s.timer.enabled(), enabled);
  }
  EXPECT_FALSE(s.host.closed());
  // Pausing switches the timer off and on but leaves its interval as it was.
  EXPECT_EQ(s.timer.interval(), 50);
}

TEST(SceneInput, EveryClosingEventClosesOnce) {
  for (InputKind kind : {InputKind::ButtonPressed, InputKind::SystemKey, InputKind::AppDeactivated}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Each kind gets a new scene, since the event closes the one it is posted to.
    Scene s(kScreenSize, Draws::Seeded);
    s.plantUsableSettings();
    s.form.FormShow();
    s.host.post({kind, {}});
    // One event makes exactly one close request. The visible pointer and the stopped timer show
    // that the form's own closing ran too.
    EXPECT_EQ(s.host.closeRequests(), 1);
    EXPECT_FALSE(s.host.cursorHidden());
    EXPECT_FALSE(s.timer.enabled());
  }
}

}  // namespace
}  // namespace orvanel::test
