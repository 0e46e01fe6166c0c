// BlitTransparent of a screen-sized sprite sheet onto a screen-sized picture at (0, 0):
// with a colour key (about 30% of the sprite's pixels, in runs) against SDL's
// colour-keyed blit, and opaque (Transparent off) against SDL's plain blit, pixman's SRC
// composite, libyuv's ARGBCopy over the same rows read as 4-byte pixels, and OpenCV's
// copyTo.
#include <libyuv/planar_functions.h>

#include <opencv2/core.hpp>

#include "bench/benchmarks.h"
#include "bench/operation_bench.h"
#include "bench/peer_views.h"
#include "bitmaps/bmp_ops.h"

namespace orvanel::bench {

namespace {

// Deliberately not symmetric in its bytes, so that a peer reading them in another
// order would disagree with us.
constexpr Color kKey = PackColor(255, 0, 64);

template <bool Keyed>
struct BlitPictures {
  BenchPicture sprite;
  BenchPicture dest;
  Bitmap spriteBitmap = sprite.bitmap();
  Bitmap destBitmap = dest.bitmap();
  explicit BlitPictures(ScreenSize size) : sprite(size), dest(size) {
    fillSprite(sprite, kKey);
    fillScene(dest, 5);
    spriteBitmap.Transparent = Keyed;
    spriteBitmap.TransparentColor = kKey;
  }
  void describe(benchmark::State& state) const {
    if (Keyed) state.counters["key_share"] = keyFraction(sprite, kKey);
  }
};

template <bool Keyed>
Bound ourBlit(BlitPictures<Keyed>& p) {
  return Bound{[&p] { BlitTransparent(p.spriteBitmap, p.destBitmap, 0, 0); }, &p.dest};
}

template <bool Keyed>
Bound sdlBlit(BlitPictures<Keyed>& p) {
  SdlSurface sprite = sdlOf(p.sprite);
  SDL_SetColorKey(sprite.get(), Keyed ? SDL_TRUE : SDL_FALSE, sdlKey(sprite, kKey));
  return Bound{[sprite, dest = sdlOf(p.dest)] { SDL_BlitSurface(sprite.get(), nullptr, dest.get(), nullptr); }, &p.dest};
}

}  // namespace

void registerBlitBenchmarks() {
  using Keyed = BlitPictures<true>;
  OperationBench<Keyed>("BlitTransparent keyed", ourBlit<true>).peer("sdl_colorkey_blit", sdlBlit<true>);

  using Opaque = BlitPictures<false>;
  OperationBench<Opaque>("BlitTransparent opaque", ourBlit<false>)
      .peer("sdl_blit", sdlBlit<false>)
      .peer("pixman_src",
            [](Opaque& p) {
              return Bound{pixmanCompositeStep(PIXMAN_OP_SRC, pixmanOf(p.sprite), p.dest), &p.dest};
            })
      .peer("libyuv_ARGBCopy",
            [](Opaque& p) {
              return Bound{[&p] {
                             const int stride = static_cast<int>(p.dest.stride());
                             libyuv::ARGBCopy(p.sprite.data(), stride, p.dest.data(), stride, stride / 4,
                                              p.dest.height());
                           },
                           &p.dest};
            })
      .peer("opencv_copyTo", [](Opaque& p) {
        return Bound{[sprite = matOf(p.sprite), dest = matOf(p.dest)] { sprite.copyTo(dest); }, &p.dest};
      });
}

}  // namespace orvanel::bench
