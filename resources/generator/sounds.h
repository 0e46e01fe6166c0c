// The three sounds of the scene, synthesised: formats and data lengths are those the
// program's resources must have. Each returns the complete .wav file.
#pragma once

#include "resources/generator/encoders.h"

namespace orvanel::art {

inline constexpr int kPhaserBytes = 36213;   // 1 channel, 22050 Hz, 8 bit
inline constexpr int kExplodeBytes = 132296; // 2 channels, 44100 Hz, 16 bit
inline constexpr int kWarpBytes = 59996;     // 1 channel, 22050 Hz, 8 bit

Bytes MakePhaserWav();   // a humming beam with a crackle, steady then dying away
Bytes MakeExplodeWav();  // a blast: a deep thump and rumbling noise that decays
Bytes MakeWarpWav();     // a whoosh whose pitch rises until it is gone

}  // namespace orvanel::art
