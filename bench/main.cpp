// The benchmark program: our pixel operations against memcpy and the peer libraries.
// Run through scripts/bench.sh, which prints the table of ratios.
#include <benchmark/benchmark.h>

#include <opencv2/core/utility.hpp>

#include "bench/benchmarks.h"

int main(int argc, char** argv) {
  // Every contestant runs on one thread: OpenCV would otherwise spread its work over the
  // cores while ours and the other peers use one.
  cv::setNumThreads(0);

  using namespace orvanel::bench;
  registerMirrorBenchmarks();
  registerBrightnessBenchmarks();
  registerAddBenchmarks();
  registerBlitBenchmarks();
  registerScrollBenchmarks();
  registerStretchBenchmarks();
  registerSmoothLineBenchmarks();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
