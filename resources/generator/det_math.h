// Deterministic maths for the art generator.
//
// The committed pictures and sounds must come out byte for byte the same from a Debug
// build with sanitizers and an optimised build, today and with the next libm. So the
// generator never calls the library's transcendental functions: these use only
// +, -, *, /, sqrt, floor and ldexp, which IEEE 754 defines exactly, in a fixed order.
#pragma once

namespace orvanel::art {

inline constexpr double kPi = 3.14159265358979323846;

double dsin(double x);
double dcos(double x);
double dexp(double x);
double dlog(double x);                // x > 0
double dpow(double base, double e);   // base > 0; 0 gives 0
double datan2(double y, double x);

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double smoothstep(double e0, double e1, double x) {
  const double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

}  // namespace orvanel::art
