// Win32SoundPlayer: PlaySoundA with the program's own module for waves stored as its
// resources and no module for wave files, with the flags of PlaySoundFlags.
#pragma once

#include "platform/sound_player.h"

namespace orvanel {

class Win32SoundPlayer : public SoundPlayer {
 public:
  void PlayWave(const std::string& name, SoundSource source, bool wait) override;
};

}  // namespace orvanel
