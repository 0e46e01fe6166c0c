// Glyphs are painted as soft vector shapes on a Layer and stored as 24-bit BMPs on the
// glyph key, their edges blended over the light button face they are shown on.
#include "resources/generator/dialog_art.h"

#include <cmath>
#include <functional>

#include "bitmaps/bmp_codec.h"
#include "resources/generator/det_math.h"
#include "resources/generator/layer.h"
#include "resources/generator/noise.h"
#include "resources/generator/ship_art.h"

namespace orvanel::art {
namespace {

// The contact sheet fills its dialog-art background with the same value, so change both together
// or the blended glyph edges will show as fringes there.
constexpr Color kButtonFace = 0xF0F0F0;
using Sd = std::function<double(double, double)>;

// Paints a shape: its fill (a colour or a vertical gradient) and an outline.
struct Painter {
  // Borrowed, not owned: the layer must outlive the painter.
  Layer& layer;
  // Samples the signed distance (negative inside) at each pixel's centre and turns it into an
  // opacity, which gives smooth edges. The gradient runs over the whole layer, not over the shape:
  // in a 16-row layer row 3 is always 3/15 = 0.2 of the way from top to bottom. The layer must
  // have more than one row, since the height less one is the divisor.
  void fill(const Sd& sd, Rgb top, Rgb bottom, double outline = 0, Rgb outlineColour = {}) {
    for (int y = 0; y < layer.height(); ++y) {
      for (int x = 0; x < layer.width(); ++x) {
        const double d = sd(x + 0.5, y + 0.5);
        if (d > 1) continue;
        const double t = static_cast<double>(y) / (layer.height() - 1);
        if (outline > 0) {
          // The outline colour is laid over the whole shape, then the fill over a shape shrunk by
          // the outline's width. With an outline of 1.2, a pixel at distance -1 gives the fill
          // 0.2, just past its edge, so the outline stays visible there. The outline therefore
          // eats into the shape and does not enlarge it.
          layer.over(x, y, outlineColour, coverage(d));
          layer.over(x, y, mixRgb(top, bottom, t), coverage(d + outline));
        } else {
          layer.over(x, y, mixRgb(top, bottom, t), coverage(d));
        }
      }
    }
  }
  void fill(const Sd& sd, Rgb colour) { fill(sd, colour, colour); }
  void stroke(double ax, double ay, double bx, double by, double width, Rgb colour) {
    // Taking half the width off the distance to the bare segment gives it thickness: a width of 2
    // reaches one pixel to either side.
    fill([=](double x, double y) { return sdSegment(x, y, ax, ay, bx, by) - width / 2; }, colour);
  }
};

// The points are taken by value and copied into the closure, so the returned function stays valid
// after the caller's list is gone, and scaling leaves that list untouched.
Sd poly(std::vector<Vec2> pts, double scale = 1) {
  for (Vec2& p : pts) p = {p.x * scale, p.y * scale};
  return [pts](double x, double y) { return sdPolygon(x, y, pts); };
}
Sd circle(double cx, double cy, double r) {
  return [=](double x, double y) { return sdCircle(x, y, cx, cy, r); };
}
Sd ring(double cx, double cy, double rx, double ry, double w) {
  // The absolute value makes the distance zero on the ellipse's edge and positive on both sides,
  // so what remains is a band of width w centred on that edge.
  return [=](double x, double y) { return std::fabs(sdEllipse(x, y, cx, cy, rx, ry)) - w / 2; };
}

const Rgb kWhite{1, 1, 1}, kOutline = hexRgb(0x1C2430), kRed = hexRgb(0xD42020);

// A small side-view starship inside the box (x, y, w, h), nose to the right.
void drawMiniShip(Painter& p, double x, double y, double w, double h, Rgb hull) {
  // Maps fractions of the box to layer coordinates, v counting downwards. For the box (3, 3, 26,
  // 12) the nose at (1.0, 0.6) lands on (29, 10.2).
  auto at = [&](double u, double v) { return Vec2{x + u * w, y + v * h}; };
  // The fin goes first so that the hull, painted next, covers its foot.
  p.fill(poly({at(0.05, 0.05), at(0.3, 0.05), at(0.45, 0.45), at(0.1, 0.45)}), hull * 0.6, hull * 0.5, 0.8, kOutline);
  p.fill(poly({at(0.0, 0.3), at(0.6, 0.3), at(1.0, 0.6), at(0.6, 0.9), at(0.0, 0.9)}), hull * 1.1, hull * 0.7, 0.8, kOutline);
  // The constant 0.6 keeps the window visible on tiny ships: a height of 10 gives a radius of 1.5.
  p.fill(circle(x + 0.66 * w, y + 0.55 * h, 0.09 * h + 0.6), hexRgb(0x60D0FF));
}

void drawCross(Painter& p, double cx, double cy, double r, double width, Rgb colour) {
  // r is the reach along each axis, not along the diagonal: centre 16 and r 11 run from 5 to 27.
  p.stroke(cx - r, cy - r, cx + r, cy + r, width, colour);
  p.stroke(cx - r, cy + r, cx + r, cy - r, width, colour);
}

// A loudspeaker: magnet box and cone, facing right.
void drawSpeaker(Painter& p, Rgb body) {
  p.fill(poly({{5, 12}, {11, 12}, {19, 5}, {19, 27}, {11, 20}, {5, 20}}), body * 1.15, body * 0.8, 1.2, kOutline);
}

void drawTwoShips(Painter& p, Rgb hull) {
  drawMiniShip(p, 3, 3, 26, 12, hull);
  drawMiniShip(p, 3, 17, 26, 12, hull);
}

Rgb greyOf(Rgb c) {
  // The weights add up to 1, so white stays 1 here. The next line squeezes the range: black
  // becomes 0.35 and white 0.95, which gives the disabled glyphs their low contrast.
  const double v = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  return Rgb{v, v, v} * 0.6 + Rgb{0.35, 0.35, 0.35};
}

// The emblem, for any size: a blue planet with a golden orbit and a ship crossing it.
void drawEmblem(Layer& layer) {
  // Every measure derives from the width, so the layer is expected to be square, as it is for both
  // callers.
  const double s = layer.width();
  Painter p{layer};
  // The lower limit keeps the outline visible in small icons: at 16 pixels s / 40 would be only
  // 0.4, while at 256 it is 6.4.
  p.fill(circle(0.45 * s, 0.56 * s, 0.34 * s), hexRgb(0x4F9BFF), hexRgb(0x0E2A66), std::fmax(0.8, s / 40), hexRgb(0x0A1430));
  p.fill(circle(0.36 * s, 0.46 * s, 0.14 * s), hexRgb(0x9FD0FF) * 0.55, hexRgb(0x9FD0FF) * 0.35);
  p.fill(ring(0.5 * s, 0.55 * s, 0.46 * s, 0.16 * s, std::fmax(1.2, s / 22)), hexRgb(0xFFD24A), hexRgb(0xE09A20));
  // The ship is laid out on a 32-unit grid; k converts grid units to pixels, for instance 8 at
  // size 256.
  const double k = s / 32;
  p.fill(poly({{15, 7}, {26, 9}, {31, 12}, {26, 15}, {15, 17}, {18, 12}}, k), hexRgb(0xF2F4F8), hexRgb(0x9AA4B4), std::fmax(0.6, s / 48),
         kOutline);
  p.fill(poly({{16, 9}, {12, 4}, {15, 4}, {20, 10}}, k), hexRgb(0xB8C0CC), hexRgb(0x7A8494));
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      // Goes the other way, from pixels back to grid units, so the engine glow keeps its place and
      // proportions at every size. The heavier weight on dy makes it wider than it is tall.
      const double dx = (x + 0.5) / k - 14.5, dy = (y + 0.5) / k - 12;
      layer.add(x, y, Rgb{0.4, 0.7, 1.0} * dexp(-(dx * dx * 0.6 + dy * dy * 2)));
    }
  }
}

