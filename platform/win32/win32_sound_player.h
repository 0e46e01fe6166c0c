// Win32SoundPlayer: PlaySoundA with the program's own module for waves stored as its
// resources and no module for wave files, with the flags of PlaySoundFlags. On a machine
// without wave output, as the player finds it when made, it plays nothing.
#pragma once

#include "platform/sound_player.h"

namespace orvanel {

class Win32SoundPlayer : public SoundPlayer {
 public:
  Win32SoundPlayer();
  void PlayWave(const std::string& name, SoundSource source, bool wait) override;

 private:
  bool hasOutput_;
};

}  // namespace orvanel
