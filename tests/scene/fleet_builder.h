// Ship files and pictures planted in memory for scene tests: small generated pictures
// whose columns can be told apart, and ship files written as their text.
#pragma once

#include <string>

#include "bitmaps/bmp_codec.h"
#include "platform/headless/memory_file_system.h"

namespace orvanel::test {

inline constexpr char kFleetDir[] = "C:\\Fleet";
inline constexpr char kShipsDir[] = "C:\\Fleet\\Ships\\";

// A picture whose every column has its own colour (red = x, green = 0x40, blue = y), so
// that a flip, a clip or a shift shows in any pixel.
inline Bitmap gradientPicture(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, static_cast<Color>((x & 0xFF) | 0x4000 | (y & 0xFF) << 16));
  return picture;
}

inline void plantPicture(MemoryFileSystem& files, const std::string& path, const Bitmap& picture) {
  files.addFile(path, EncodeBmp(picture));
}

// A ship "<name>.shp" with its picture "<name>.bmp" of the given size; `extra` holds
// more lines of the section "Ship" and any further sections.
inline void plantShip(MemoryFileSystem& files, const std::string& name, int width, int height,
                      const std::string& extra = "") {
  plantPicture(files, kShipsDir + name + ".bmp", gradientPicture(width, height));
  files.addFile(kShipsDir + name + ".shp", "[Ship]\nBMPName=" + name + ".bmp\nTransparent=0\n" + extra);
}

}  // namespace orvanel::test