Bytes glyph(int w, int h, const std::function<void(Painter&)>& draw) {
  Layer layer(w, h);
  Painter p{layer};
  // The painter refers to a layer that lives only for this call, so draw must not keep it.
  draw(p);
  return EncodeBmp(layer.onKeyOverFace(kGlyphKey, kButtonFace));
}

// Lays count images of 16 x 16 side by side in one bitmap. The callback tells the images apart by
// x0, the cell's left edge (0, 16, ...), and must add it to each x itself. Nothing clips to the
// cell, so a shape that is too wide would spill into its neighbour.
Bytes strip(int count, const std::function<void(Painter&, double x0)>& draw) {
  return glyph(16 * count, 16, [&](Painter& p) {
    for (int i = 0; i < count; ++i) draw(p, 16.0 * i);
  });
}

// Four bits per pixel leave room for 16 colours, so colourAt has to keep to a small set; the
// callers below use at most five.
Bytes backgroundPicture(const std::function<Color(int, int)>& colourAt) {
  Bitmap b(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) b.setPixel(x, y, colourAt(x, y));
  }
  return Encode4BitBmp(b);
}

Bytes banner() {
  const int w = 130, h = 75;
  Layer layer(w, h);
  // The fixed seed and the order of the draws determine the stars: an extra draw in the loop would
  // move those after it.
  Rng rng(0xba22e7);
  for (int i = 0; i < 70; ++i) {
    const int x = rng.below(w), y = rng.below(h);
    const double v = rng.range(0.3, 1);
    layer.over(x, y, Rgb{v, v, v * 1.05}, 1);
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Puts the planet in units of its radius, 40 pixels. Its centre at row 82 lies below the
      // 75-row picture, so only the upper part shows.
      const double nx = (x + 0.5 - 104) / 40, ny = (y + 0.5 - 82) / 40;
      const double r = std::sqrt(nx * nx + ny * ny);
      // Beyond the disc 0.12 of the radius, 4.8 pixels, is kept for the halo.
      if (r > 1.12) continue;
      // The height of the sphere's surface towards the viewer. Outside the disc 1 - r * r is
      // negative, so it is held at 0 before the root.
      const double nz = std::sqrt(std::fmax(0, 1 - r * r));
      // Light from the upper left and the front; smoothstep spreads the border between day and
      // night instead of cutting it sharply.
      const double lit = smoothstep(-0.1, 0.5, -0.6 * nx - 0.5 * ny + 0.6 * nz);
      const double land = fbm3(nx * 2, ny * 2, nz * 2, 9, 5);
      const Rgb surface = land > 0.52 ? hexRgb(0x6E8A4A) : hexRgb(0x2A5AA8);
      // The 0.04 keeps the night side from going fully black. The blue term grows from 0 where the
      // surface faces the viewer to its full strength at the rim. Multiplying by 40 turns the
      // distance back into pixels for coverage.
      layer.over(x, y, surface * (0.04 + lit) + Rgb{0.3, 0.5, 1} * (dpow(1 - nz, 3) * lit), coverage((r - 1) * 40));
      // The halo fades with the distance in pixels: two pixels outside the disc its strength has
      // dropped to exp(-1), about 0.37 of that at the edge.
      if (r > 1) layer.add(x, y, Rgb{0.25, 0.45, 0.9} * (dexp(-(r - 1) * 40 * 0.5) * 0.5 * lit));
    }
  }
  // Ships are built nose to the right and flipped only after rendering, so one outline serves both
  // directions.
  auto ship = [&](int sw, int sh, std::uint32_t seed, Rgb colour, Rgb engine, bool mirror, int dx, int dy) {
    ShipBuilder b(sw, sh, seed);
    b.panelSpacing = 0;
    b.polygon({{0.04, 0.3}, {0.5, 0.25}, {0.99, 0.55}, {0.5, 0.8}, {0.04, 0.75}}, colour, 2);
    b.polygon({{0.12, 0.32}, {0.25, 0.0}, {0.38, 0.0}, {0.45, 0.3}}, colour * 0.6, 1.5);
    b.glass(0.68, 0.45, 0.07, 0.12, hexRgb(0x70D8FF));
    b.engine(0.05, 0.52, 0.14, engine);
    Layer l = b.render(true);
    if (mirror) l.mirror();
    layer.composite(l, dx, dy);
  };
  ship(44, 15, 3, hexRgb(0xB8C4D6), hexRgb(0x66AAFF), false, 6, 30);
  ship(40, 14, 4, hexRgb(0xC9A070), hexRgb(0xFF8040), true, 84, 16);
  Painter p{layer};
  // The beam joins the two noses. The first is at 6 + 0.99 * 44 = 49.6 across and 30 + 0.55 * 15 =
  // 38.25 down, the mirrored one near (84.4, 23.7). Move a ship and these ends, and the flash
  // centred on (85, 23.5), must move too. The thin pale stroke has to come second to form the
  // core.
  p.stroke(50, 38, 84, 24, 1.6, hexRgb(0xFF4040));
  p.stroke(50, 38, 84, 24, 0.6, hexRgb(0xFFD0C0));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double dx = x + 0.5 - 85, dy = y + 0.5 - 23.5;
      layer.add(x, y, Rgb{1, 0.6, 0.3} * (dexp(-(dx * dx + dy * dy) * 0.15) * 0.9));
    }
  }
  return EncodeBmp(layer.onBlack());
}

