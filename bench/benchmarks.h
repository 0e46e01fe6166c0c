// The benchmark groups, registered by main() in this order (the order they run in).
#pragma once

namespace orvanel::bench {

void registerMirrorBenchmarks();
void registerBrightnessBenchmarks();
void registerAddBenchmarks();
void registerBlitBenchmarks();
void registerScrollBenchmarks();
void registerStretchBenchmarks();
void registerSmoothLineBenchmarks();

}  // namespace orvanel::bench
