// SoundPlayer: plays one wave, as the system's PlaySoundA does, and reports nothing.
//
// The scene decides the name, where the wave comes from and the call's flags (Windows
// values); the player only passes them on. `name` is at most 255 bytes. Tests record
// the calls; the Windows build calls PlaySoundA with the program's module for waves
// stored as its resources and with no module for wave files.
#pragma once

#include <cstdint>
#include <string>

namespace orvanel {

enum class SoundSource : std::uint8_t { ProgramResource, File };

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlayWave(const std::string& name, SoundSource source, std::uint32_t flags) = 0;
};

}  // namespace orvanel
