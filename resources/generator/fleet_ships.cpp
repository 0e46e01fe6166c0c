// The nine ships of the sample fleet. Each design is drawn facing right in relative
// coordinates (see ship_art.h); a ship stored facing left is mirrored afterwards.
// The fleet is varied on purpose: sizes from 120 to 360 pixels, both facings, phasers
// of several colours and widths and ships without any, shields from 0 to 5, and all
// three ways of marking the transparent background.
#include <cmath>

#include "resources/generator/fleet.h"
#include "resources/generator/ship_art.h"

namespace orvanel::art {
namespace {

// Both keys read the same with red and blue swapped, so they hold in either byte order.
constexpr Color kMagenta = 0xFF00FF;
constexpr Color kGreenKey = 0x00FF00;

// One row of the fleet table: fixed values plus the function that draws the shape. Positions are
// fractions of width and height, so a ship can be resized without touching its drawing.
// `phaserColour` is 0x00BBGGRR, while the drawing functions give hexRgb red first: 0x0000FF here
// is red. Without `phaserAt`, the phaser's colour and width are not read.
struct Design {
  const char* name;
  int width, height;
  std::uint32_t seed;
  bool facesRight;
  int shieldHits;
  KeyStyle key;
  Color keyColour;
  Vec2 hit;                      // relative, on the right-facing drawing
  std::optional<Vec2> phaserAt;  // relative
  Color phaserColour;
  int phaserWidth;
  void (*draw)(ShipBuilder&);
};

// Both fins start inside the hull's outline, so no gap opens at the joints: the lower one begins
// at y 0.6 to 0.64, above the hull's underside at about 0.7.
void drawKestrel(ShipBuilder& b) {
  const Rgb hull = hexRgb(0x8FA3BF), dark = hexRgb(0x3C4657), red = hexRgb(0xC8332B);
  b.panelSpacing = 11;
  b.polygon({{0.15, 0.6}, {0.5, 0.64}, {0.36, 0.98}, {0.22, 0.98}}, dark, 3);
  b.polygon({{0.04, 0.3}, {0.45, 0.22}, {0.8, 0.35}, {0.995, 0.52}, {0.8, 0.62}, {0.45, 0.72}, {0.04, 0.7}}, hull, 5);
  b.polygon({{0.08, 0.32}, {0.2, 0.02}, {0.3, 0.02}, {0.38, 0.26}}, dark, 3);
  b.decal({{0.42, 0.42}, {0.86, 0.46}, {0.84, 0.51}, {0.42, 0.5}}, red);
  b.glass(0.7, 0.38, 0.09, 0.09, hexRgb(0x6CD4FF));
  b.windows(0.22, 0.58, 0.56, 0.6, 6, hexRgb(0xFFE7A0));
  // Engines sit at the hull's tail, x 0.04, because the drawing faces right whatever the stored
  // picture does.
  b.engine(0.04, 0.42, 0.1, hexRgb(0xFF8A3D));
  b.engine(0.04, 0.6, 0.08, hexRgb(0xFF8A3D));
  b.light(0.25, 0.04, 1.2, hexRgb(0xFF3030));
}

// A narrow spine with a broad head, and two nacelles carried on short pylons. The nacelles differ
// in length and offset on purpose of shape only, so neither can be derived by mirroring the other.
void drawHalberd(ShipBuilder& b) {
  const Rgb hull = hexRgb(0x7D848C), dark = hexRgb(0x3A3F46), nacelle = hexRgb(0x545C66), orange = hexRgb(0xE07A1F);
  b.panelSpacing = 16;
  b.polygon({{0.2, 0.6}, {0.32, 0.6}, {0.3, 0.76}, {0.16, 0.76}}, dark, 3);
  b.polygon({{0.2, 0.4}, {0.32, 0.4}, {0.3, 0.22}, {0.16, 0.22}}, dark, 3);
  b.capsule(0.06, 0.82, 0.46, 0.82, 0.09, nacelle, 5);
  b.capsule(0.04, 0.16, 0.4, 0.16, 0.08, nacelle, 5);
  // One outline makes both spine and head: 0.2 of the height at the tail, about 18 of 92 pixels,
  // and 0.5 at x 0.68, or 46 pixels.
  b.polygon({{0.02, 0.4}, {0.6, 0.37}, {0.68, 0.25}, {0.97, 0.3}, {1.0, 0.5}, {0.97, 0.7}, {0.68, 0.75}, {0.6, 0.63}, {0.02, 0.6}},
            hull, 6);
  b.box(0.36, 0.24, 0.52, 0.4, 0.05, dark, 3);
  b.glass(0.47, 0.29, 0.035, 0.04, hexRgb(0x8FE3FF));
  b.decal({{0.7, 0.4}, {0.97, 0.42}, {0.97, 0.47}, {0.7, 0.46}}, orange);
  b.decal({{0.08, 0.47}, {0.55, 0.47}, {0.55, 0.52}, {0.08, 0.52}}, orange * 0.8);
  b.windows(0.7, 0.58, 0.94, 0.6, 9, hexRgb(0xFFF1B8));
  b.windows(0.12, 0.56, 0.56, 0.56, 14, hexRgb(0xFFF1B8));
  b.windows(0.1, 0.82, 0.42, 0.82, 8, hexRgb(0x9AD8FF));
  // Each engine shares the y of the spine or nacelle it belongs to, so moving one of those means
  // moving its engine too.
  b.engine(0.03, 0.5, 0.09, hexRgb(0x58B7FF));
  b.engine(0.04, 0.82, 0.07, hexRgb(0x58B7FF));
  b.engine(0.03, 0.16, 0.07, hexRgb(0x58B7FF));
  // Lies on the phaser's point in kDesigns, (0.99, 0.5); change the two together.
  b.light(0.99, 0.5, 2, hexRgb(0xFFB060));
}

// The body is symmetrical about y = 0.5: each y in the first claw has its partner in the second,
// such as 0.38 and 0.62. Only the glass is off the axis.
void drawMantis(ShipBuilder& b) {
  const Rgb shell = hexRgb(0x6E9A3E), dark = hexRgb(0x2E4A22), bronze = hexRgb(0xA08A3A);
  b.panelSpacing = 0;
  b.polygon({{0.3, 0.38}, {0.58, 0.42}, {0.4, 0.02}, {0.22, 0.06}}, dark, 4);
  b.polygon({{0.3, 0.62}, {0.58, 0.58}, {0.4, 0.98}, {0.22, 0.94}}, dark, 4);
  b.ellipse(0.26, 0.5, 0.23, 0.24, shell, 8);
  b.ellipse(0.56, 0.5, 0.15, 0.17, bronze, 6);
  b.polygon({{0.64, 0.36}, {0.995, 0.5}, {0.64, 0.64}}, shell, 5);
  // Stripes start at x 0.12, 0.20, 0.28 and 0.36, each 0.025 wide, which is 5 of the 200 pixels.
  for (int i = 0; i < 4; ++i) {
    const double x = 0.12 + 0.08 * i;
    b.decal({{x, 0.3}, {x + 0.025, 0.3}, {x + 0.025, 0.7}, {x, 0.7}}, dark * 1.2);
  }
  b.glass(0.78, 0.45, 0.045, 0.06, hexRgb(0xE8FF7A));
  b.windows(0.48, 0.5, 0.64, 0.5, 4, hexRgb(0xCFFF9A));
  b.engine(0.04, 0.5, 0.13, hexRgb(0x66FFCC));
}

// The upper works are stacked with overlaps: the long box reaches down to y 0.28, past the hull's
// top edge, and the tower reaches down to 0.14, into the box that starts at 0.1. Raising one piece
// alone can open a gap.
void drawLeviathan(ShipBuilder& b) {
  const Rgb hull = hexRgb(0x5C6B80), dark = hexRgb(0x2B3340), light = hexRgb(0x8896AA), blue = hexRgb(0x2F6FB5);
  b.panelSpacing = 18;
  b.polygon({{0.1, 0.74}, {0.62, 0.78}, {0.42, 0.98}, {0.16, 0.98}}, dark, 5);
  b.polygon({{0.02, 0.25}, {0.55, 0.18}, {0.97, 0.42}, {1.0, 0.52}, {0.97, 0.6}, {0.55, 0.86}, {0.02, 0.8}}, hull, 8);
  b.box(0.12, 0.1, 0.5, 0.28, 0.04, light, 4);
  b.box(0.24, 0.02, 0.38, 0.14, 0.03, dark, 3);
  b.glass(0.345, 0.075, 0.025, 0.03, hexRgb(0x9FEAFF));
  b.box(0.02, 0.36, 0.08, 0.7, 0.04, dark, 3);
  // The three ports step down by 0.03 each, following the hull's sloping top edge while staying
  // below it.
  for (int i = 0; i < 3; ++i) b.ellipse(0.58 + 0.09 * i, 0.3 + 0.03 * i, 0.025, 0.05, dark, 2);
  b.decal({{0.55, 0.46}, {0.96, 0.5}, {0.96, 0.54}, {0.55, 0.52}}, blue);
  b.decal({{0.12, 0.44}, {0.5, 0.44}, {0.5, 0.47}, {0.12, 0.47}}, blue);
  b.windows(0.14, 0.2, 0.48, 0.2, 16, hexRgb(0xFFF0C0));
  b.windows(0.1, 0.6, 0.6, 0.64, 22, hexRgb(0xFFF0C0));
  b.windows(0.6, 0.62, 0.9, 0.56, 12, hexRgb(0xBFE6FF));
  b.windows(0.2, 0.84, 0.45, 0.86, 9, hexRgb(0xFFD890));
  // The three engines are 0.13 apart and fit the tail block, which spans y 0.36 to 0.7.
  b.engine(0.02, 0.42, 0.07, hexRgb(0x7FB8FF));
  b.engine(0.02, 0.55, 0.07, hexRgb(0x7FB8FF));
  b.engine(0.02, 0.68, 0.07, hexRgb(0x7FB8FF));
  b.light(0.995, 0.52, 2.5, hexRgb(0xB0E0FF));
  // On top of the tower, at its middle: (0.24 + 0.38) / 2 = 0.31.
  b.light(0.31, 0.02, 1.5, hexRgb(0xFF3030));
}

// Fins, body and nose are symmetrical about y = 0.5, so an edit to one fin needs the same edit at
// 1 - y in the other.
void drawWasp(ShipBuilder& b) {
  const Rgb yellow = hexRgb(0xE8C020), black = hexRgb(0x26221C), grey = hexRgb(0x6A6660);
  b.panelSpacing = 0;
  b.polygon({{0.3, 0.3}, {0.55, 0.3}, {0.42, 0.04}, {0.3, 0.04}}, grey, 2);
  b.polygon({{0.3, 0.7}, {0.55, 0.7}, {0.42, 0.96}, {0.3, 0.96}}, grey, 2);
  b.capsule(0.14, 0.5, 0.76, 0.5, 0.27, yellow, 5);
  b.polygon({{0.72, 0.27}, {0.995, 0.5}, {0.72, 0.73}}, yellow, 4);
  // Bands begin at x 0.20, 0.33 and 0.46, each 0.05 wide, or 6 of the 120 pixels.
  for (int i = 0; i < 3; ++i) {
    const double x = 0.2 + 0.13 * i;
    b.decal({{x, 0.2}, {x + 0.05, 0.2}, {x + 0.05, 0.8}, {x, 0.8}}, black);
  }
  b.glass(0.74, 0.4, 0.08, 0.13, hexRgb(0x5BC8FF));
  b.engine(0.07, 0.5, 0.18, hexRgb(0xFFD060));
}

// Three separate bodies, a nacelle at the top left, a lower hull and a saucer at the right, are
// held together by two slanted struts. Each strut is added before the bodies it joins and runs
// from the height of one to the height of the other, so moving a body means moving its strut's
// ends.
void drawSeraph(ShipBuilder& b) {
  const Rgb white = hexRgb(0xE4E2DA), pearl = hexRgb(0xBFC3C9), gold = hexRgb(0xD4A93A);
  b.panelSpacing = 13;
  b.polygon({{0.2, 0.2}, {0.28, 0.2}, {0.42, 0.55}, {0.34, 0.58}}, pearl, 3);
  b.capsule(0.04, 0.15, 0.42, 0.15, 0.085, pearl, 5);
  b.polygon({{0.5, 0.55}, {0.6, 0.5}, {0.72, 0.3}, {0.64, 0.3}}, pearl, 3);
  b.capsule(0.24, 0.64, 0.6, 0.64, 0.16, white, 6);
  b.ellipse(0.72, 0.3, 0.27, 0.16, white, 7);
  b.ellipse(0.72, 0.25, 0.1, 0.06, pearl, 3);
  b.glass(0.74, 0.22, 0.04, 0.03, hexRgb(0x8FD8FF));
  b.decal({{0.06, 0.135}, {0.4, 0.135}, {0.4, 0.165}, {0.06, 0.165}}, hexRgb(0x4FA8FF));
  b.decal({{0.3, 0.6}, {0.58, 0.6}, {0.58, 0.63}, {0.3, 0.63}}, gold);
  b.windows(0.5, 0.36, 0.94, 0.36, 14, hexRgb(0xFFF4C8));
  b.windows(0.3, 0.7, 0.58, 0.7, 8, hexRgb(0xFFF4C8));
  b.engine(0.04, 0.15, 0.07, hexRgb(0x6FA8FF));
  b.engine(0.22, 0.64, 0.1, hexRgb(0xFFC870));
  b.light(0.985, 0.3, 2, hexRgb(0xFFE080));
}

// Two rows of containers hang above and below a central beam, between the engine block and the
// cabin.
void drawDrifter(ShipBuilder& b) {
  const Rgb rust = hexRgb(0x8A5A3A), teal = hexRgb(0x3E7A78), ochre = hexRgb(0xB08A3C), frame = hexRgb(0x55504A);
  b.panelSpacing = 9;
  b.box(0.06, 0.44, 0.74, 0.58, 0.02, frame, 2);
  // The first three colours are the upper row and the last three the lower, read as i and i + 3;
  // another column would need entries for both rows and a new offset.
  const Rgb crates[] = {rust, teal, ochre, teal, rust, ochre};
  for (int i = 0; i < 3; ++i) {
    // Containers are 0.17 wide at a pitch of 0.19, leaving gaps of 0.02. The last ends at 0.52 +
    // 0.17 = 0.69, just short of the cabin at 0.7.
    const double x = 0.14 + 0.19 * i;
    b.box(x, 0.14, x + 0.17, 0.43, 0.02, crates[i], 3);
    b.box(x, 0.59, x + 0.17, 0.88, 0.02, crates[i + 3], 3);
  }
  b.polygon({{0.7, 0.24}, {0.93, 0.32}, {0.995, 0.58}, {0.9, 0.76}, {0.7, 0.76}}, hexRgb(0xA39A8C), 4);
  b.glass(0.88, 0.42, 0.05, 0.1, hexRgb(0x7AD0E0));
  b.box(0.0, 0.3, 0.11, 0.72, 0.03, frame, 3);
  b.windows(0.74, 0.64, 0.9, 0.64, 5, hexRgb(0xFFDFA0));
  b.engine(0.02, 0.4, 0.08, hexRgb(0xFFA040));
  b.engine(0.02, 0.62, 0.08, hexRgb(0xFFA040));
  b.light(0.995, 0.55, 1.5, hexRgb(0x40FF60));
}

// The fins and their red stripes are exact mirror images about y = 0.5. The hull and the two
// forward prongs are only roughly so, and their points have to be edited separately.
void drawCorsair(ShipBuilder& b) {
  const Rgb hull = hexRgb(0x4A2A30), dark = hexRgb(0x1E1518), red = hexRgb(0xB0202A), steel = hexRgb(0x6E6470);
  b.panelSpacing = 12;
  b.polygon({{0.2, 0.3}, {0.46, 0.32}, {0.3, 0.02}, {0.12, 0.02}}, steel, 3);
  b.polygon({{0.2, 0.7}, {0.46, 0.68}, {0.3, 0.98}, {0.12, 0.98}}, steel, 3);
  b.polygon({{0.02, 0.35}, {0.3, 0.22}, {0.6, 0.3}, {0.995, 0.52}, {0.6, 0.72}, {0.3, 0.8}, {0.02, 0.68}}, hull, 5);
  b.polygon({{0.55, 0.32}, {0.93, 0.2}, {0.97, 0.25}, {0.64, 0.42}}, dark, 3);
  b.polygon({{0.55, 0.7}, {0.93, 0.8}, {0.97, 0.75}, {0.64, 0.6}}, dark, 3);
  b.decal({{0.14, 0.08}, {0.24, 0.08}, {0.34, 0.28}, {0.26, 0.28}}, red);
  b.decal({{0.14, 0.92}, {0.24, 0.92}, {0.34, 0.72}, {0.26, 0.72}}, red);
  b.decal({{0.3, 0.48}, {0.9, 0.5}, {0.9, 0.54}, {0.3, 0.55}}, red);
  b.glass(0.66, 0.44, 0.06, 0.06, hexRgb(0xFF5A4A));
  b.windows(0.32, 0.62, 0.56, 0.64, 6, hexRgb(0xFF9A70));
  b.engine(0.02, 0.44, 0.09, hexRgb(0xFF5030));
  b.engine(0.02, 0.6, 0.09, hexRgb(0xFF5030));
}

// Everything is arranged around the axis y = 0.55, not the middle of the picture: the two pods lie
// 0.3 above and below it, at 0.25 and 0.85, and the rings are centred on it.
void drawObelisk(ShipBuilder& b) {
  const Rgb white = hexRgb(0xDCE3E6), teal = hexRgb(0x2E8C8A), grey = hexRgb(0x7E8A90);
  b.panelSpacing = 15;
  b.polygon({{0.18, 0.3}, {0.26, 0.3}, {0.3, 0.5}, {0.22, 0.5}}, grey, 2);
  b.polygon({{0.18, 0.8}, {0.26, 0.8}, {0.3, 0.6}, {0.22, 0.6}}, grey, 2);
  b.capsule(0.08, 0.25, 0.36, 0.25, 0.08, teal, 4);
  b.capsule(0.08, 0.85, 0.36, 0.85, 0.08, teal, 4);
  b.capsule(0.05, 0.55, 0.86, 0.55, 0.12, white, 6);
  // Each ring is a pair of ellipses, a large one and then a smaller one in another colour.
  b.ellipse(0.5, 0.55, 0.045, 0.4, grey, 4);
  b.ellipse(0.5, 0.55, 0.025, 0.3, teal, 3);
  b.ellipse(0.91, 0.55, 0.05, 0.3, teal, 4);
  b.ellipse(0.93, 0.55, 0.02, 0.18, white, 2);
  b.decal({{0.1, 0.51}, {0.44, 0.51}, {0.44, 0.535}, {0.1, 0.535}}, teal);
  b.windows(0.12, 0.6, 0.44, 0.6, 10, hexRgb(0xC8F4FF));
  b.windows(0.56, 0.6, 0.84, 0.6, 8, hexRgb(0xC8F4FF));
  b.engine(0.05, 0.55, 0.09, hexRgb(0x70C8FF));
  b.engine(0.08, 0.25, 0.06, hexRgb(0x70C8FF));
  b.engine(0.08, 0.85, 0.06, hexRgb(0x70C8FF));
  b.light(0.5, 0.16, 1.5, hexRgb(0x60FFE0));
}

// Values follow the order of Design's fields, and the fleet is returned in this order. The key
// colour is 0 for both black styles; with BlackNamed that 0 also goes into the ship file.
const Design kDesigns[] = {
    {"Kestrel", 150, 46, 11, true, 2, KeyStyle::BlackImplicit, 0, {0.5, 0.5}, Vec2{0.985, 0.52}, 0x0000FF, 2, drawKestrel},
    {"Halberd", 300, 92, 12, false, 4, KeyStyle::ColourNamed, kMagenta, {0.45, 0.5}, Vec2{0.99, 0.5}, 0x1F8CFF, 4, drawHalberd},
    {"Mantis", 200, 70, 13, true, 3, KeyStyle::ColourNamed, kMagenta, {0.3, 0.5}, Vec2{0.98, 0.5}, 0x20FF9A, 3, drawMantis},
    {"Leviathan", 360, 120, 14, false, 5, KeyStyle::BlackImplicit, 0, {0.4, 0.5}, Vec2{0.99, 0.52}, 0xFFD890, 5, drawLeviathan},
    {"Wasp", 120, 40, 15, true, 0, KeyStyle::BlackNamed, 0, {0.45, 0.5}, std::nullopt, 0, 1, drawWasp},
    {"Seraph", 240, 84, 16, true, 3, KeyStyle::BlackImplicit, 0, {0.45, 0.64}, Vec2{0.975, 0.3}, 0x40C8FF, 2, drawSeraph},
    {"Drifter", 180, 60, 17, false, 1, KeyStyle::ColourNamed, kMagenta, {0.4, 0.5}, std::nullopt, 0, 1, drawDrifter},
    {"Corsair", 220, 64, 18, false, 2, KeyStyle::ColourNamed, kGreenKey, {0.45, 0.5}, Vec2{0.99, 0.52}, 0xFF40C0, 3, drawCorsair},
    {"Obelisk", 260, 100, 19, true, 4, KeyStyle::BlackImplicit, 0, {0.5, 0.55}, std::nullopt, 0, 1, drawObelisk},
};

// Turns a fraction into a pixel index, clamped to the picture: 0.985 of 150 is 147.75, so 147, and
// 1.0 would give 149 rather than 150.
int toPixel(double u, int size) {
  const int p = static_cast<int>(std::floor(u * size));
  return p < 0 ? 0 : (p >= size ? size - 1 : p);
}

}  // namespace

std::vector<FleetShip> MakeFleetShips() {
  std::vector<FleetShip> fleet;
  for (const Design& d : kDesigns) {
    ShipBuilder builder(d.width, d.height, d.seed);
    d.draw(builder);
    // Picks both the way of rendering and the way of flattening below; the two must agree on
    // whether the background is black.
    const bool blackKey = d.key != KeyStyle::ColourNamed;
    Layer layer = builder.render(blackKey);
    // Coordinates are taken on the right-facing drawing and mirrored with it.
    auto xOf = [&](double u) {
      const int x = toPixel(u, d.width);
      // Subtracts from width - 1 because pixels count from 0: Halberd's hit point is 135 on the
      // drawing and 299 - 135 = 164 in the stored picture.
      return d.facesRight ? x : d.width - 1 - x;
    };
    // Mirrors the finished layer, shading included, so the drawing functions never deal with
    // facing. Only x changes; y values are used as they are.
    if (!d.facesRight) layer.mirror();
    FleetShip ship;
    ship.name = d.name;
    // With a named key colour, the ship itself must not contain that colour, or those pixels would
    // count as background too.
    ship.picture = blackKey ? layer.onBlackSolid() : layer.onKeyHard(d.keyColour);
    ship.facesRight = d.facesRight;
    ship.hitX = xOf(d.hit.x);
    ship.hitY = toPixel(d.hit.y, d.height);
    ship.shieldHits = d.shieldHits;
    ship.key = d.key;
    ship.keyColour = d.keyColour;
    // Left empty when the design has no phaser, which makes ShipFileText leave out the whole
    // section.
    if (d.phaserAt) ship.phaser = PhaserValues{xOf(d.phaserAt->x), toPixel(d.phaserAt->y, d.height), d.phaserColour, d.phaserWidth};
    fleet.push_back(std::move(ship));
  }
  return fleet;
}

}  // namespace orvanel::art
