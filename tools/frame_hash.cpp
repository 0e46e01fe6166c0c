#include "tools/frame_hash.h"

#include <cstdio>

namespace orvanel {

std::uint64_t FrameHash(const Bitmap& picture) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  // The shape first: a 5 x 3 and a 3 x 5 picture of the same bytes are different frames.
  for (const int side : {picture.width(), picture.height()})
    for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((static_cast<unsigned>(side) >> shift) & 0xFF)) * 0x100000001b3ULL;
  const int rowBytes = picture.width() * Bitmap::kBytesPerPixel;
  for (int y = 0; y < picture.height(); ++y) {
    const std::uint8_t* row = picture.row(y);
    for (int i = 0; i < rowBytes; ++i) hash = (hash ^ row[i]) * 0x100000001b3ULL;
  }
  return hash;
}

std::string HashText(std::uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace orvanel
