/*
 * Holds a picture as premultiplied RGBA doubles, paints into it and turns it into bytes for
 * storage. The painting methods store colour already scaled by opacity, so the output on black
 * reads the channels directly, while the key and BGRA forms divide by alpha first. The sd
 * functions measure how far a point lies from a shape's edge; a caller passes that distance to
 * coverage and the result to over as its alpha.
 */
#include "resources/generator/layer.h"

#include <algorithm>
#include <cmath>

namespace orvanel::art {

namespace {
// Below this brightness an uncovered pixel of a black-keyed picture becomes the key.
constexpr std::uint8_t kFaintestGlow = 20;
}  // namespace

// Red sits in the high byte: 0xFF8000 gives r = 1, g = 128/255 and b = 0.
Rgb hexRgb(std::uint32_t v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// The clamp is needed because added light can push a channel past 1: 0.5 becomes 128, 1.4 becomes
// 255.
std::uint8_t toByte(double v) {
  const double s = std::floor(v * 255 + 0.5);
  return static_cast<std::uint8_t>(s < 0 ? 0 : (s > 255 ? 255 : s));
}

Layer::Layer(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

// `c` is plain colour and is multiplied by alpha here, which keeps the stored pixel premultiplied.
// Points outside the picture are dropped, so callers may paint past the border.
void Layer::over(int x, int y, Rgb c, double alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
  Pixel& p = at(x, y);
  const double keep = 1 - alpha;
  p.r = c.r * alpha + p.r * keep;
  p.g = c.g * alpha + p.g * keep;
  p.b = c.b * alpha + p.b * keep;
  p.a = alpha + p.a * keep;
}

// Channels may grow beyond 1 so that overlapping lights sum fully; only opacity is capped here,
// and toByte clips the colour at output.
void Layer::add(int x, int y, Rgb light) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Pixel& p = at(x, y);
  p.r += light.r;
  p.g += light.g;
  p.b += light.b;
  p.a = std::min(1.0, std::max({p.a, p.r, p.g, p.b}));
}

// The pixels of `top` are premultiplied already, so they are added without another multiplication
// by s.a. Parts that fall outside this layer are clipped, which allows negative offsets.
void Layer::composite(const Layer& top, int dx, int dy) {
  for (int y = 0; y < top.height(); ++y) {
    for (int x = 0; x < top.width(); ++x) {
      const int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      const Pixel& s = top.at(x, y);
      Pixel& d = at(tx, ty);
      const double keep = 1 - s.a;
      d.r = s.r + d.r * keep;
      d.g = s.g + d.g * keep;
      d.b = s.b + d.b * keep;
      d.a = s.a + d.a * keep;
    }
  }
}

void Layer::mirror() {
  for (int y = 0; y < height_; ++y) {
    std::reverse(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_,
                 pixels_.begin() + static_cast<std::ptrdiff_t>(y + 1) * width_);
  }
}

// Black contributes nothing to a blend, so the premultiplied channels are the finished colour and
// alpha is not read. Bytes go out blue first.
Bitmap Layer::onBlack() const {
  Bitmap out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = out.row(y);
    for (int x = 0; x < width_; ++x) {
      const Pixel& p = at(x, y);
      row[3 * x] = toByte(p.b);
      row[3 * x + 1] = toByte(p.g);
      row[3 * x + 2] = toByte(p.r);
    }
  }
  return out;
}

Bitmap Layer::onBlackSolid() const {
  Bitmap out = onBlack();
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = out.row(y);
    for (int x = 0; x < width_; ++x) {
      std::uint8_t* p = row + 3 * x;
      if (at(x, y).a >= 0.5) {
        // One step above black looks the same but no longer equals the key.
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) p[0] = p[1] = p[2] = 1;
      } else if (std::max({p[0], p[1], p[2]}) < kFaintestGlow) {
        // The faint tail of a glow would cover the stars behind it with a dark halo.
        p[0] = p[1] = p[2] = 0;
      }
    }
  }
  return out;
}

// Each pixel is either picture or key, with no mixture of the two that would show as a coloured
// fringe.
Bitmap Layer::onKeyHard(Color key) const {
  Bitmap out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = out.row(y);
    for (int x = 0; x < width_; ++x) {
      const Pixel& p = at(x, y);
      std::uint8_t b = blueOf(key), g = greenOf(key), r = redOf(key);
      if (p.a >= 0.5) {
        // Dividing by alpha restores the full colour of a half-covered edge; the 0.5 threshold
        // also rules out a zero divisor.
        b = toByte(p.b / p.a);
        g = toByte(p.g / p.a);
        r = toByte(p.r / p.a);
        // A body pixel that happens to match the key would become a hole.
        if (b == blueOf(key) && g == greenOf(key) && r == redOf(key)) g = static_cast<std::uint8_t>(g ^ 1);
      }
      row[3 * x] = b;
      row[3 * x + 1] = g;
      row[3 * x + 2] = r;
    }
  }
  return out;
}

