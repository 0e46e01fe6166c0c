// The planets of the sample fleet: lit spheres with a terminator, surface detail from
// 3-D noise on the sphere (continents and clouds, cloud bands, craters, ice cracks,
// glowing lava) and an atmosphere rim. Each lies on its transparent key colour, which
// its top-left pixel holds.
#include <cmath>

#include "resources/generator/det_math.h"
#include "resources/generator/fleet.h"
#include "resources/generator/layer.h"
#include "resources/generator/noise.h"

namespace orvanel::art {
namespace {

enum class Surface { Terran, Gas, Ice, Lava, Cratered };

struct PlanetDesign {
  const char* name;
  int radius;
  Surface surface;
  std::uint32_t seed;
  Rgb base, second, third;  // the surface's palette
  Rgb atmosphere;           // black for none
  bool rings;
  bool magentaKey;          // hard edges on magenta instead of soft edges on black
};

// y grows downwards as in the picture, and z points at the viewer.
struct Sphere {
  double x, y, z;  // the surface point, unit length
};

// Returns the colour before lighting. Only Lava sets `glow`; the other surfaces leave the caller's
// value as it is.
Rgb surfaceColour(const PlanetDesign& d, const Sphere& p, Rgb& glow) {
  switch (d.surface) {
    case Surface::Terran: {
      const double h = fbm3(p.x * 1.8 + 3, p.y * 1.8, p.z * 1.8, d.seed, 6);
      // Heights below 0.5 are sea, darkest at 0.3 and under; the rest is land, turning from
      // `second` to `third` between 0.52 and 0.7.
      Rgb c = h < 0.5 ? mixRgb(d.base * 0.6, d.base, smoothstep(0.3, 0.5, h))
                      : mixRgb(d.second, d.third, smoothstep(0.52, 0.7, h));
      // Higher ground freezes further from the poles: the ice starts at |y| = 0.77 for h = 0.5 and
      // at 0.75 for h = 0.7.
      if (std::fabs(p.y) > 0.82 - 0.1 * h) c = Rgb{0.92, 0.95, 0.98};
      const double cloud = smoothstep(0.5, 0.68, fbm3(p.x * 3 + 9, p.y * 6, p.z * 3, d.seed + 7, 5));
      return mixRgb(c, Rgb{1, 1, 1}, cloud * 0.85);
    }
    case Surface::Gas: {
      const double turb = fbm3(p.x * 2.5, p.y * 2.5, p.z * 2.5, d.seed, 5);
      // From pole to pole the phase advances by 28 radians, about four and a half bands; the noise
      // shifts it so that their edges waver.
      const double band = 0.5 + 0.5 * dsin(p.y * 14 + turb * 5);
      Rgb c = mixRgb(d.base, d.second, band);
      c = mixRgb(c, d.third, smoothstep(0.55, 0.8, fbm3(p.x * 6, p.y * 18, p.z * 6, d.seed + 3, 3)) * 0.5);
      const double sx = (p.x + 0.25) / 0.2, sy = (p.y - 0.3) / 0.09;  // a great storm
      const double storm = dexp(-(sx * sx + sy * sy) * 1.5) * (p.z > 0 ? 1 : 0);
      return mixRgb(c, d.third * 1.1, storm);
    }
    case Surface::Ice: {
      const double n = fbm3(p.x * 3, p.y * 3, p.z * 3, d.seed, 5);
      // Cracks follow the contour where the noise crosses 0.5 and fade out 0.03 to either side,
      // which gives thin connected lines.
      const double crack = 1 - smoothstep(0.0, 0.03, std::fabs(fbm3(p.x * 4 + 5, p.y * 4, p.z * 4, d.seed + 1, 4) - 0.5));
      return mixRgb(mixRgb(d.base, d.second, n), d.third, crack * 0.8);
    }
    case Surface::Lava: {
      const double n = fbm3(p.x * 2.5, p.y * 2.5, p.z * 2.5, d.seed, 5);
      // Peaks at 1 where the noise is 0.5. Lava starts at 0.9, that is, within 0.05 of that
      // contour.
      const double ridge = 1 - std::fabs(2 * fbm3(p.x * 3.5 + 1, p.y * 3.5, p.z * 3.5, d.seed + 2, 5) - 1);
      const double lava = smoothstep(0.9, 0.985, ridge);
      glow = d.third * (lava * 1.1);  // glows on the night side too
      return mixRgb(d.base, d.second, n) * (1 - lava * 0.6);
    }
    case Surface::Cratered: {
      Rgb c = mixRgb(d.base, d.second, fbm3(p.x * 4, p.y * 4, p.z * 4, d.seed, 5));
      // Restarted for every pixel so that each one sees the same 40 craters; a generator that ran
      // on would scatter them differently at each point.
      Rng rng(d.seed);
      double shade = 1;
      for (int i = 0; i < 40; ++i) {
        const double cx = rng.range(-1, 1), cy = rng.range(-1, 1), cz = rng.range(-1, 1);
        const double len = std::sqrt(cx * cx + cy * cy + cz * cz);
        const double radius = 0.05 + 0.22 * rng.uniform() * rng.uniform();
        // Dividing by the length puts the crater's centre on the sphere's surface.
        const double dx = p.x - cx / len, dy = p.y - cy / len, dz = p.z - cz / len;
        const double dist = std::sqrt(dx * dx + dy * dy + dz * dz) / radius;
        // The floor brightens from 0.82 at the centre to 0.905 near its edge, then comes a bright
        // rim. Overlapping craters multiply.
        if (dist < 0.85) shade *= 0.82 + 0.1 * dist;
        else if (dist < 1.15) shade *= 1.12;
      }
      return c * shade;
    }
  }
  return d.base;
}

Layer renderPlanet(const PlanetDesign& d) {
  const double R = d.radius;
  // The wider margin leaves room for the outer glow, and the test for that glow below relies on it
  // being more than 2.
  const int margin = d.atmosphere.r + d.atmosphere.g + d.atmosphere.b > 0 ? 6 : 2;
  const double ringOuter = 2.15 * R, ringTilt = 0.28;
  // Halcyon, radius 56 with rings, becomes 240 + 4 = 244 wide and 112 + 4 = 116 high.
  const int width = d.rings ? static_cast<int>(2 * ringOuter) + 2 * margin : static_cast<int>(2 * R) + 2 * margin;
  const int height = static_cast<int>(2 * R) + 2 * margin;
  const double cx = width / 2.0, cy = height / 2.0;
  // Very nearly unit length, as the plain dot product below needs.
  const double lx = -0.62, ly = -0.38, lz = 0.69;  // from the upper left, a little in front
  Layer layer(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double nx = (x + 0.5 - cx) / R, ny = (y + 0.5 - cy) / R;
      const double r = std::sqrt(nx * nx + ny * ny);
      // Ring behind the planet first, then the planet, then the ring in front.
      const double rx = (x + 0.5 - cx), ry = (y + 0.5 - cy) / ringTilt;
      // `ry` was divided by the tilt, which turns the flattened ring back into a circle, so one
      // distance in planet radii places the bands.
      const double rr = std::sqrt(rx * rx + ry * ry) / R;
      double ringAlpha = 0;
      Rgb ringColour;
      if (d.rings && rr > 1.35 && rr < ringOuter / R) {
        const double bands = fbm2(rr * 9, 0.5, d.seed + 11, 4);
        ringAlpha = smoothstep(0.3, 0.6, bands) * 0.85 * smoothstep(1.35, 1.45, rr) * (1 - smoothstep(2.0, 2.15, rr));
        ringColour = mixRgb(d.second, d.third, bands) * (0.7 + 0.3 * smoothstep(-1, 1, -ry / R));
      }
      // The upper half is the far side: painted before the sphere, it is hidden where the two
      // overlap.
      if (ringAlpha > 0 && ry < 0) layer.over(x, y, ringColour, ringAlpha);
      const double cover = coverage((r - 1) * R);
      if (cover > 0) {
        // Soft edge pixels can lie just outside r = 1, where the root would otherwise be of a
        // negative number.
        const double nz = std::sqrt(std::fmax(0, 1 - r * r));
        const Sphere p{nx, ny, nz};
        Rgb glow;
        const Rgb albedo = surfaceColour(d, p, glow);
        const double lambert = nx * lx + ny * ly + nz * lz;
        const double lit = smoothstep(-0.12, 0.45, lambert) * (0.25 + 0.85 * std::fmax(0, lambert));
        // The 0.03 keeps the night side from going fully black; `glow` is added after the light so
        // that it does not depend on it.
        Rgb c = albedo * (0.03 + lit) + glow;
        // Grows towards the edge, where nz reaches 0, and fades out on the night side.
        const double limb = dpow(1 - nz, 3) * smoothstep(-0.3, 0.4, lambert);
        c = c + d.atmosphere * (limb * 0.9);
        layer.over(x, y, c, cover);
      }
      if (ringAlpha > 0 && ry >= 0) layer.over(x, y, ringColour, ringAlpha);
      if (r > 1 && margin > 2) {
        const double facing = smoothstep(-0.6, 0.8, -(nx * -lx + ny * -ly) / r);
        // Six pixels out the exponential is down to about 0.015, so the glow has faded before the
        // picture ends.
        layer.add(x, y, d.atmosphere * (dexp(-(r - 1) * R * 0.7) * 0.55 * facing));
      }
    }
  }
  return layer;
}

const PlanetDesign kPlanets[] = {
    {"Thalassa", 80, Surface::Terran, 101, hexRgb(0x1F4F9A), hexRgb(0x4F7F3A), hexRgb(0x9A8456), hexRgb(0x6FB4FF), false, false},
    {"Jovara", 100, Surface::Gas, 102, hexRgb(0xC9A27A), hexRgb(0x8E5A3A), hexRgb(0xE8D2B0), hexRgb(0xD8B890), false, false},
    {"Halcyon", 56, Surface::Gas, 103, hexRgb(0xB8C890), hexRgb(0x7E9A74), hexRgb(0xE6E2C4), hexRgb(0x000000), true, false},
    {"Boreas", 38, Surface::Ice, 104, hexRgb(0xC8E4F0), hexRgb(0x8FB8D0), hexRgb(0x4A7FA0), hexRgb(0x9FE0FF), false, false},
    {"Cinder", 46, Surface::Lava, 105, hexRgb(0x3A2A26), hexRgb(0x5A3E30), hexRgb(0xFF6A1A), hexRgb(0x000000), false, false},
    {"Ashfall", 30, Surface::Cratered, 106, hexRgb(0x8A8680), hexRgb(0x5E5A56), hexRgb(0x000000), hexRgb(0x000000), false, true},
};

}  // namespace

std::vector<FleetPlanet> MakeFleetPlanets() {
  std::vector<FleetPlanet> planets;
  for (const PlanetDesign& d : kPlanets) {
    const Layer layer = renderPlanet(d);
    // The magenta value reads the same with red and blue swapped, so byte order does not matter
    // here.
    planets.push_back({d.name, d.magentaKey ? layer.onKeyHard(0xFF00FF) : layer.onBlackSolid()});
  }
  return planets;
}

}  // namespace orvanel::art
