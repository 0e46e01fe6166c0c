// The configuration dialogs' pictures: button glyphs, image-list strips, the three
// background choices, the About box's emblem and banner, the position cursor and the
// program icon. Each is returned with its file name in resources/art/; art.rc names them.
#pragma once

#include <string>
#include <vector>

#include "resources/generator/encoders.h"

namespace orvanel::art {

// Glyphs and image lists sit on this key colour (0x00BBGGRR, magenta) in every pixel
// that is not part of the picture, the four corners included.
inline constexpr Color kGlyphKey = 0xFF00FF;

struct ArtFile {
  std::string fileName;  // in resources/art/
  Bytes bytes;
};

std::vector<ArtFile> MakeDialogArt();

}  // namespace orvanel::art
