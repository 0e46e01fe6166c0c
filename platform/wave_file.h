// ParseWave: the sound inside a RIFF wave file, as a sound device takes it.
//
// Only uncompressed PCM of 8 or 16 bits per sample, 1 or 2 channels, is a sound (what
// the program's own waves are, and what PlaySoundA plays everywhere); anything else, or
// a file cut short, is none. Wave files are outside input: every length is checked
// against the bytes that are there. A data chunk longer than the file is cut to it, as
// players do.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace orvanel {

struct WaveSound {
  int channels = 1;
  int samplesPerSecond = 22050;
  int bitsPerSample = 8;
  std::span<const std::uint8_t> samples;  // within the parsed bytes
};

std::optional<WaveSound> ParseWave(std::span<const std::uint8_t> file);

}  // namespace orvanel
