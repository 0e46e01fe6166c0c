// AlsaSoundPlayer: plays waves through ALSA's default device (which on a desktop leads
// to PulseAudio or PipeWire), as PlaySoundA plays them on Windows.
//
// The program's own waves come from `programWaves` by name; a wave file is read from
// its path (the scene's Windows path to the warning is no file here, so it is not
// heard). A wave that does not play goes unheard, silently: a missing device, a busy
// one, a broken file. A new wave cuts off the one still playing. A wave that is not
// waited for is written as far as the device takes it at once, and the rest by
// refill(), which the host calls on every turn of its loop; a wave that is waited for
// is played to its end before PlayWave returns.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound_player.h"

typedef struct _snd_pcm snd_pcm_t;

namespace orvanel {

using WaveBytes = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& name)>;

class AlsaSoundPlayer : public SoundPlayer {
 public:
  explicit AlsaSoundPlayer(WaveBytes programWaves);
  ~AlsaSoundPlayer() override;
  AlsaSoundPlayer(const AlsaSoundPlayer&) = delete;
  AlsaSoundPlayer& operator=(const AlsaSoundPlayer&) = delete;

  void PlayWave(const std::string& name, SoundSource source, bool wait) override;
  void refill();

 private:
  void stop();

  WaveBytes programWaves_;
  snd_pcm_t* pcm_ = nullptr;
  std::vector<std::uint8_t> playing_;  // the wave file's bytes; samples_ lies within
  const std::uint8_t* next_ = nullptr;
  std::size_t framesLeft_ = 0;
  std::size_t frameBytes_ = 0;
  bool noDevice_ = false;
};

}  // namespace orvanel
