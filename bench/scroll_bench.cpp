// ScrollBitmap by 30 pixels (the backdrop change's step) in each direction, in place.
// The peers have no in-place scroll of overlapping areas, so they copy the same moved
// area, the same bytes, from the picture into a second picture that starts as its
// copy; their result is then the scrolled picture, as ours is. Peers: OpenCV's
// copyTo, libyuv's CopyPlane (the row copy behind its ARGBCopy, taken directly
// because a moved row of (W-30)*3 bytes is not a whole number of 4-byte pixels) and
// pixman's SRC composite.
#include <libyuv/planar_functions.h>

#include <opencv2/core.hpp>
#include <string>

#include "bench/benchmarks.h"
#include "bench/operation_bench.h"
#include "bench/peer_views.h"
#include "bitmaps/bmp_ops.h"

namespace orvanel::bench {

namespace {

constexpr int kCount = 30;

// The moved area of a scroll: the rectangle read and the top-left corner it lands on.
struct Move {
  cv::Rect from;
  cv::Point to;
};

Move moveOf(std::uint8_t direction, int width, int height) {
  switch (direction) {
    case 0: return {{0, 0, width - kCount, height}, {kCount, 0}};
    case 1: return {{kCount, 0, width - kCount, height}, {0, 0}};
    case 2: return {{0, kCount, width, height - kCount}, {0, 0}};
    default: return {{0, 0, width, height - kCount}, {0, kCount}};
  }
}

template <std::uint8_t Direction>
struct ScrollPictures {
  BenchPicture picture;
  BenchPicture copy;
  Bitmap bitmap = picture.bitmap();
  Move move = moveOf(Direction, picture.width(), picture.height());
  explicit ScrollPictures(ScreenSize size) : picture(size), copy(size) {
    fillScene(picture, 6);
    copy.copyFrom(picture);
  }
  std::uint8_t* fromBytes() { return picture.data() + move.from.y * picture.stride() + move.from.x * 3; }
  std::uint8_t* toBytes() { return copy.data() + move.to.y * copy.stride() + move.to.x * 3; }
};

template <std::uint8_t Direction>
void registerDirection(const char* name) {
  using Pictures = ScrollPictures<Direction>;
  OperationBench<Pictures>(std::string("ScrollBitmap ") + name,
                           [](Pictures& p) { return Bound{[&p] { ScrollBitmap(p.bitmap, Direction, kCount); }, &p.picture}; })
      .peer("opencv_copyTo",
            [](Pictures& p) {
              return Bound{[from = matOf(p.picture)(p.move.from),
                            to = matOf(p.copy)(cv::Rect(p.move.to, p.move.from.size()))] { from.copyTo(to); },
                           &p.copy};
            })
      .peer("libyuv_CopyPlane",
            [](Pictures& p) {
              return Bound{[&p] {
                             const int stride = static_cast<int>(p.picture.stride());
                             libyuv::CopyPlane(p.fromBytes(), stride, p.toBytes(), stride, p.move.from.width * 3,
                                               p.move.from.height);
                           },
                           &p.copy};
            })
      .peer("pixman_src", [](Pictures& p) {
        return Bound{[&p, from = pixmanOf(p.picture), to = pixmanOf(p.copy)] {
                       pixman_image_composite32(PIXMAN_OP_SRC, from.get(), nullptr, to.get(), p.move.from.x,
                                                p.move.from.y, 0, 0, p.move.to.x, p.move.to.y, p.move.from.width,
                                                p.move.from.height);
                     },
                     &p.copy};
      });
}

}  // namespace

void registerScrollBenchmarks() {
  registerDirection<0>("right");
  registerDirection<1>("left");
  registerDirection<2>("up");
  registerDirection<3>("down");
}

}  // namespace orvanel::bench
