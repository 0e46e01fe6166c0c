// Ship and planet pictures from the user's folder. They are outside input (users
// download ship packs), so a picture that cannot be used is simply no picture: the
// scene then draws a text ship or leaves a planet out, and shows nothing about it.
#include "scene/main_form.h"

#include "bitmaps/bmp_codec.h"

namespace orvanel {

std::unique_ptr<Bitmap> TMainForm::LoadPictureFile(const std::string& path) const {
  std::optional<Bitmap> picture = ReadUserPicture(services_.files, path);
  return picture ? std::make_unique<Bitmap>(std::move(*picture)) : nullptr;
}

}  // namespace orvanel
