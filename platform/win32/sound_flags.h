// PlaySoundA's flags for a wave the scene asks for: SND_RESOURCE (a wave stored in the
// program) or SND_FILENAME (a wave file), always SND_NODEFAULT so that a missing wave
// plays no system sound in its place, and SND_ASYNC unless the call waits.
#pragma once

#include <cstdint>

#include "platform/sound_player.h"

namespace orvanel {

std::uint32_t PlaySoundFlags(SoundSource source, bool wait);

}  // namespace orvanel
