// TMainForm's sounds: the waves stored in the program and the warning file, played
// through the platform's player with the system's flags. With "Sounds On" off nothing
// reaches the player at all.
#include "scene/main_form.h"

#include "platform/sound_player.h"

namespace orvanel {

namespace {

// PlaySoundA's flags.
constexpr std::uint32_t kSndAsync = 0x0001;
constexpr std::uint32_t kSndNoDefault = 0x0002;
constexpr std::uint32_t kSndFilename = 0x00020000;
constexpr std::uint32_t kSndResource = 0x00040004;

// The player copies a name into a 256-byte buffer with its terminating zero.
constexpr std::size_t kMaxSoundName = 255;

std::uint32_t withWait(std::uint32_t flags, bool wait) { return wait ? flags : flags | kSndAsync; }

}  // namespace

void TMainForm::PlayResSound(const std::string& Name, bool Wait) {
  if (!SoundsOn) return;
  services_.sound.PlayWave(Name.substr(0, kMaxSoundName), SoundSource::ProgramResource,
                           withWait(kSndResource | kSndNoDefault, Wait));
}

void TMainForm::PlayFileSound(const std::string& Path, bool Wait) {
  if (!SoundsOn) return;
  services_.sound.PlayWave(Path.substr(0, kMaxSoundName), SoundSource::File,
                           withWait(kSndFilename | kSndNoDefault, Wait));
}

}  // namespace orvanel
