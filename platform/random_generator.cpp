#include "platform/random_generator.h"

#include <chrono>

namespace orvanel {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Any odd increment gives a full-period stream; this is PCG's reference one.
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) { this->seed(seed); }

void RandomGenerator::seed(std::uint64_t seed) {
  state_ = 0;
  next();
  state_ += seed;
  next();
}

std::uint32_t RandomGenerator::next() {
  std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

std::int32_t RandomGenerator::Random(std::int32_t n) {
  if (n <= 0) return 0;
  auto bound = static_cast<std::uint32_t>(n);
  // 2^32 mod bound: outputs below it would make the low results more likely.
  std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    std::uint32_t r = next();
    if (r >= threshold) return static_cast<std::int32_t>(r % bound);
  }
}

void RandomGenerator::Randomize() {
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  seed(static_cast<std::uint64_t>(now));
}

}  // namespace orvanel
