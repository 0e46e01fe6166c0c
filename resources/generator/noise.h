// Seeded randomness for the art generator: a small PRNG and value noise.
//
// Both are our own integer code (no std distributions, whose output may change between
// library versions), so a seed always gives the same stream and the same noise field.
#pragma once

#include <cstdint>

namespace orvanel::art {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform();                         // 0 <= u < 1
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  int below(int n);                         // 0 .. n-1
  double gaussianish();                     // mean 0, spread about 1 (sum of uniforms)

 private:
  std::uint64_t state_;
};

// Smooth value noise in 0..1 on an integer lattice, and its fractal sum (fbm, also
// 0..1). The seed picks an independent field.
double valueNoise2(double x, double y, std::uint32_t seed);
double valueNoise3(double x, double y, double z, std::uint32_t seed);
double fbm2(double x, double y, std::uint32_t seed, int octaves);
double fbm3(double x, double y, double z, std::uint32_t seed, int octaves);

// A hash of lattice cells in 0..1, for per-panel or per-star decisions.
double cellHash(int x, int y, std::uint32_t seed);

}  // namespace orvanel::art
