// MirrorBitmap in place against OpenCV's in-place horizontal flip.
#include <opencv2/core.hpp>

#include "bench/benchmarks.h"
#include "bench/operation_bench.h"
#include "bench/peer_views.h"
#include "bitmaps/bmp_ops.h"

namespace orvanel::bench {

namespace {

// picture is declared before bitmap because bitmap's initializer wraps picture's pixels. No
// reset() is needed: mirroring twice restores the scene, so repeated steps don't drift towards a
// flat picture.
struct MirrorPictures {
  BenchPicture picture;
  Bitmap bitmap = picture.bitmap();
  explicit MirrorPictures(ScreenSize size) : picture(size) { fillScene(picture, 1); }
};

}  // namespace

void registerMirrorBenchmarks() {
  OperationBench<MirrorPictures>("MirrorBitmap",
                                 [](MirrorPictures& p) { return Bound{[&p] { MirrorBitmap(p.bitmap); }, &p.picture}; })
      .peer("opencv_flip", [](MirrorPictures& p) {
        // A positive flip code mirrors left to right; mat is a header over p.picture's bytes, not
        // a copy.
        return Bound{[&p, mat = matOf(p.picture)] { cv::flip(mat, mat, 1); }, &p.picture};
      });
}

}  // namespace orvanel::bench
