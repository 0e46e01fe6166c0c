// Drawing starships: a ship is described as a stack of hull parts (polygons, ellipses,
// capsules, boxes) in coordinates relative to its picture (x 0 at the back, 1 at the
// nose, facing right; y 0 at the top, 1 at the bottom), plus windows, engines and
// lights. The renderer shades each part as bevelled, plated metal lit from the upper
// left, with panel lines, lit windows and engine glows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "resources/generator/layer.h"

namespace orvanel::art {

class ShipBuilder {
 public:
  ShipBuilder(int width, int height, std::uint32_t seed) : width_(width), height_(height), seed_(seed) {}

  // Hull parts, drawn in the order given (later parts lie on top).
  void polygon(std::vector<Vec2> points, Rgb colour, double bevel = 4);
  void ellipse(double cx, double cy, double rx, double ry, Rgb colour, double bevel = 5);
  void capsule(double x0, double y0, double x1, double y1, double radius, Rgb colour, double bevel = 4);
  void box(double x0, double y0, double x1, double y1, double radius, Rgb colour, double bevel = 2);
  // Canopies and bridge windows: glassy, with a highlight.
  void glass(double cx, double cy, double rx, double ry, Rgb tint);
  // A stripe of paint on the parts below it (no bevel, no panel lines of its own).
  void decal(std::vector<Vec2> points, Rgb colour);

  // A row of `count` lit windows from (x0, y0) to (x1, y1); a few stay dark.
  void windows(double x0, double y0, double x1, double y1, int count, Rgb colour);
  // An engine nozzle at the back, facing left, with its glow; `radius` relative to the height.
  void engine(double x, double y, double radius, Rgb glow);
  // A small bright light (running lights, the phaser emitter); `radius` in pixels.
  void light(double x, double y, double radius, Rgb colour);

  int panelSpacing = 14;  // pixels between panel lines; 0 for none

  // The ship facing right. `glowOutside` lets engine glows spill past the hull, which
  // only suits a black background.
  Layer render(bool glowOutside) const;

 private:
  struct Part {
    std::function<double(double, double)> sd;  // pixel space, negative inside
    Rgb colour;
    double bevel;
    enum class Finish { Metal, Glass, Paint } finish;
  };
  struct Light {
    double x, y, radius;
    Rgb colour;
    bool nozzle;
  };
  double px(double u) const { return u * width_; }
  double py(double v) const { return v * height_; }
  Rgb shade(const Part& part, double x, double y, double sd) const;

  int width_, height_;
  std::uint32_t seed_;
  std::vector<Part> parts_;
  std::vector<Light> lights_;
};

}  // namespace orvanel::art
