// SilentSoundPlayer: a SoundPlayer that plays nothing and never waits. A scene that
// runs beside the main one (on another monitor) is seen, not heard.
#pragma once

#include "platform/sound_player.h"

namespace orvanel {

class SilentSoundPlayer : public SoundPlayer {
 public:
  void PlayWave(const std::string&, SoundSource, bool) override {}
};

}  // namespace orvanel
