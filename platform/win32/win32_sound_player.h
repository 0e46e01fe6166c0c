// Win32SoundPlayer: PlaySoundA with the flags the scene gives, the program's own module
// for waves stored as its resources and no module for wave files.
#pragma once

#include "platform/sound_player.h"

namespace orvanel {

class Win32SoundPlayer : public SoundPlayer {
 public:
  void PlayWave(const std::string& name, SoundSource source, std::uint32_t flags) override;
};

}  // namespace orvanel
