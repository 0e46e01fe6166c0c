// SoundPlayer: plays one wave and reports nothing.
//
// The scene names the wave (one of the program's own waves by its name, "PHASERWAV", or
// a wave file by its path, at most 255 bytes) and whether the call waits until the wave
// has played. A new wave cuts off one of this process that is still playing. A wave
// that cannot be played is simply not heard. Tests record the calls; each host turns
// them into its system's call.
#pragma once

#include <cstdint>
#include <string>

namespace orvanel {

enum class SoundSource : std::uint8_t { ProgramResource, File };

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlayWave(const std::string& name, SoundSource source, bool wait) = 0;
};

}  // namespace orvanel
