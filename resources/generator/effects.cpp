#include "resources/generator/effects.h"

#include <cmath>

#include "resources/generator/det_math.h"
#include "resources/generator/layer.h"
#include "resources/generator/noise.h"
#include "resources/generator/ship_art.h"

namespace orvanel::art {
namespace {

// Fire colours by heat: black, deep red, orange, yellow, white.
Rgb fireRamp(double heat) {
  struct Stop {
    double at;
    Rgb colour;
  };
  static const Stop stops[] = {{0.0, {0, 0, 0}},          {0.18, {0.35, 0.02, 0.0}}, {0.38, {0.85, 0.18, 0.02}},
                               {0.58, {1.0, 0.52, 0.08}}, {0.78, {1.0, 0.86, 0.3}},  {1.0, {1.0, 1.0, 0.95}}};
  heat = clamp01(heat);
  for (int i = 1; i < 6; ++i) {
    if (heat <= stops[i].at) {
      const double t = (heat - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
      return mixRgb(stops[i - 1].colour, stops[i].colour, t);
    }
  }
  return stops[5].colour;
}

}  // namespace

Bitmap MakeExplosion() {
  const int w = 250, h = 241;
  const double cx = w / 2.0, cy = h / 2.0, radius = 112;
  Layer layer(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - cx) / radius, dy = (y + 0.5 - cy) / radius;
      const double r = std::sqrt(dx * dx + dy * dy);
      const double angle = datan2(dy, dx);
      // Flame tongues: the fireball's edge is pushed in and out by noise around its
      // rim, and billows inside come from noise that is stretched outwards.
      const double rim = 0.62 + 0.38 * fbm2(dcos(angle) * 2.2 + 7, dsin(angle) * 2.2 + 3, 11, 5);
      const double billow = clamp01((fbm2(dx * 4 + r * 3, dy * 4 - r * 2, 23, 5) - 0.3) / 0.4);
      const double body = clamp01(1 - r / rim);
      double heat = dpow(body, 0.7) * (0.22 + 0.95 * billow) + 0.9 * dexp(-r * r * 18);
      heat += 0.12 * smoothstep(0.6, 0.9, fbm2(dx * 9, dy * 9, 37, 3)) * body;
      // A glowing red halo along the flames' edge, so that they fade without a dark seam.
      const double edge = (r - rim) / 0.2;
      heat = std::fmax(heat, 0.25 * dexp(-edge * edge));
      layer.add(x, y, fireRamp(heat) * smoothstep(1.15, 0.9, r));
    }
  }
  // Sparks flung out of the blast.
  Rng rng(0xf12e);
  for (int i = 0; i < 90; ++i) {
    const double a = rng.range(0, 2 * kPi), d = rng.range(0.55, 1.05) * radius;
    const double sx = cx + dcos(a) * d, sy = cy + dsin(a) * d;
    const double bright = rng.range(0.4, 1);
    for (int y = static_cast<int>(sy) - 2; y <= static_cast<int>(sy) + 2; ++y) {
      for (int x = static_cast<int>(sx) - 2; x <= static_cast<int>(sx) + 2; ++x) {
        const double g = dexp(-((x + 0.5 - sx) * (x + 0.5 - sx) + (y + 0.5 - sy) * (y + 0.5 - sy)) * 1.2);
        layer.add(x, y, Rgb{1, 0.75, 0.35} * (g * bright));
      }
    }
  }
  return layer.onBlack();
}

Bitmap MakeShieldFlare() {
  const int w = 263, h = 223;
  // The left half of an ellipse whose centre lies on the right edge: its curve is the
  // shield's front, and the glow fades towards the flat right side.
  const double cx = w - 1, cy = (h - 1) / 2.0, rx = w - 4, ry = h / 2.0 - 3;
  Layer layer(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double nx = (x - cx) / rx, ny = (y - cy) / ry;
      const double rho = std::sqrt(nx * nx + ny * ny);
      const double across = static_cast<double>(x) / (w - 1);  // 0 at the front, 1 at the back
      const double shell = rho <= 1 ? dpow(rho, 5) : dexp(-(rho - 1) * (rho - 1) * 900);
      const double ripple = 0.75 + 0.25 * fbm2(nx * 6 + rho * 10, ny * 6, 51, 4);
      const double fill = rho <= 1 ? 0.22 * (1 - across) * (1 - across) : 0;
      const double falloff = 1 - smoothstep(0.0, 1.0, across);
      double glow = (shell * 1.15 + fill) * ripple * falloff;
      // Fade the horns of the half ellipse so the flare has no hard top and bottom.
      glow *= smoothstep(0.0, 0.12, 1 - std::fabs(ny));
      const double hot = smoothstep(0.75, 1.1, glow);
      layer.add(x, y, Rgb{0.12 * glow + 0.6 * hot, glow, 0.3 * glow + 0.4 * hot});
    }
  }
  return layer.onBlack();
}

Bitmap MakeWarpFlash() {
  const int s = 50;
  const double c = (s - 1) / 2.0;
  Layer layer(s, s);
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) {
      const double dx = std::fabs(x - c) / c, dy = std::fabs(y - c) / c;
      const double r = std::sqrt(dx * dx + dy * dy);
      // Four points along the axes: thin where they are long, fading to the tips.
      const double spikeX = dexp(-dy * dy * 420 / (0.15 + (1 - dx) * 1.6)) * clamp01(1 - dx);
      const double spikeY = dexp(-dx * dx * 420 / (0.15 + (1 - dy) * 1.6)) * clamp01(1 - dy);
      const double core = dexp(-r * r * 14);
      const double v = clamp01(spikeX + spikeY) * 0.95 + core;
      const double white = smoothstep(0.85, 1.6, v);
      layer.add(x, y, Rgb{v, v * 0.85, v * 0.15 + white * 0.7});
    }
  }
  return layer.onBlack();
}

Bitmap MakePreviewShip() {
  ShipBuilder b(60, 14, 0x9e1);
  b.panelSpacing = 0;
  const Rgb hull = hexRgb(0xB8C4D6), dark = hexRgb(0x5A6578);
  b.capsule(0.12, 0.72, 0.55, 0.72, 0.13, dark, 1);
  b.polygon({{0.06, 0.22}, {0.62, 0.3}, {0.98, 0.5}, {0.62, 0.68}, {0.06, 0.72}}, hull, 1.5);
  b.polygon({{0.18, 0.25}, {0.3, 0.02}, {0.4, 0.02}, {0.42, 0.28}}, dark, 1);
  b.glass(0.72, 0.43, 0.07, 0.12, hexRgb(0x5FD0FF));
  b.windows(0.2, 0.5, 0.55, 0.5, 5, hexRgb(0xFFE9A8));
  b.engine(0.06, 0.47, 0.17, hexRgb(0x66AAFF));
  return b.render(true).onBlack();
}


}  // namespace orvanel::art
