// AddBitmapSaturated of a screen-sized picture onto another against pixman's ADD
// composite, libyuv's ARGBAdd over the same rows read as 4-byte pixels, and OpenCV's
// saturating add. The destination is restored, untimed, before every step: repeated
// adding would otherwise saturate it to white within a few steps.
#include <libyuv/planar_functions.h>

#include <opencv2/core.hpp>

#include "bench/benchmarks.h"
#include "bench/operation_bench.h"
#include "bench/peer_views.h"
#include "bitmaps/bmp_ops.h"

namespace orvanel::bench {

namespace {

struct AddPictures {
  BenchPicture source;
  BenchPicture dest;
  BenchPicture original;
  Bitmap sourceBitmap = source.bitmap();
  Bitmap destBitmap = dest.bitmap();
  explicit AddPictures(ScreenSize size) : source(size), dest(size), original(size) {
    fillScene(source, 3);
    fillScene(original, 4);
    reset();
  }
  void reset() { dest.copyFrom(original); }
};

}  // namespace

void registerAddBenchmarks() {
  OperationBench<AddPictures>("AddBitmapSaturated",
                              [](AddPictures& p) {
                                return Bound{[&p] { AddBitmapSaturated(p.sourceBitmap, p.destBitmap); }, &p.dest};
                              })
      .peer("pixman_add",
            [](AddPictures& p) {
              return Bound{pixmanCompositeStep(PIXMAN_OP_ADD, pixmanOf(p.source), p.dest), &p.dest};
            })
      .peer("libyuv_ARGBAdd",
            [](AddPictures& p) {
              return Bound{[&p] {
                             const int stride = static_cast<int>(p.dest.stride());
                             libyuv::ARGBAdd(p.source.data(), stride, p.dest.data(), stride, p.dest.data(), stride,
                                             stride / 4, p.dest.height());
                           },
                           &p.dest};
            })
      .peer("opencv_add", [](AddPictures& p) {
        return Bound{[source = matOf(p.source), dest = matOf(p.dest)] { cv::add(source, dest, dest); }, &p.dest};
      });
}

}  // namespace orvanel::bench
