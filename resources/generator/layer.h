// Layer: a picture under construction, in premultiplied RGBA doubles (0..1).
//
// Art is painted here with soft coverage and additive glows, then turned into the
// stored forms: a 24-bit Bitmap on black, a 24-bit Bitmap on a key colour (with or
// without blending the edges into the key), or 32-bit BGRA with alpha for the icon.
#pragma once

#include <cstdint>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel::art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};
inline Rgb operator*(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb mixRgb(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }
// 0xRRGGBB as designers write it (not the program's 0x00BBGGRR).
Rgb hexRgb(std::uint32_t rrggbb);

struct Pixel {
  double r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

class Layer {
 public:
  Layer(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Paints `color` with opacity `alpha` over the pixel (source-over).
  void over(int x, int y, Rgb color, double alpha);
  // Adds light: colour grows, opacity grows with the brightest channel.
  void add(int x, int y, Rgb light);
  // Draws another layer over this one at (dx, dy).
  void composite(const Layer& top, int dx, int dy);
  void mirror();

  // The picture over black.
  Bitmap onBlack() const;
  // The picture over black, for pictures keyed on black: a pixel at least half covered
  // is never pure black, so the key leaves no holes in the body, and the faint tail of
  // an uncovered glow becomes pure black, so it leaves no dark halo over the stars.
  Bitmap onBlackSolid() const;
  // The picture on `key` (0x00BBGGRR). Hard edges: a pixel at least half covered shows
  // its own colour, any other shows the key; `key` never occurs inside the picture.
  Bitmap onKeyHard(Color key) const;
  // Button pictures: like onKeyHard, but edges are blended over the button face colour
  // `face` so that small glyphs stay smooth on the button they are drawn on.
  Bitmap onKeyOverFace(Color key, Color face) const;
  // 32-bit BGRA rows, top row first, straight alpha.
  std::vector<std::uint8_t> bgra() const;

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

// Signed distances in pixels (negative inside) for painting with soft edges.
double sdCircle(double x, double y, double cx, double cy, double r);
double sdEllipse(double x, double y, double cx, double cy, double rx, double ry);
double sdSegment(double x, double y, double ax, double ay, double bx, double by);  // distance to the line
double sdBox(double x, double y, double cx, double cy, double hw, double hh, double radius);
struct Vec2 {
  double x = 0, y = 0;
};
double sdPolygon(double x, double y, const std::vector<Vec2>& poly);
// Coverage of a pixel by a shape whose edge is at distance `sd`: a one-pixel ramp.
inline double coverage(double sd) { return sd <= -0.5 ? 1 : (sd >= 0.5 ? 0 : 0.5 - sd); }

std::uint8_t toByte(double v);  // 0..1 to 0..255, rounded, clamped

}  // namespace orvanel::art
