// SmoothLineTo, two groups:
//   "SmoothLineTo w=<width>": a long diagonal beam across a screen-sized picture against
//     AGG's anti-aliased outline renderer on the same BGR24 pixels, same end points and
//     width;
//   "SmoothLineTo area": lines of one width but very different bounding boxes
//     (horizontal, shallow, diagonal, steep, vertical; diagonals of different lengths),
//     each with counters of its band's pixels, its beam rectangle's pixels and the time
//     per band pixel, which stays flat when the work follows the band's area and not
//     the bounding box.
// The band's area is counted, not estimated: one line drawn white on black, its touched
// pixels counted.
#include <agg_pixfmt_rgb.h>
#include <agg_rasterizer_outline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_outline_aa.h>
#include <agg_rendering_buffer.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>

#include "bench/benchmarks.h"
#include "bench/operation_bench.h"
#include "bench/picture.h"
#include "bitmaps/bmp_ops.h"

namespace orvanel::bench {

namespace {

constexpr Color kBeamColor = PackColor(255, 96, 0);
constexpr int kAreaWidth = 5;

struct Line {
  Point from;
  Point to;
  int width = 1;
};

void drawOurs(Bitmap& bitmap, const Line& line, Color color) {
  bitmap.canvas.PenColor = color;
  bitmap.canvas.PenWidth = line.width;
  bitmap.canvas.MoveTo(line.from.X, line.from.Y);
  SmoothLineTo(bitmap, line.to.X, line.to.Y);
}

// AGG's outline renderer over a picture's pixels; coordinates at pixel centres.
class AggLine {
 public:
  AggLine(BenchPicture& picture, const Line& line)
      : buffer_(picture.data(), static_cast<unsigned>(picture.width()), static_cast<unsigned>(picture.height()),
                static_cast<int>(picture.stride())),
        line_(line) {
    profile_.width(line.width);
    renderer_.color(agg::rgba8(redOf(kBeamColor), greenOf(kBeamColor), blueOf(kBeamColor)));
  }

  void draw() {
    rasterizer_.move_to_d(line_.from.X + 0.5, line_.from.Y + 0.5);
    rasterizer_.line_to_d(line_.to.X + 0.5, line_.to.Y + 0.5);
    rasterizer_.render(false);
  }

 private:
  using Base = agg::renderer_base<agg::pixfmt_bgr24>;
  using Renderer = agg::renderer_outline_aa<Base>;
  agg::rendering_buffer buffer_;
  agg::pixfmt_bgr24 pixels_{buffer_};
  Base base_{pixels_};
  agg::line_profile_aa profile_;
  Renderer renderer_{base_, profile_};
  agg::rasterizer_outline_aa<Renderer> rasterizer_{renderer_};
  Line line_;
};

std::int64_t bandPixels(ScreenSize size, const Line& line) {
  BenchPicture black(size);
  Bitmap bitmap = black.bitmap();
  drawOurs(bitmap, line, PackColor(255, 255, 255));
  std::int64_t touched = 0;
  for (int y = 0; y < black.height(); ++y) {
    const std::uint8_t* row = black.data() + y * black.stride();
    for (int x = 0; x < black.width(); ++x) touched += (row[3 * x] | row[3 * x + 1] | row[3 * x + 2]) != 0;
  }
  return touched;
}

// The beam's rectangle: the end points' box grown by the pen width on every side.
std::int64_t boundingBoxPixels(const Line& line) {
  const int margin = 2 * line.width;
  return (std::abs(line.to.X - line.from.X) + 1 + margin) *
         static_cast<std::int64_t>(std::abs(line.to.Y - line.from.Y) + 1 + margin);
}

void timeDrawing(benchmark::State& state, const std::function<void()>& draw) {
  for (auto _ : state) {
    draw();
    benchmark::ClobberMemory();
  }
}

void registerWidthContest(int width) {
  for (ScreenSize size : screenSizes()) {
    const Line line{{size.width / 20, size.height / 20}, {size.width - size.width / 20, size.height - size.height / 20},
                    width};
    const std::string operation = "SmoothLineTo w=" + std::to_string(width);
    benchmark::RegisterBenchmark(benchmarkName(operation, "orvanel", size).c_str(),
                                 [size, line](benchmark::State& state) {
                                   BenchPicture picture(size);
                                   fillScene(picture, 10);
                                   Bitmap bitmap = picture.bitmap();
                                   timeDrawing(state, [&] { drawOurs(bitmap, line, kBeamColor); });
                                 });
    benchmark::RegisterBenchmark(benchmarkName(operation, "agg_outline_aa", size).c_str(),
                                 [size, line](benchmark::State& state) {
                                   BenchPicture picture(size);
                                   fillScene(picture, 10);
                                   AggLine agg(picture, line);
                                   timeDrawing(state, [&] { agg.draw(); });
                                 });
  }
}

// A line of `length` pixels through the screen's centre at `degrees` below the horizontal.
Line centredLine(ScreenSize size, double length, double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const int dx = static_cast<int>(std::lround(length / 2 * std::cos(radians)));
  const int dy = static_cast<int>(std::lround(length / 2 * std::sin(radians)));
  const Point centre{size.width / 2, size.height / 2};
  return {{centre.X - dx, centre.Y - dy}, {centre.X + dx, centre.Y + dy}, kAreaWidth};
}

void registerAreaContest() {
  const ScreenSize size = screenSizes().front();
  struct Shape {
    const char* name;
    double length;
    double degrees;
  };
  const Shape shapes[] = {
      {"horizontal L1000", 1000, 0},  {"shallow 20deg L1000", 1000, 20}, {"diagonal L1000", 1000, 45},
      {"steep 70deg L1000", 1000, 70}, {"vertical L1000", 1000, 90},      {"diagonal L250", 250, 45},
      {"diagonal L500", 500, 45},      {"horizontal L250", 250, 0},
  };
  for (const Shape& shape : shapes) {
    const Line line = centredLine(size, shape.length, shape.degrees);
    benchmark::RegisterBenchmark(benchmarkName("SmoothLineTo area", shape.name, size).c_str(),
                                 [size, line](benchmark::State& state) {
                                   const auto band = static_cast<double>(bandPixels(size, line));
                                   BenchPicture picture(size);
                                   fillScene(picture, 11);
                                   Bitmap bitmap = picture.bitmap();
                                   timeDrawing(state, [&] { drawOurs(bitmap, line, kBeamColor); });
                                   using benchmark::Counter;
                                   state.counters["band_px"] = band;
                                   state.counters["bbox_px"] = static_cast<double>(boundingBoxPixels(line));
                                   state.counters["s_per_band_px"] =
                                       Counter(band, Counter::kIsIterationInvariantRate | Counter::kInvert);
                                 });
  }
}

}  // namespace

void registerSmoothLineBenchmarks() {
  for (int width : {1, 3, 5, 8}) registerWidthContest(width);
  registerAreaContest();
}

}  // namespace orvanel::bench
