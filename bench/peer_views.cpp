/*
 * Wraps a BenchPicture's pixels in each peer library's own image type. The handles release only
 * the library's header, never the pixels, so the picture must outlive the handles and the steps
 * that capture them.
 */
#include "bench/peer_views.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace orvanel::bench {

cv::Mat matOf(BenchPicture& picture) {
  // OpenCV takes rows before columns, hence height first.
  return cv::Mat(picture.height(), picture.width(), CV_8UC3, picture.data(), static_cast<std::size_t>(picture.stride()));
}

PixmanImage pixmanOf(BenchPicture& picture) {
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_r8g8b8, picture.width(), picture.height(),
                                                   reinterpret_cast<uint32_t*>(picture.data()),
                                                   static_cast<int>(picture.stride()));
  if (!image) throw std::runtime_error("pixman could not wrap the picture");
  return PixmanImage(image, pixman_image_unref);
}

std::function<void()> pixmanCompositeStep(pixman_op_t op, PixmanImage source, BenchPicture& dest) {
  // The destination is wrapped once, here, so the timed step pays for the composite alone; the
  // captured handles keep both images alive.
  return [op, source = std::move(source), target = pixmanOf(dest), width = dest.width(), height = dest.height()] {
    pixman_image_composite32(op, source.get(), nullptr, target.get(), 0, 0, 0, 0, 0, 0, width, height);
  };
}

SdlSurface sdlOf(BenchPicture& picture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), picture.width(), picture.height(), 24,
                                                            static_cast<int>(picture.stride()), SDL_PIXELFORMAT_BGR24);
  if (!surface) throw std::runtime_error(std::string("SDL could not wrap the picture: ") + SDL_GetError());
  return SdlSurface(surface, SDL_FreeSurface);
}

// The two layouts differ: Color has red in its low byte, so the key must be mapped through the
// surface's format.
Uint32 sdlKey(const SdlSurface& surface, Color key) {
  return SDL_MapRGB(surface->format, redOf(key), greenOf(key), blueOf(key));
}

}  // namespace orvanel::bench
