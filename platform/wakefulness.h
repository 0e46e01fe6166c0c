// Wakefulness: whether a form's ticks run, from what its host learns about who can see
// its window.
//
// A form sleeps while the display is off (dimmed counts as on) or while its window
// cannot be seen (hidden, its top window minimised, unmapped, covered whole), and wakes
// when both are back. Sleep is a pause, not a skip: no tick runs meanwhile and none is
// made up for afterwards, so the form goes on from the states and random draws where it
// stopped, and its timer counts a whole interval afresh from the moment it wakes. A host
// that learns of the display or the window only by asking asks every kLookInterval,
// asleep or awake: a wake-up that a slow look delays shows nothing stale, since the
// window still shows the last frame.
#pragma once

#include <chrono>

namespace orvanel {

enum class DisplayPower { Off, On, Dimmed };

class Wakefulness {
 public:
  static constexpr std::chrono::milliseconds kLookInterval{500};

  // Each returns whether the form fell asleep or woke with the news.
  bool displayPowered(DisplayPower power) { return change(displayOn_, power != DisplayPower::Off); }
  bool windowSeen(bool seen) { return change(windowSeen_, seen); }

  bool awake() const { return displayOn_ && windowSeen_; }

 private:
  bool change(bool& fact, bool value) {
    const bool wasAwake = awake();
    fact = value;
    return awake() != wasAwake;
  }

  bool displayOn_ = true;
  bool windowSeen_ = true;
};

}  // namespace orvanel
