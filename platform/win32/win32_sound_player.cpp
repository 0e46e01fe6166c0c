#include "platform/win32/win32_sound_player.h"

#include <windows.h>
#include <mmsystem.h>

#include "platform/win32/sound_flags.h"

namespace orvanel {

// Asked once: without a wave output device (a server, a virtual machine, a remote session
// without sound) every sound would still start a thread of its own only to fail, which
// under Wine also opens a display connection of its own: a fifth of the scene's CPU time
// on such a machine. A device that appears later is heard from the next start.
Win32SoundPlayer::Win32SoundPlayer() : hasOutput_(waveOutGetNumDevs() > 0) {}

void Win32SoundPlayer::PlayWave(const std::string& name, SoundSource source, bool wait) {
  if (!hasOutput_) return;
  HMODULE module = source == SoundSource::ProgramResource ? GetModuleHandleA(nullptr) : nullptr;
  // The result is of no use: a sound that cannot play is simply not heard.
  PlaySoundA(name.c_str(), module, PlaySoundFlags(source, wait));
}

}  // namespace orvanel
