#include "platform/linux/alsa_sound_player.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/wave_file.h"

namespace orvanel {

namespace {

// The longest wave we play; longer files are not sounds of this program.
constexpr std::size_t kMaxWaveBytes = 16 * 1024 * 1024;

std::optional<std::vector<std::uint8_t>> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::copy_n(std::istreambuf_iterator<char>(in), kMaxWaveBytes, std::back_inserter(bytes));
  return bytes;
}

void quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AlsaSoundPlayer::AlsaSoundPlayer(WaveBytes programWaves) : programWaves_(std::move(programWaves)) {
  // ALSA's own complaints (no card, say) would fill xscreensaver's error output.
  snd_lib_error_set_handler(quiet);
}

AlsaSoundPlayer::~AlsaSoundPlayer() { stop(); }

void AlsaSoundPlayer::stop() {
  if (pcm_ != nullptr) snd_pcm_close(pcm_);  // drops what is still playing
  pcm_ = nullptr;
  framesLeft_ = 0;
}

void AlsaSoundPlayer::PlayWave(const std::string& name, SoundSource source, bool wait) {
  stop();
  if (noDevice_) return;
  auto bytes = source == SoundSource::ProgramResource ? programWaves_(name) : fileBytes(name);
  if (!bytes) return;
  playing_ = std::move(*bytes);
  const auto sound = ParseWave(playing_);
  if (!sound) return;

  if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, wait ? 0 : SND_PCM_NONBLOCK) < 0) {
    pcm_ = nullptr;
    noDevice_ = true;  // no sound device: no use trying for every wave
    return;
  }
  frameBytes_ = static_cast<std::size_t>(sound->channels * sound->bitsPerSample / 8);
  const std::size_t frames = sound->samples.size() / frameBytes_;
  // A buffer that holds the whole wave where the device allows it: then it plays on
  // even while the scene is paused and nobody refills.
  const auto latency = static_cast<unsigned>(std::min<std::size_t>(frames * 1000000 / static_cast<std::size_t>(sound->samplesPerSecond) + 100000, 3000000));
  if (snd_pcm_set_params(pcm_, sound->bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE,
                         SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(sound->channels),
                         static_cast<unsigned>(sound->samplesPerSecond), 1, latency) < 0) {
    stop();
    return;
  }
  next_ = sound->samples.data();
  framesLeft_ = frames;
  refill();
  if (wait && pcm_ != nullptr) {
    snd_pcm_drain(pcm_);
    stop();
  }
}

void AlsaSoundPlayer::refill() {
  while (pcm_ != nullptr && framesLeft_ > 0) {
    const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, next_, framesLeft_);
    if (written == -EAGAIN) return;  // the device is full; the next turn goes on
    if (written < 0) {
      if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) stop();
      continue;
    }
    next_ += static_cast<std::size_t>(written) * frameBytes_;
    framesLeft_ -= static_cast<std::size_t>(written);
  }
}

}  // namespace orvanel