// Flattens the picture onto the face colour first, then lets onKeyHard place the key and nudge
// colours that collide with it.
Bitmap Layer::onKeyOverFace(Color key, Color face) const {
  Layer flat(width_, height_);
  const Rgb faceRgb{redOf(face) / 255.0, greenOf(face) / 255.0, blueOf(face) / 255.0};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Pixel& p = at(x, y);
      // A skipped pixel keeps alpha 0 in `flat` and so becomes the key. The lower threshold keeps
      // more of the soft edge than onKeyHard would.
      if (p.a < 0.3) continue;
      const double keep = 1 - std::min(1.0, p.a);
      // Black at alpha 0.4 over a face channel of 0.75 gives 0.75 * 0.6 = 0.45. Alpha is set to 1,
      // so the division in onKeyHard leaves that blend unchanged.
      flat.at(x, y) = {p.r + faceRgb.r * keep, p.g + faceRgb.g * keep, p.b + faceRgb.b * keep, 1};
    }
  }
  return flat.onKeyHard(key);
}

std::vector<std::uint8_t> Layer::bgra() const {
  std::vector<std::uint8_t> out;
  out.reserve(pixels_.size() * 4);
  for (const Pixel& p : pixels_) {
    const double a = std::min(1.0, p.a);
    // A fully transparent pixel has no colour to restore; k = 0 writes four zero bytes instead of
    // dividing by zero.
    const double k = a > 0 ? 1 / a : 0;
    out.push_back(toByte(p.b * k));
    out.push_back(toByte(p.g * k));
    out.push_back(toByte(p.r * k));
    out.push_back(toByte(a));
  }
  return out;
}

double sdCircle(double x, double y, double cx, double cy, double r) {
  const double dx = x - cx, dy = y - cy;
  return std::sqrt(dx * dx + dy * dy) - r;
}

double sdEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  // Distance scaled by the gradient of the implicit function: good near the edge,
  // which is all that soft edges and bevels need.
  const double nx = (x - cx) / rx, ny = (y - cy) / ry;
  const double f = std::sqrt(nx * nx + ny * ny);
  // The gradient has no direction at the centre and the division below would fail, so the shorter
  // radius stands in as the depth.
  if (f == 0) return -std::min(rx, ry);
  const double gx = nx / (f * rx), gy = ny / (f * ry);
  const double g = std::sqrt(gx * gx + gy * gy);
  // With rx = 10, ry = 5 and a point 12 to the right of the centre, f is 1.2 and g is 0.1, which
  // gives a distance of 2.
  return (f - 1) / g;
}

// The result is never negative; a caller gets a thick line by subtracting a radius from it.
double sdSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double px = x - ax, py = y - ay, ux = bx - ax, uy = by - ay;
  const double len2 = ux * ux + uy * uy;
  // t is the nearest point along the segment, held between its ends. A segment of zero length uses
  // t = 0 and measures to its single point.
  const double t = len2 > 0 ? std::clamp((px * ux + py * uy) / len2, 0.0, 1.0) : 0;
  const double dx = px - ux * t, dy = py - uy * t;
  return std::sqrt(dx * dx + dy * dy);
}

// hw and hh are half sizes that include the rounded corners. For hw = 10, hh = 5, radius = 2, a
// point 12 to the right of the centre has qx = 4 and qy = -3, so the result is 4 - 2 = 2.
double sdBox(double x, double y, double cx, double cy, double hw, double hh, double radius) {
  const double qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

// The size is the distance to the nearest edge and the sign comes from an even-odd count of edges
// crossed to the right of the point, so either winding works. An empty list returns 1e300, which
// is far outside.
double sdPolygon(double x, double y, const std::vector<Vec2>& v) {
  double d = 1e300;
  bool inside = false;
  // j trails i and starts at the last vertex, which closes the outline without repeating a point.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    d = std::min(d, sdSegment(x, y, v[j].x, v[j].y, v[i].x, v[i].y));
    // The first test passes only if the edge's ends lie on different sides of y, so the division
    // never meets a horizontal edge.
    if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
      inside = !inside;
    }
  }
  return inside ? -d : d;
}

}  // namespace orvanel::art
