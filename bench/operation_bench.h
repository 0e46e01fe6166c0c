// OperationBench: registers one pixel operation's contest for every screen size:
//   <operation>/memcpy/<W>x<H>   memcpy of the picture's bytes, the reference,
//   <operation>/orvanel/<W>x<H>  our implementation,
//   <operation>/<peer>/<W>x<H>   each peer library doing the same work.
//
// `Pictures` is the operation's prepared input, built from a ScreenSize outside the
// timing; when it has reset(), reset() runs untimed before every step (for operations
// whose repetition would otherwise drift the picture towards a flat one); when it has
// describe(state), that adds counters describing the input. A peer's
// pixels are compared once with ours after one step from the same input, and the
// benchmark's label says whether they agree, so that a peer doing other work shows up.
// Bytes processed count the destination picture's bytes per step.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/picture.h"

namespace orvanel::bench {

// One contestant bound to prepared pictures: the timed step and where its result lands.
struct Bound {
  std::function<void()> step;
  const BenchPicture* result = nullptr;
};

template <class Pictures>
using Contestant = std::function<Bound(Pictures&)>;

const std::vector<ScreenSize>& screenSizes();  // 1920x1080 and 3840x2160
std::string benchmarkName(const std::string& operation, const std::string& contestant, ScreenSize size);
void registerMemcpyReference(const std::string& operation, ScreenSize size);

template <class Pictures>
class OperationBench {
 public:
  OperationBench(std::string operation, Contestant<Pictures> ours)
      : operation_(std::move(operation)), ours_(std::move(ours)) {
    for (ScreenSize size : screenSizes()) {
      registerMemcpyReference(operation_, size);
      add("orvanel", ours_, size, false);
    }
  }

  OperationBench& peer(const std::string& name, Contestant<Pictures> contestant) {
    for (ScreenSize size : screenSizes()) add(name, contestant, size, true);
    return *this;
  }

 private:
  void add(const std::string& name, Contestant<Pictures> contestant, ScreenSize size, bool compare) {
    auto agreement = std::make_shared<std::optional<bool>>();
    benchmark::RegisterBenchmark(
        benchmarkName(operation_, name, size).c_str(),
        [ours = ours_, contestant, size, compare, agreement](benchmark::State& state) {
          if (compare) {
            if (!*agreement) *agreement = sameResult(ours, contestant, size);
            state.SetLabel(**agreement ? "same pixels" : "PIXELS DIFFER");
          }
          Pictures pictures(size);
          if constexpr (requires { pictures.describe(state); }) pictures.describe(state);
          Bound bound = contestant(pictures);
          for (auto _ : state) {
            if constexpr (requires { pictures.reset(); }) {
              state.PauseTiming();
              pictures.reset();
              state.ResumeTiming();
            }
            bound.step();
            benchmark::ClobberMemory();
          }
          state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                                  static_cast<std::int64_t>(size.bytes()));
        });
  }

  static bool sameResult(const Contestant<Pictures>& ours, const Contestant<Pictures>& theirs, ScreenSize size) {
    Pictures a(size);
    Pictures b(size);
    Bound x = ours(a);
    Bound y = theirs(b);
    x.step();
    y.step();
    return x.result->samePixels(*y.result);
  }

  std::string operation_;
  Contestant<Pictures> ours_;
};

}  // namespace orvanel::bench
