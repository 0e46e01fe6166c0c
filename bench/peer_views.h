// Views of a BenchPicture for the peer libraries: each wraps the same memory, copies
// nothing, and describes the bytes as blue, green, red per pixel (OpenCV's CV_8UC3 in
// its native BGR order, pixman's PIXMAN_r8g8b8, SDL's SDL_PIXELFORMAT_BGR24).
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <pixman.h>

#include <functional>
#include <memory>
#include <opencv2/core.hpp>

#include "bench/picture.h"

namespace orvanel::bench {

cv::Mat matOf(BenchPicture& picture);

// Shared handles, so that the steps that hold them stay copyable.
using PixmanImage = std::shared_ptr<pixman_image_t>;
PixmanImage pixmanOf(BenchPicture& picture);
// A step that composites `source` over the whole of `dest` with `op`.
std::function<void()> pixmanCompositeStep(pixman_op_t op, PixmanImage source, BenchPicture& dest);

using SdlSurface = std::shared_ptr<SDL_Surface>;
SdlSurface sdlOf(BenchPicture& picture);

// A colour key for SDL in the surface's own pixel value.
Uint32 sdlKey(const SdlSurface& surface, Color key);

}  // namespace orvanel::bench
