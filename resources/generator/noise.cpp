/*
 * Produces repeatable random numbers in two ways. Rng walks a sequence, so its results depend on
 * the order of calls, while the noise functions hash coordinates and a seed and keep no state. The
 * noise is built up in layers: lattice gives a value per grid point, valueNoise3 blends eight of
 * them, and fbm3 sums several scales of that.
 */
#include "resources/generator/noise.h"

#include <cmath>

namespace orvanel::art {
namespace {

std::uint32_t mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

double lattice(int x, int y, int z, std::uint32_t seed) {
  std::uint32_t h = mix(seed ^ 0x9e3779b9U);
  h = mix(h ^ static_cast<std::uint32_t>(x));
  h = mix(h ^ static_cast<std::uint32_t>(y) * 0x85ebca6bU);
  h = mix(h ^ static_cast<std::uint32_t>(z) * 0xc2b2ae35U);
  // The top 24 bits divided by 2^24 give a value from 0 to just below 1.
  return (h >> 8) * (1.0 / 16777216.0);
}

// The slope is zero at 0 and 1, so neighbouring cells join without visible creases.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

std::uint64_t Rng::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Keeps 53 bits, as many as a double holds exactly, so rounding can never reach 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

// A count of zero or less returns 0 without advancing the sequence.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

double Rng::gaussianish() {
  double s = 0;
  for (int i = 0; i < 4; ++i) s += uniform();
  // Four uniforms have mean 2 and variance 1/3; scaling by the root of 3 brings the spread to 1
  // and limits results to about ±3.46.
  return (s - 2) * 1.7320508;
}

double valueNoise3(double x, double y, double z, std::uint32_t seed) {
  // floor, unlike a plain cast, keeps cells even below zero: -0.25 falls in cell -1 at fraction
  // 0.75.
  const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
  const double tx = fade(x - fx), ty = fade(y - fy), tz = fade(z - fz);
  double plane[2];
  for (int dz = 0; dz < 2; ++dz) {
    const double a = lattice(ix, iy, iz + dz, seed), b = lattice(ix + 1, iy, iz + dz, seed);
    const double c = lattice(ix, iy + 1, iz + dz, seed), d = lattice(ix + 1, iy + 1, iz + dz, seed);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    plane[dz] = top + (bottom - top) * ty;
  }
  return plane[0] + (plane[1] - plane[0]) * tz;
}

double valueNoise2(double x, double y, std::uint32_t seed) { return valueNoise3(x, y, 0.5, seed); }

double fbm3(double x, double y, double z, std::uint32_t seed, int octaves) {
  double sum = 0, amplitude = 0.5, norm = 0, scale = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * valueNoise3(x * scale, y * scale, z * scale, seed + 101U * static_cast<std::uint32_t>(i));
    norm += amplitude;
    amplitude *= 0.5;
    scale *= 2.03;
  }
  // Dividing by the summed weights keeps the result in 0..1; three octaves weigh 0.875 together.
  // At least one octave is needed for a non-zero divisor.
  return sum / norm;
}

double fbm2(double x, double y, std::uint32_t seed, int octaves) { return fbm3(x, y, 0.5, seed, octaves); }

double cellHash(int x, int y, std::uint32_t seed) { return lattice(x, y, 7, seed); }

}  // namespace orvanel::art
