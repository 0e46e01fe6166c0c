// File encoders the program's resources need beyond the 24-bit BMP of bitmaps/:
// PCM waves, 16-colour BMPs, a two-colour cursor and a multi-size icon. Each returns
// the complete file's bytes; all multi-byte fields are little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel::art {

using Bytes = std::vector<std::uint8_t>;

// RIFF WAVE, uncompressed PCM. `data` holds the interleaved samples as stored (8-bit
// unsigned or 16-bit signed little-endian); an odd length gets the RIFF pad byte.
Bytes EncodeWav(int channels, int sampleRate, int bitsPerSample, const Bytes& data);

// The 16 colours of the standard Windows palette, as 0x00BBGGRR.
const std::vector<Color>& StandardPalette16();
// A 4-bit BMP with the standard palette; every pixel must be one of its colours.
Bytes Encode4BitBmp(const Bitmap& picture);

// A .cur file with one 32 x 32 two-colour image, drawn as 32 rows of 32 characters:
// '.' transparent, 'X' black, 'W' white.
Bytes EncodeCursor(const std::vector<std::string>& rows, int hotX, int hotY);

// An .ico file with one 32-bit image (BGRA rows, top first, straight alpha) per size.
struct IconImage {
  int size = 0;
  std::vector<std::uint8_t> bgra;
};
Bytes EncodeIcon(const std::vector<IconImage>& images);

void WriteFile(const std::string& path, const Bytes& bytes);  // throws on failure

}  // namespace orvanel::art
