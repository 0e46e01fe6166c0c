// ShiftBrightness against OpenCV's saturating add/subtract of a scalar. The amount
// alternates between -30 (the explosion's fade step) and +30, so that repetition keeps
// the picture from sinking into black.
#include <opencv2/core.hpp>

#include "bench/benchmarks.h"
#include "bench/operation_bench.h"
#include "bench/peer_views.h"
#include "bitmaps/bmp_ops.h"

namespace orvanel::bench {

namespace {

struct BrightnessPictures {
  BenchPicture picture;
  Bitmap bitmap = picture.bitmap();
  std::int16_t amount = 30;
  explicit BrightnessPictures(ScreenSize size) : picture(size) { fillScene(picture, 2); }
  std::int16_t nextAmount() { return amount = static_cast<std::int16_t>(-amount); }
};

}  // namespace

void registerBrightnessBenchmarks() {
  OperationBench<BrightnessPictures>("ShiftBrightness",
                                     [](BrightnessPictures& p) {
                                       return Bound{[&p] { ShiftBrightness(p.bitmap, p.nextAmount()); }, &p.picture};
                                     })
      .peer("opencv_add", [](BrightnessPictures& p) {
        return Bound{[&p, mat = matOf(p.picture)] {
                       const std::int16_t amount = p.nextAmount();
                       if (amount < 0) {
                         cv::subtract(mat, cv::Scalar::all(-amount), mat);
                       } else {
                         cv::add(mat, cv::Scalar::all(amount), mat);
                       }
                     },
                     &p.picture};
      });
}

}  // namespace orvanel::bench
