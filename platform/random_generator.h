// RandomGenerator: the process's random numbers, a PCG32 of our own (O'Neill's
// permuted congruential generator, 64-bit state, 32-bit output).
//
// Random(n) is exactly uniform over 0 .. n-1 (rejection of the biased low range, no
// modulo bias) and gives 0 for n <= 0. A generator built from a seed repeats its
// sequence, which benchmarks and demos rely on; Randomize() reseeds it from the clock.
// Each stream is a sequence of its own (PCG's increment): generators of different
// streams seeded alike, as two scenes started in one clock tick are, never fly the
// same battle. Stream 0 is the process's one scene.
#pragma once

#include <cstdint>

#include "platform/random_source.h"

namespace orvanel {

class RandomGenerator : public RandomSource {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0, std::uint32_t stream = 0);

  std::int32_t Random(std::int32_t n) override;
  void Randomize() override;

  void seed(std::uint64_t seed);
  std::uint32_t next();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_;
};

}  // namespace orvanel
