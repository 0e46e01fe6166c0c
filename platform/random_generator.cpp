#include "platform/random_generator.h"

#include <chrono>

namespace orvanel {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Any odd increment gives a full-period stream; this is PCG's reference one.
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

// Stream 0 keeps the reference increment. Another takes one scrambled from its number
// (SplitMix64's finaliser), as streams with increments close together start out alike;
// an odd one keeps the period full.
std::uint64_t incrementOf(std::uint32_t stream) {
  if (stream == 0) return kIncrement;
  std::uint64_t z = stream * 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return (z ^ (z >> 31)) | 1u;
}

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed, std::uint32_t stream) : increment_(incrementOf(stream)) {
  this->seed(seed);
}

void RandomGenerator::seed(std::uint64_t seed) {
  state_ = 0;
  next();
  state_ += seed;
  next();
}

std::uint32_t RandomGenerator::next() {
  std::uint64_t old = state_;
  state_ = old * kMultiplier + increment_;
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
