#include "platform/win32/win32_sound_player.h"

#include <windows.h>
#include <mmsystem.h>

#include "platform/win32/sound_flags.h"

namespace orvanel {

void Win32SoundPlayer::PlayWave(const std::string& name, SoundSource source, bool wait) {
  HMODULE module = source == SoundSource::ProgramResource ? GetModuleHandleA(nullptr) : nullptr;
  // The result is of no use: a sound that cannot play is simply not heard.
  PlaySoundA(name.c_str(), module, PlaySoundFlags(source, wait));
}

}  // namespace orvanel
