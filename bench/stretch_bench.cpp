// StretchDraw of a half-sized picture onto the whole screen-sized picture (nearest
// neighbour, twice in each direction) against OpenCV's INTER_NEAREST resize, SDL's
// scaled blit and pixman's SRC composite through a nearest-filtered scale; and
// StretchDrawTransparent of a keyed sprite sheet against SDL's colour-keyed scaled blit.
#include <opencv2/imgproc.hpp>

#include "bench/benchmarks.h"
#include "bench/operation_bench.h"
#include "bench/peer_views.h"
#include "bitmaps/bmp_ops.h"
#include "bitmaps/drawing.h"

namespace orvanel::bench {

namespace {

constexpr Color kKey = PackColor(0, 0, 0);

// The pictures come before the bitmaps that wrap them, as members are initialized in that order.
// At 1920x1080 the source is 960x540, so each source pixel covers 2x2 destination pixels. Steps
// leave the source alone, so repeating them needs no reset().
template <bool Keyed>
struct StretchPictures {
  BenchPicture source;
  BenchPicture dest;
  Bitmap sourceBitmap = source.bitmap();
  Bitmap destBitmap = dest.bitmap();
  explicit StretchPictures(ScreenSize size) : source(size.width / 2, size.height / 2), dest(size) {
    if (Keyed) {
      fillSprite(source, kKey);
    } else {
      fillScene(source, 8);
    }
    // The keyed stretch lets this scene show through, so the pixel comparison also covers the
    // pixels a contestant must leave untouched.
    fillScene(dest, 9);
    sourceBitmap.Transparent = Keyed;
    sourceBitmap.TransparentColor = kKey;
  }
  // OperationBench calls this before the timed loop, so counting the key pixels costs no measured
  // time.
  void describe(benchmark::State& state) const {
    if (Keyed) state.counters["key_share"] = keyFraction(source, kKey);
  }
  Rect whole() const { return Rect{0, 0, dest.width(), dest.height()}; }
};

template <bool Keyed>
Bound sdlScaledBlit(StretchPictures<Keyed>& p) {
  SdlSurface source = sdlOf(p.source);
  // The key is a property of the surface and stays set for all later blits, so it is set once,
  // outside the timed step.
  SDL_SetColorKey(source.get(), Keyed ? SDL_TRUE : SDL_FALSE, sdlKey(source, kKey));
  return Bound{[&p, source, dest = sdlOf(p.dest)] {
                 // SDL writes the clipped rectangle back through this pointer, so each step starts
                 // from a fresh one.
                 SDL_Rect whole{0, 0, p.dest.width(), p.dest.height()};
                 SDL_BlitScaled(source.get(), nullptr, dest.get(), &whole);
               },
               &p.dest};
}

}  // namespace

void registerStretchBenchmarks() {
  using Opaque = StretchPictures<false>;
  OperationBench<Opaque>("StretchDraw",
                         [](Opaque& p) {
                           return Bound{[&p] { StretchDraw(p.sourceBitmap, p.destBitmap, p.whole()); }, &p.dest};
                         })
      .peer("opencv_resize_nearest",
            [](Opaque& p) {
              return Bound{[source = matOf(p.source), dest = matOf(p.dest)] {
                             // dest already has the requested size and type, so OpenCV writes into
                             // the picture instead of allocating a new buffer; the zero factors
                             // are derived from the sizes.
                             cv::resize(source, dest, dest.size(), 0, 0, cv::INTER_NEAREST);
                           },
                           &p.dest};
            })
      .peer("sdl_blit_scaled", sdlScaledBlit<false>)
      .peer("pixman_src_scaled", [](Opaque& p) {
        PixmanImage source = pixmanOf(p.source);
        pixman_transform_t scale;
        // pixman's transform maps destination coordinates back to the source, so doubling the size
        // takes a scale of 960 / 1920 = 0.5, not 2.
        pixman_transform_init_scale(&scale, pixman_double_to_fixed(static_cast<double>(p.source.width()) / p.dest.width()),
                                    pixman_double_to_fixed(static_cast<double>(p.source.height()) / p.dest.height()));
        // pixman keeps its own copy of the transform, so the local may go out of scope before the
        // step runs.
        pixman_image_set_transform(source.get(), &scale);
        pixman_image_set_filter(source.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
        return Bound{pixmanCompositeStep(PIXMAN_OP_SRC, source, p.dest), &p.dest};
      });

  using Keyed = StretchPictures<true>;
  OperationBench<Keyed>("StretchDrawTransparent",
                        [](Keyed& p) {
                          // p is captured by reference, which holds because OperationBench keeps
                          // the pictures alive longer than the bound step.
                          return Bound{[&p] { StretchDrawTransparent(p.sourceBitmap, p.destBitmap, p.whole()); },
                                       &p.dest};
                        })
      .peer("sdl_colorkey_blit_scaled", sdlScaledBlit<true>);
}

}  // namespace orvanel::bench
