// Ship and planet pictures from the user's folder. They are outside input (users
// download ship packs), so a picture that cannot be used is simply no picture: the
// scene then draws a text ship or leaves a planet out, and shows nothing about it.
//
// A picture is read into memory the scene already holds (the ship's own picture, a
// planet picture of an earlier change), which keeps its place when it is large enough:
// a battle's first tick would otherwise touch megabytes of fresh memory, page by page.
#include "scene/main_form.h"

#include "bitmaps/bmp_codec.h"

namespace orvanel {

bool TMainForm::LoadPictureFile(const std::string& path, Bitmap& picture) const {
  return ReadUserPictureInto(services_.files, path, picture);
}

std::unique_ptr<Bitmap> TMainForm::LoadPlanet(const std::string& path) {
  std::unique_ptr<Bitmap> planet;
  if (sparePictures_.empty()) {
    planet = std::make_unique<Bitmap>();
  } else {
    planet = std::move(sparePictures_.back());
    sparePictures_.pop_back();
  }
  if (LoadPictureFile(path, *planet)) {
    planet->TransparentColor = planet->pixel(0, 0);
    planet->Transparent = true;
    return planet;
  }
  sparePictures_.push_back(std::move(planet));
  return nullptr;
}

void TMainForm::ReleasePlanets(TBackdropChange& Change) {
  for (std::unique_ptr<Bitmap>* planet : {&Change.Planet1, &Change.Planet2})
    if (*planet) sparePictures_.push_back(std::move(*planet));
}

}  // namespace orvanel
