/*
 * Combines the flags: a file played without waiting gives SND_FILENAME | SND_NODEFAULT |
 * SND_ASYNC.
 */
#include "platform/win32/sound_flags.h"

#include <windows.h>
#include <mmsystem.h>

namespace orvanel {

std::uint32_t PlaySoundFlags(SoundSource source, bool wait) {
  std::uint32_t flags = (source == SoundSource::ProgramResource ? SND_RESOURCE : SND_FILENAME) | SND_NODEFAULT;
  return wait ? flags : flags | SND_ASYNC;
}

}  // namespace orvanel