// The position cursor: a narrow white dart, outlined in black, its tip at (10, 0).
Bytes selectPosCursor() {
  // One character per pixel: '.' for background, 'W' for white and 'X' for the black outline.
  std::vector<std::string> rows(32, std::string(32, '.'));
  auto set = [&](int x, int y, char c) {
    if (x >= 0 && y >= 0 && x < 32 && y < 32) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
  };
  for (int y = 0; y <= 16; ++y) {
    // The half width is 0 in rows 0 to 2 and grows to 4 by row 12; rows 14, 15 and 16 then narrow
    // it to 3, 2 and 1.
    const int half = y < 14 ? y / 3 : (16 - y) + 1;  // widening, then tucked in at the base
    for (int x = 10 - half; x <= 10 + half; ++x) set(x, y, 'W');
    set(10 - half - 1, y, 'X');
    set(10 + half + 1, y, 'X');
  }
  set(10, 0, 'X');
  for (int x = 8; x <= 12; ++x) set(x, 17, 'X');
  // Starts on row 17 again on purpose: its white middle pixel overwrites the base line just drawn
  // and joins the handle to the dart.
  for (int y = 17; y <= 22; ++y) {  // a short handle
    set(9, y, 'X');
    set(10, y, 'W');
    set(11, y, 'X');
  }
  for (int x = 9; x <= 11; ++x) set(x, 23, 'X');
  // The hot spot is the tip's pixel; if the dart moves, these two numbers must follow.
  return EncodeCursor(rows, 10, 0);
}

