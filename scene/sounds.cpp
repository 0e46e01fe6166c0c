// TMainForm's sounds: the waves stored in the program and the warning file, played
// through the platform's player. With "Sounds On" off nothing reaches the player at all.
#include "scene/main_form.h"

#include "platform/sound_player.h"

namespace orvanel {

namespace {

// The system's player copies a name into a 256-byte buffer with its terminating zero.
constexpr std::size_t kMaxSoundName = 255;

}  // namespace

void TMainForm::PlayResSound(const std::string& Name, bool Wait) {
  if (!SoundsOn) return;
  services_.sound.PlayWave(Name.substr(0, kMaxSoundName), SoundSource::ProgramResource, Wait);
}

void TMainForm::PlayFileSound(const std::string& Path, bool Wait) {
  if (!SoundsOn) return;
  services_.sound.PlayWave(Path.substr(0, kMaxSoundName), SoundSource::File, Wait);
}

}  // namespace orvanel
