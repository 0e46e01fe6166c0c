// Series evaluations after range reduction; accurate to a few ulp, which is plenty for
// art, and identical on every build because the operation order is fixed.
#include "resources/generator/det_math.h"

#include <cmath>

namespace orvanel::art {
namespace {

constexpr double kLn2 = 0.69314718055994530942;

// sin(r) for |r| <= pi/2 by its Taylor series.
double sinSeries(double r) {
  const double r2 = r * r;
  double term = r;
  double sum = r;
  for (int n = 1; n <= 11; ++n) {
    term = -term * r2 / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

// atan(t) for 0 <= t <= 1.
double atanUnit(double t) {
  // Two halvings of the angle bring t below tan(pi/16), where the series is quick.
  t = t / (1 + std::sqrt(1 + t * t));
  t = t / (1 + std::sqrt(1 + t * t));
  const double t2 = t * t;
  double term = t;
  double sum = t;
  for (int n = 1; n <= 12; ++n) {
    term = -term * t2;
    sum += term / (2 * n + 1);
  }
  return 4 * sum;
}

}  // namespace

double dsin(double x) {
  const double twoPi = 2 * kPi;
  double r = x - std::floor(x / twoPi + 0.5) * twoPi;  // -pi .. pi
  if (r > kPi / 2) r = kPi - r;
  if (r < -kPi / 2) r = -kPi - r;
  return sinSeries(r);
}

double dcos(double x) { return dsin(x + kPi / 2); }

double dexp(double x) {
  if (x < -700) return 0;
  if (x > 700) x = 700;
  const double k = std::floor(x / kLn2 + 0.5);
  const double r = x - k * kLn2;
  double term = 1;
  double sum = 1;
  for (int n = 1; n <= 14; ++n) {
    term = term * r / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

double dlog(double x) {
  int e = 0;
  const double m = std::frexp(x, &e);  // 0.5 <= m < 1
  const double s = (m - 1) / (m + 1);
  const double s2 = s * s;
  double term = s;
  double sum = s;
  for (int n = 1; n <= 20; ++n) {
    term *= s2;
    sum += term / (2 * n + 1);
  }
  return 2 * sum + e * kLn2;
}

double dpow(double base, double e) { return base <= 0 ? 0 : dexp(e * dlog(base)); }

double datan2(double y, double x) {
  if (x == 0 && y == 0) return 0;
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  double a = ay <= ax ? atanUnit(ay / ax) : kPi / 2 - atanUnit(ax / ay);
  if (x < 0) a = kPi - a;
  return y < 0 ? -a : a;
}

}  // namespace orvanel::art
