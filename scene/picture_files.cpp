// Ship and planet pictures from the user's folder. They are outside input (users
// download ship packs), so a picture that cannot be used is simply no picture: the
// scene then draws a text ship or leaves a planet out, and shows nothing about it.
#include "scene/main_form.h"

#include "base/file_system.h"
#include "bitmaps/bmp_codec.h"

namespace orvanel {

namespace {

// A picture larger than this on either side is no ship or planet for any screen; the
// limit keeps a downloaded file from claiming hundreds of megabytes (a small
// run-length-encoded file can describe a huge picture). 4096 x 4096 is 48 MiB.
constexpr int kMaxPictureSide = 4096;
// A 24-bit 4096 x 4096 file with its headers is just over 48 MiB.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{64} << 20;

}  // namespace

std::unique_ptr<Bitmap> TMainForm::LoadPictureFile(const std::string& path) const {
  auto bytes = services_.files.readFile(path, kMaxPictureFileBytes);
  if (!bytes) return nullptr;
  try {
    const Point size = BmpSize(*bytes);
    if (size.X > kMaxPictureSide || size.Y > kMaxPictureSide) return nullptr;
    return std::make_unique<Bitmap>(DecodeBmp(*bytes));
  } catch (const BmpError&) {
    return nullptr;
  }
}

}  // namespace orvanel
