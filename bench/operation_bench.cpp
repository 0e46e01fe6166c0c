/*
 * Supplies what a contest needs regardless of its picture type: OperationBench loops over these
 * sizes, builds its names here and registers the memcpy reference for a size before the
 * contestants.
 */
#include "bench/operation_bench.h"

#include <cstring>

namespace orvanel::bench {

const std::vector<ScreenSize>& screenSizes() {
  static const std::vector<ScreenSize> sizes{{1920, 1080}, {3840, 2160}};
  return sizes;
}

std::string benchmarkName(const std::string& operation, const std::string& contestant, ScreenSize size) {
  return operation + "/" + contestant + "/" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

void registerMemcpyReference(const std::string& operation, ScreenSize size) {
  benchmark::RegisterBenchmark(benchmarkName(operation, "memcpy", size).c_str(), [size](benchmark::State& state) {
    BenchPicture source(size);
    BenchPicture dest(size);
    fillScene(source, 7);
    for (auto _ : state) {
      std::memcpy(dest.data(), source.data(), size.bytes());
      // Nobody reads dest, so these two calls keep the compiler from dropping the copy.
      benchmark::DoNotOptimize(dest.data());
      benchmark::ClobberMemory();
    }
    // At 1920x1080 a row is 5760 bytes, so each iteration counts 6220800.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size.bytes()));
  });
}

}  // namespace orvanel::bench
