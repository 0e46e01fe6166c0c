/*
 * Builds a ship from shapes given as fractions of the picture and renders it to a Layer. Shape
 * calls scale their coordinates to pixels and store a distance function with colour, bevel and
 * finish, while windows, engines and lamps go into a second list. Nothing is painted until render,
 * which lays the parts down in call order through shade, gathers the light in a layer of its own
 * and merges the two.
 */
#include "resources/generator/ship_art.h"

#include <algorithm>
#include <cmath>

#include "resources/generator/det_math.h"
#include "resources/generator/noise.h"

namespace orvanel::art {

void ShipBuilder::polygon(std::vector<Vec2> points, Rgb colour, double bevel) {
  for (Vec2& p : points) p = {px(p.x), py(p.y)};
  // The lambda holds its own copy of the scaled points, since it runs in render, long after this
  // call has returned.
  parts_.push_back({[points](double x, double y) { return sdPolygon(x, y, points); }, colour, bevel, Part::Finish::Metal});
}

// rx is a fraction of the width and ry of the height, so equal values give a circle only in a
// square picture.
void ShipBuilder::ellipse(double cx, double cy, double rx, double ry, Rgb colour, double bevel) {
  const double x = px(cx), y = py(cy), a = px(rx), b = py(ry);
  parts_.push_back({[=](double u, double v) { return sdEllipse(u, v, x, y, a, b); }, colour, bevel, Part::Finish::Metal});
}

void ShipBuilder::capsule(double x0, double y0, double x1, double y1, double radius, Rgb colour, double bevel) {
  // The radius follows the height alone, which keeps the end caps round whatever the picture's
  // proportions.
  const double ax = px(x0), ay = py(y0), bx = px(x1), by = py(y1), r = py(radius);
  parts_.push_back({[=](double u, double v) { return sdSegment(u, v, ax, ay, bx, by) - r; }, colour, bevel, Part::Finish::Metal});
}

void ShipBuilder::box(double x0, double y0, double x1, double y1, double radius, Rgb colour, double bevel) {
  const double cx = px((x0 + x1) / 2), cy = py((y0 + y1) / 2), hw = px(x1 - x0) / 2, hh = py(y1 - y0) / 2;
  // A corner radius larger than half a side would break the shape, so it is capped at the smaller
  // half size.
  const double r = std::min({py(radius), hw, hh});
  parts_.push_back({[=](double u, double v) { return sdBox(u, v, cx, cy, hw, hh, r); }, colour, bevel, Part::Finish::Metal});
}

void ShipBuilder::glass(double cx, double cy, double rx, double ry, Rgb tint) {
  const double x = px(cx), y = py(cy), a = px(rx), b = py(ry);
  parts_.push_back({[=](double u, double v) { return sdEllipse(u, v, x, y, a, b); }, tint, 2, Part::Finish::Glass});
}

void ShipBuilder::decal(std::vector<Vec2> points, Rgb colour) {
  for (Vec2& p : points) p = {px(p.x), py(p.y)};
  parts_.push_back({[points](double x, double y) { return sdPolygon(x, y, points); }, colour, 0, Part::Finish::Paint});
}

void ShipBuilder::windows(double x0, double y0, double x1, double y1, int count, Rgb colour) {
  // Mixing in the number of lights stored so far gives each row its own pattern of dark windows.
  // Adding a light before a row therefore changes that row.
  Rng rng(seed_ ^ static_cast<std::uint32_t>(lights_.size() * 7919));
  for (int i = 0; i < count; ++i) {
    // A single window sits in the middle, which also avoids dividing by zero.
    const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
    const bool lit = rng.uniform() > 0.18;
    const Rgb c = lit ? colour * rng.range(0.75, 1.0) : Rgb{0.08, 0.09, 0.12};
    lights_.push_back({px(lerp(x0, x1, t)), py(lerp(y0, y1, t)), 0.9, c, false});
  }
}

void ShipBuilder::engine(double x, double y, double radius, Rgb glow) {
  lights_.push_back({px(x), py(y), py(radius), glow, true});
}

void ShipBuilder::light(double x, double y, double radius, Rgb colour) {
  lights_.push_back({px(x), py(y), radius, colour, false});
}

// Treats the distance field as a height map: its gradient gives the direction of the nearest edge
// and `sd` the depth inside it. The finish then decides which surface effects are applied.
Rgb ShipBuilder::shade(const Part& part, double x, double y, double sd) const {
  // Outward normal from the distance field; the bevel tilts it near the edge.
  const double e = 0.6;
  const double gx = part.sd(x + e, y) - part.sd(x - e, y);
  const double gy = part.sd(x, y + e) - part.sd(x, y - e);
  const double gl = std::sqrt(gx * gx + gy * gy);
  const double depth = -sd;
  // Runs from 0 at the edge to 1 once the bevel is passed. A bevel of 0, as used by decals, counts
  // as flat everywhere.
  const double flat = part.bevel > 0 ? clamp01(depth / part.bevel) : 1;
  // With bevel 4 at depth 1, flat is 0.25: the normal leans outward by 0.75 against 0.70 towards
  // the viewer. The 0.45 keeps its length above zero, so the division below is valid.
  double nx = gl > 0 ? gx / gl * (1 - flat) : 0, ny = gl > 0 ? gy / gl * (1 - flat) : 0, nz = flat + 0.45;
  const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
  nx /= nl;
  ny /= nl;
  nz /= nl;
  const double lx = -0.35, ly = -0.75, lz = 0.56;  // light from the upper left, in front
  const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
  // Darkens the ship downwards, from 1.12 at the top of the picture to 0.57 at the bottom.
  const double vertical = 1.12 - 0.55 * (y / height_);

  if (part.finish == Part::Finish::Glass) {
    const Rgb c = mixRgb(part.colour * 0.35, part.colour, diffuse) * vertical;
    // The high power confines the glint to edges that face the light; a flat face has a diffuse
    // value of about 0.56, which leaves almost nothing.
    const double glint = dpow(diffuse, 18) * 0.9;
    return c + Rgb{glint, glint, glint};
  }
  double k = (0.32 + 0.8 * diffuse) * vertical;
  if (part.finish == Part::Finish::Metal) {
    k *= 0.94 + 0.12 * fbm2(x / 9, y / 9, seed_, 3);
    // Plating starts 1.5 pixels inside the edge, so seams do not cut into the rim. The grid is
    // laid over the picture, not the part, and panelSpacing is read at render time, so one value
    // serves all parts.
    if (panelSpacing > 0 && depth > 1.5) {
      const double rowHeight = std::max(6.0, panelSpacing * 0.6);
      const int row = static_cast<int>(std::floor(y / rowHeight));
      // Shifts each row by its own amount so that upright seams do not line up from row to row.
      // With spacing 14 a row is 8.4 pixels high.
      const double offset = cellHash(row, 0, seed_ + 5) * panelSpacing;
      const int col = static_cast<int>(std::floor((x + offset) / panelSpacing));
      k *= 0.93 + 0.14 * cellHash(col, row, seed_ + 9);  // each plate its own tone
      const double fx = x + offset - col * panelSpacing, fy = y - row * rowHeight;
      if (fx < 1 || fy < 1) k *= 0.74;                  // the seam
      else if (fx < 2 || fy < 2) k *= 1.07;             // its lit lip
    }
  }
  const double spec = dpow(diffuse, 14) * (part.finish == Part::Finish::Metal ? 0.35 : 0.15);
  return part.colour * k + Rgb{spec, spec, spec};
}

// The hull must be complete before the lights are handled, because they test its opacity to decide
// where they may shine.
Layer ShipBuilder::render(bool glowOutside) const {
  Layer hull(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Samples at the pixel's centre, where an edge running exactly through it gives half
      // coverage.
      const double cx = x + 0.5, cy = y + 0.5;
      for (const Part& part : parts_) {
        const double sd = part.sd(cx, cy);
        const double cover = coverage(sd);
        if (cover <= 0) continue;
        hull.over(x, y, shade(part, cx, cy, sd), cover);
      }
    }
  }
  // Glow is summed apart from the hull so that a nozzle rim painted for a later engine cannot
  // cover light already gathered.
  Layer glow(width_, height_);
  for (const Light& l : lights_) {
    const double reach = l.nozzle ? l.radius * 4 : l.radius * 3 + 1;
    for (int y = static_cast<int>(l.y - reach) - 1; y <= static_cast<int>(l.y + reach) + 1; ++y) {
      // An engine's plume trails to the left, so the area reaches 12 radii that way but 4 in the
      // other directions.
      for (int x = static_cast<int>(l.x - reach * (l.nozzle ? 3 : 1)) - 1; x <= static_cast<int>(l.x + reach) + 1; ++x) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        const double dx = x + 0.5 - l.x, dy = y + 0.5 - l.y;
        const bool onHull = hull.at(x, y).a > 0.5;
        if (l.nozzle) {
          // A dark nozzle rim, a white-hot throat and a plume trailing backwards.
          const double r = std::sqrt(dx * dx + dy * dy) / l.radius;
          // r is measured in nozzle radii; multiplying by the radius turns it back into the pixels
          // coverage expects.
          if (r < 1.15 && onHull) hull.over(x, y, Rgb{0.12, 0.12, 0.14}, coverage((r - 1.15) * l.radius));
          const double throat = dexp(-r * r * 2.2);
          const double along = dx < 0 ? -dx / (l.radius * 7) : 0;
          // `along` is 1 at seven radii behind the nozzle. The plume widens with it while fading,
          // down to about 8% at that point.
          const double plume = dx < 0 ? dexp(-dy * dy / (l.radius * l.radius * (0.5 + along))) * dexp(-along * 2.5) : 0;
          const double v = throat * 1.3 + plume * 0.85;
          // Without glowOutside the bright core still leaves the hull: on the centre line the
          // plume stays above 0.35 for about 2.9 radii. Only the faint outer glow is cut off.
          if (onHull || glowOutside || plume > 0.35 || r < 1) {
            glow.add(x, y, l.colour * v + Rgb{1, 1, 1} * (throat * throat * 0.6));
          }
        } else {
          const double g = dexp(-(dx * dx + dy * dy) / (l.radius * l.radius));
          if (onHull || glowOutside) glow.add(x, y, l.colour * (g * 1.4));
        }
      }
    }
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Pixel& g = glow.at(x, y);
      if (g.a <= 0) continue;
      Pixel& p = hull.at(x, y);
      p.r = std::min(1.0, p.r + g.r);
      p.g = std::min(1.0, p.g + g.g);
      p.b = std::min(1.0, p.b + g.b);
      // Opacity rises to at least the brightest channel, so no colour exceeds its alpha and the
      // output forms can divide by it.
      p.a = std::min(1.0, std::max({p.a, p.r, p.g, p.b}));
    }
  }
  return hull;
}

}  // namespace orvanel::art
