// SeededRandom: the program's own generator, started from a fixed seed that the clock
// never replaces, so that a headless scene repeats itself run after run. Randomize
// only counts its calls.
#pragma once

#include <cstdint>

#include "platform/random_generator.h"

namespace orvanel {

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}

  std::int32_t Random(std::int32_t n) override { return generator_.Random(n); }
  void Randomize() override { ++seeds_; }
  int seeds() const { return seeds_; }

 private:
  RandomGenerator generator_;
  int seeds_ = 0;
};

}  // namespace orvanel
