// What Windows delivers, translated into the input events a form answers, and the
// flags PlaySoundA gets for the waves the scene asks for.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "platform/win32/input_translation.h"
#include "platform/win32/sound_flags.h"

namespace orvanel {
namespace {

Message mouseMoveMessage(std::int64_t lParam) { return {WM_MOUSEMOVE, 0, lParam}; }

std::int64_t position(int x, int y) { return std::int64_t{y} << 16 | x; }

InputEvent pointerAt(int x, int y) { return {InputKind::PointerMoved, {x, y}}; }

TEST(InputTranslation, EachQueuedMessageHasItsEvent) {
  struct Case {
    const char* name;
    Message msg;
    std::optional<InputEvent> event;
  };
  const Case cases[] = {
      {"mouse move", mouseMoveMessage(position(605, 4)), pointerAt(605, 4)},
      // The words are unsigned: a position left of the window reads as far to the right.
      {"sign-extended position", mouseMoveMessage(-1), pointerAt(0xFFFF, 0xFFFF)},
      {"bits above the two words", mouseMoveMessage(std::int64_t{1} << 40 | position(7, 9)), pointerAt(7, 9)},
      {"key down", {WM_KEYDOWN, 'P', 0}, InputEvent{InputKind::KeyPressed, {}}},
      {"key up", {WM_KEYUP, 'P', 0}, std::nullopt},
      {"system key down", {WM_SYSKEYDOWN, VK_MENU, 0}, InputEvent{InputKind::SystemKey, {}}},
      {"system key up", {WM_SYSKEYUP, VK_F10, 0}, InputEvent{InputKind::SystemKey, {}}},
      {"left button", {WM_LBUTTONDOWN, 0, 0}, InputEvent{InputKind::ButtonPressed, {}}},
      {"right button", {WM_RBUTTONDOWN, 0, 0}, InputEvent{InputKind::ButtonPressed, {}}},
      {"middle button", {WM_MBUTTONDOWN, 0, 0}, InputEvent{InputKind::ButtonPressed, {}}},
      {"left button up", {WM_LBUTTONUP, 0, 0}, std::nullopt},
      {"mouse wheel", {WM_MOUSEWHEEL, 0, 0}, std::nullopt},
      {"timer", {WM_TIMER, 0, 0}, std::nullopt},
      {"paint", {WM_PAINT, 0, 0}, std::nullopt},
      // Windows sends activation to the window procedure; one in the queue was posted
      // by someone else, and the window procedure sees it anyway.
      {"activate", {WM_ACTIVATE, 0, 0}, std::nullopt},
      {"deactivate app, posted", {WM_ACTIVATEAPP, 0, 0}, std::nullopt},
      {"non-client activate", {WM_NCACTIVATE, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TranslateQueuedMessage(c.msg, true), c.event);
  }
}

// A black cover on another monitor counts the pointer in its own pixels; the move is
// read from the screen position instead, signed, so a pointer resting on a monitor left
// of the primary one (negative x) is where the scene started.
TEST(InputTranslation, AMoveOverAnotherWindowOfTheProgramCountsInScreenPixels) {
  Message overCover = mouseMoveMessage(position(3, 300));
  overCover.screenPos = {-1917, 300};
  EXPECT_EQ(TranslateQueuedMessage(overCover, false), pointerAt(-1917, 300));
  EXPECT_EQ(TranslateQueuedMessage(overCover, true), pointerAt(3, 300));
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
      {"deactivate app", {WM_ACTIVATEAPP, 0, 1234}, InputEvent{InputKind::AppDeactivated, {}}},
      {"activate app", {WM_ACTIVATEAPP, 1, 1234}, std::nullopt},
      {"window deactivated", {WM_ACTIVATE, 0, 0}, std::nullopt},
      {"non-client deactivated", {WM_NCACTIVATE, 0, 0}, std::nullopt},
      {"mouse move, sent", mouseMoveMessage(position(0, 0)), std::nullopt},
      {"key down, sent", {WM_KEYDOWN, 'P', 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TranslateSentMessage(c.msg), c.event);
  }
}

// The values PlaySoundA has always received: 0x00040007 for a wave of the program that
// plays on while the scene goes on, 0x00020002 for the warning file the scene waits for.
TEST(PlaySoundFlags, EachWaveGetsTheSystemsFlags) {
  EXPECT_EQ(PlaySoundFlags(SoundSource::ProgramResource, false), 0x00040007u);
  EXPECT_EQ(PlaySoundFlags(SoundSource::ProgramResource, true), 0x00040006u);
  EXPECT_EQ(PlaySoundFlags(SoundSource::File, false), 0x00020003u);
  EXPECT_EQ(PlaySoundFlags(SoundSource::File, true), 0x00020002u);
}

}  // namespace
}  // namespace orvanel