Bytes programIcon() {
  std::vector<IconImage> images;
  // The emblem is painted afresh at each size rather than scaled, so that its minimum line widths
  // take effect in the small ones.
  for (int size : {16, 24, 32, 48, 256}) {
    Layer layer(size, size);
    drawEmblem(layer);
    images.push_back({size, layer.bgra()});
  }
  return EncodeIcon(images);
}

void drawArrow(Painter& p, bool left) {
  std::vector<Vec2> pts = {{3, 16}, {15, 4}, {15, 11}, {29, 11}, {29, 21}, {15, 21}, {15, 28}};
  // The points describe the left arrow; 32 - x mirrors them within the 32-pixel glyph.
  if (!left) for (Vec2& v : pts) v.x = 32 - v.x;
  p.fill(poly(pts), hexRgb(0x5AA8FF), hexRgb(0x1848B0), 1.3, hexRgb(0x0C2260));
}

void drawFacing(Painter& p, bool left) {
  std::vector<Vec2> hull = {{1, 6}, {9, 6}, {15, 9}, {9, 12}, {1, 12}};
  std::vector<Vec2> fin = {{2, 6}, {4, 2}, {6, 2}, {8, 6}};
  if (left) {
    for (Vec2& v : hull) v.x = 16 - v.x;
    for (Vec2& v : fin) v.x = 16 - v.x;
  }
  p.fill(poly(fin), hexRgb(0x7A8494), hexRgb(0x5A6474), 0.7, kOutline);
  p.fill(poly(hull), hexRgb(0xD8DEE8), hexRgb(0x8A94A4), 0.7, kOutline);
  // The mirrored place again: 16 - 14.5 = 1.5.
  const double tip = left ? 1.5 : 14.5;
  p.fill(circle(tip, 9, 1.4), hexRgb(0xFF5040));
}

}  // namespace

