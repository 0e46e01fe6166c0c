/*
 * Converts BmpError into an empty optional; exceptions of other types pass on to the caller.
 */
#include "config/picture_file.h"

#include "bitmaps/bmp_codec.h"

namespace orvanel {

std::optional<Bitmap> LoadPicture(const FileSystem& files, const std::string& path) {
  try {
    return ReadBmpFile(files, path);
  } catch (const BmpError&) {
    return std::nullopt;
  }
}

}  // namespace orvanel
