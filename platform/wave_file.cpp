/*
 * Walks the chunks of a RIFF wave file from byte 12 until a data chunk follows a usable fmt chunk.
 * The result's samples point into the caller's bytes, so those must outlive it.
 */
#include "platform/wave_file.h"

#include <cstring>

namespace orvanel {

namespace {

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
  // The top byte is widened to unsigned first, since shifting it by 24 as an int could reach the
  // sign bit. The caller checks that four bytes are there.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool tagAt(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

constexpr std::uint16_t kPcm = 1;

}  // namespace

std::optional<WaveSound> ParseWave(std::span<const std::uint8_t> file) {
  if (!tagAt(file, 0, "RIFF") || !tagAt(file, 8, "WAVE")) return std::nullopt;
  std::optional<WaveSound> format;
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::size_t size = u32(file, at + 4);
    const std::size_t body = at + 8;
    const std::size_t available = file.size() - body;
    if (tagAt(file, at, "fmt ")) {
      if (size < 16 || available < 16) return std::nullopt;
      WaveSound sound;
      const std::uint16_t encoding = u16(file, body);
      sound.channels = u16(file, body + 2);
      // A rate too large for int turns negative here and fails the range check below.
      sound.samplesPerSecond = static_cast<int>(u32(file, body + 4));
      sound.bitsPerSample = u16(file, body + 14);
      const bool usable = encoding == kPcm && (sound.channels == 1 || sound.channels == 2) &&
                          (sound.bitsPerSample == 8 || sound.bitsPerSample == 16) && sound.samplesPerSecond >= 1000 &&
                          sound.samplesPerSecond <= 192000;
      if (!usable) return std::nullopt;
      format = sound;
    } else if (tagAt(file, at, "data")) {
      if (!format) return std::nullopt;
      const std::size_t frame = static_cast<std::size_t>(format->channels * format->bitsPerSample / 8);
      // Whole frames only: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 8.
      const std::size_t length = std::min(size, available) / frame * frame;
      format->samples = file.subspan(body, length);
      return format;
    }
    if (size > available) return std::nullopt;
    // The size was just checked against the bytes left, so this sum cannot wrap. A 5-byte chunk
    // advances 6.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

}  // namespace orvanel