// The order of the add calls is the order of the result, and so of the cells on the contact sheet,
// which also picks its pictures by the ending ".bmp".
std::vector<ArtFile> MakeDialogArt() {
  std::vector<ArtFile> art;
  auto add = [&art](std::string file, Bytes bytes) { art.push_back({std::move(file), std::move(bytes)}); };

  Rng stars(0x5ba);
  std::vector<int> starAt(32 * 32, 0);
  // A position drawn twice is simply overwritten, so there may be fewer than 26 stars. Since C++17
  // the right side of an assignment is evaluated first, so the shade is drawn before the position;
  // splitting the line the other way round would change the picture.
  for (int i = 0; i < 26; ++i) starAt[static_cast<std::size_t>(stars.below(32 * 32))] = stars.below(4) == 0 ? 2 : 1;
  add("spaceback.bmp", backgroundPicture([&](int x, int y) -> Color {
        const int s = starAt[static_cast<std::size_t>(y * 32 + x)];
        return s == 0 ? 0x000000 : (s == 1 ? 0xFFFFFF : 0xC0C0C0);
      }));
  add("desktopback.bmp", backgroundPicture([](int x, int y) -> Color {
        // Returns 0 outside the window, otherwise the part, which also serves as the index into
        // colours below. The top edge has no frame line of its own: the title bar takes rows t to
        // t + 2 between the side frames.
        auto window = [&](int l, int t, int r, int b) -> int {
          if (x < l || x > r || y < t || y > b) return 0;
          if (x == l || x == r || y == b) return 1;  // frame
          return y <= t + 2 ? 2 : 3;                 // title bar, client
        };
        // The front window is asked first and the one behind only where the front one is absent,
        // so the front wins where they overlap.
        int part = window(14, 3, 29, 17);
        if (part == 0) part = window(3, 11, 20, 27);
        const Color colours[] = {0x808000, 0x808080, 0x800000, 0xFFFFFF};
        if (part == 0 && y >= 29) return 0xC0C0C0;  // the taskbar
        return colours[part];
      }));
  add("blackback.bmp", backgroundPicture([](int, int) -> Color { return 0x000000; }));

  add("selectpos.cur", selectPosCursor());
  add("orvanel.ico", programIcon());
  {
    Layer emblem(32, 32);
    drawEmblem(emblem);
    add("about_emblem.bmp", EncodeBmp(emblem.onKeyOverFace(kGlyphKey, kButtonFace)));
  }
  add("about_banner.bmp", banner());

  add("img_shipstate.bmp", strip(2, [](Painter& p, double x0) {
        // The first cell shows the cross and the second the tick.
        const bool present = x0 > 0;
        p.fill(circle(x0 + 8, 8, 7), present ? hexRgb(0x5FE05F) : hexRgb(0xFF6A5A), present ? hexRgb(0x168A16) : hexRgb(0xA81010), 1,
               present ? hexRgb(0x0C4A0C) : hexRgb(0x5A0808));
        if (present) {
          p.stroke(x0 + 4.5, 8.5, x0 + 7, 11, 2, kWhite);
          p.stroke(x0 + 7, 11, x0 + 11.5, 5, 2, kWhite);
        } else {
          drawCross(p, x0 + 8, 8, 3, 2, kWhite);
        }
      }));
  add("img_tabs.bmp", strip(2, [](Painter& p, double x0) {
        if (x0 == 0) {
          drawMiniShip(p, 0.5, 3, 15, 10, hexRgb(0xB8C4D6));
        } else {
          p.fill(circle(x0 + 8, 8, 5.5), hexRgb(0xF0B070), hexRgb(0x8A4A20), 0.8, hexRgb(0x40200C));
          p.fill(ring(x0 + 8, 8.5, 7.5, 2.2, 1.2), hexRgb(0xE8E0C0));
        }
      }));

  add("btn_folder.bmp", glyph(18, 18, [](Painter& p) {
        p.fill(poly({{1, 3}, {7, 3}, {9, 5}, {16, 5}, {16, 15}, {1, 15}}), hexRgb(0xF4D060), hexRgb(0xC89A20), 0.9, hexRgb(0x6A4A08));
        p.fill(poly({{4, 8}, {17.5, 8}, {14.5, 15}, {1, 15}}), hexRgb(0xFFF0A0), hexRgb(0xF0C040), 0.9, hexRgb(0x6A4A08));
      }));
  add("btn_twosame_up.bmp", glyph(32, 32, [](Painter& p) {
        drawTwoShips(p, hexRgb(0xB8C4D6));
        // Drawn after the ships so that it lies over them; the "down" glyph shows the same ships
        // without it.
        drawCross(p, 16, 16, 11, 3.2, kRed);
      }));
  add("btn_twosame_disabled.bmp", glyph(32, 32, [](Painter& p) {
        drawTwoShips(p, greyOf(hexRgb(0xB8C4D6)));
        drawCross(p, 16, 16, 11, 3.2, greyOf(kRed));
      }));
  add("btn_twosame_down.bmp", glyph(32, 32, [](Painter& p) { drawTwoShips(p, hexRgb(0xB8C4D6)); }));
  add("btn_sound_up.bmp", glyph(32, 32, [](Painter& p) {
        drawSpeaker(p, hexRgb(0x8A94A8));
        drawCross(p, 24, 16, 5, 3, kRed);
      }));
  add("btn_sound_disabled.bmp", glyph(32, 32, [](Painter& p) { drawSpeaker(p, greyOf(hexRgb(0x8A94A8))); }));
  add("btn_sound_down.bmp", glyph(32, 32, [](Painter& p) {
        drawSpeaker(p, hexRgb(0x8A94A8));
        for (int i = 0; i < 3; ++i) {
          const double r = 4 + 4 * i;
          // Returning 9, which is above the limit of 1 in fill, drops everything left of x = 20,
          // so the circles of radius 4, 8 and 12 become arcs to the right of the cone. Each is 1.8
          // pixels thick.
          p.fill([=](double x, double y) { return x < 20 ? 9.0 : std::fabs(sdCircle(x, y, 17, 16, r)) - 0.9; }, hexRgb(0x2060D0));
        }
      }));
  add("btn_arrow_left.bmp", glyph(32, 32, [](Painter& p) { drawArrow(p, true); }));
  add("btn_arrow_right.bmp", glyph(32, 32, [](Painter& p) { drawArrow(p, false); }));
  add("btn_edit.bmp", glyph(32, 32, [](Painter& p) {
        drawMiniShip(p, 1, 4, 24, 14, hexRgb(0xB8C4D6));
        // stroke has no outline of its own, so a wider dark stroke goes underneath: (4.2 - 2.6) /
        // 2 leaves 0.8 pixels of edge on each side.
        p.stroke(28, 12, 13, 27, 4.2, hexRgb(0x3A2A10));
        p.stroke(28, 12, 13, 27, 2.6, hexRgb(0xF0C040));
        p.fill(poly({{11.5, 25.5}, {14.5, 28.5}, {9.5, 30.5}}), hexRgb(0xE8C8A0), hexRgb(0xC09870), 0.6, hexRgb(0x3A2A10));
        p.stroke(28, 12, 26, 14, 3.6, hexRgb(0xE06080));
      }));
  add("btn_create.bmp", glyph(32, 32, [](Painter& p) {
        std::vector<Vec2> burst;
        for (int i = 0; i < 24; ++i) {
          // A vertex every 15 degrees, at radius 15 and 7 in turn, makes a burst of 12 points.
          // dcos and dsin keep the result the same on every build.
          const double a = kPi * i / 12, r = i % 2 ? 7.0 : 15.0;
          burst.push_back({16 + r * dcos(a), 16 + r * dsin(a)});
        }
        p.fill(poly(burst), hexRgb(0xFFF8B0), hexRgb(0xFFB020), 0.8, hexRgb(0xC06000));
        drawMiniShip(p, 5, 10, 22, 12, hexRgb(0xC8D4E6));
      }));
  add("btn_plus.bmp", glyph(16, 16, [](Painter& p) {
        // The smaller of two distances is the union of the shapes, so both bars are filled as one
        // plus with no seam or doubled edge where they cross.
        p.fill([](double x, double y) { return std::fmin(sdBox(x, y, 8, 8, 6, 1.8, 0.5), sdBox(x, y, 8, 8, 1.8, 6, 0.5)); },
               hexRgb(0x2A3FA0), hexRgb(0x101E60));
      }));
  add("btn_delete.bmp", glyph(16, 16, [](Painter& p) {
        p.fill(poly({{3, 4}, {13, 4}, {12, 15}, {4, 15}}), hexRgb(0xC8D0D8), hexRgb(0x7A8490), 0.9, kOutline);
        for (double x : {6.0, 8.0, 10.0}) p.stroke(x, 6, x, 13, 0.8, hexRgb(0x4A5460));
        p.fill([](double x, double y) { return sdBox(x, y, 8, 3, 6.5, 1.2, 0.4); }, hexRgb(0x9AA4B0), hexRgb(0x5A6470), 0.8, kOutline);
        p.fill([](double x, double y) { return sdBox(x, y, 8, 1.2, 2, 0.8, 0.4); }, hexRgb(0x5A6470));
      }));
  add("btn_face_left.bmp", glyph(16, 16, [](Painter& p) { drawFacing(p, true); }));
  add("btn_face_right.bmp", glyph(16, 16, [](Painter& p) { drawFacing(p, false); }));
  add("btn_pickpos.bmp", glyph(16, 16, [](Painter& p) {
        p.fill(ring(8, 8, 5.5, 5.5, 1.4), hexRgb(0xD02020));
        p.stroke(8, 0.5, 8, 5, 1.3, kOutline);
        p.stroke(8, 11, 8, 15.5, 1.3, kOutline);
        p.stroke(0.5, 8, 5, 8, 1.3, kOutline);
        p.stroke(11, 8, 15.5, 8, 1.3, kOutline);
        p.fill(circle(8, 8, 1.2), hexRgb(0xD02020));
      }));
  add("btn_pickcolour.bmp", glyph(16, 16, [](Painter& p) {
        // Dark first and light on top, as for the pencil; here 0.7 pixels of edge remain on each
        // side.
        p.stroke(3, 13, 10, 6, 2.6, kOutline);
        p.stroke(3, 13, 10, 6, 1.2, hexRgb(0xD8E8F0));
        p.stroke(10.5, 5.5, 12.5, 3.5, 4.2, hexRgb(0x303840));
        p.stroke(8.5, 4, 12, 7.5, 1.6, hexRgb(0x303840));
        p.fill(circle(2.6, 13.4, 1.6), hexRgb(0x20A0FF));
      }));
  add("btn_choosecolour.bmp", glyph(16, 16, [](Painter& p) {
        p.fill(circle(8, 8, 7), hexRgb(0xF0E0C0), hexRgb(0xC8A878), 0.9, hexRgb(0x5A4020));
        const Rgb dots[] = {hexRgb(0xE02020), hexRgb(0x20B020), hexRgb(0x2040E0), hexRgb(0xF0D020)};
        const Vec2 at[] = {{5, 5}, {9.5, 4.5}, {11.5, 8.5}, {5, 10}};
        for (int i = 0; i < 4; ++i) p.fill(circle(at[i].x, at[i].y, 1.6), dots[i]);
        p.fill(circle(9.5, 11, 1.4), hexRgb(0xD0B890) * 0.7);
      }));
  add("btn_addbmp.bmp", glyph(16, 16, [](Painter& p) {
        p.fill([](double x, double y) { return sdBox(x, y, 7, 7, 6, 5, 0.5); }, hexRgb(0x6AB0F0), hexRgb(0xB8E0FF), 0.9, kOutline);
        p.fill(poly({{2, 12}, {6, 6}, {9, 10}, {10.5, 8.5}, {12.5, 12}}), hexRgb(0x3A8A3A));
        // Painted last so that the plus lies over the picture's lower right corner.
        p.fill([](double x, double y) { return std::fmin(sdBox(x, y, 12, 12, 3.5, 1.2, 0.3), sdBox(x, y, 12, 12, 1.2, 3.5, 0.3)); },
               hexRgb(0x2A3FA0), hexRgb(0x101E60));
      }));
  return art;
}

}  // namespace orvanel::art
