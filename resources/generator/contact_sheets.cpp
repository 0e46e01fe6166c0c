/*
 * Composes three sheets in memory and writes each as a BMP into one folder, which is created first
 * because the writes go straight into it. Each block paints a background and then pastes pictures
 * over it, so a later picture covers an earlier one. paste clips at the sheet's edges, so art that
 * outgrows the fixed layout is cut off without an error.
 */
#include "resources/generator/contact_sheets.h"

#include <algorithm>
#include <filesystem>

#include "bitmaps/bmp_codec.h"
#include "resources/generator/encoders.h"
#include "resources/generator/noise.h"

namespace orvanel::art {
namespace {

// Draws `src` at (x, y), scaled by `zoom`, leaving out `key` when `keyed`.
void paste(const Bitmap& src, Bitmap& dest, int x, int y, bool keyed, Color key, int zoom = 1) {
  for (int sy = 0; sy < src.height() * zoom; ++sy) {
    for (int sx = 0; sx < src.width() * zoom; ++sx) {
      const Color c = src.pixel(sx / zoom, sy / zoom);
      const int dx = x + sx, dy = y + sy;
      // The key is compared exactly, so a pixel even slightly off the key colour is drawn.
      if ((keyed && c == key) || dx < 0 || dy < 0 || dx >= dest.width() || dy >= dest.height()) continue;
      dest.setPixel(dx, dy, c);
    }
  }
}

Bitmap starField(int w, int h, std::uint64_t seed) {
  Bitmap b(w, h);
  Rng rng(seed);
  // One star per 450 pixels: 1280 x 720 gives 2048.
  for (int i = 0; i < w * h / 450; ++i) {
    const int x = rng.below(w), y = rng.below(h);
    const int size = rng.below(30) >= 23 ? 2 : 1;
    for (int dy = 0; dy < size; ++dy)
      for (int dx = 0; dx < size; ++dx)
        if (x + dx < w && y + dy < h) b.setPixel(x + dx, y + dy, 0xFFFFFF);
  }
  return b;
}

Color keyOf(const FleetShip& s) { return s.key == KeyStyle::BlackImplicit ? s.picture.pixel(0, 0) : s.keyColour; }

}  // namespace

void WriteContactSheets(const std::string& folder, const EffectPictures& effects, const std::vector<FleetShip>& ships,
                        const std::vector<FleetPlanet>& planets, const std::vector<ArtFile>& dialogArt) {
  std::filesystem::create_directories(folder);
  const auto path = [&](const char* name) { return (std::filesystem::path(folder) / name).string(); };

  {
    // Margins of 20 around columns of 250, 263 and 100 pixels; the x positions below follow from
    // them: 20, 20 + 250 + 20 = 290, 290 + 263 + 20 = 573.
    Bitmap sheet(20 + 250 + 20 + 263 + 20 + 100 + 20, 20 + 241 + 20);
    const Color grey = 0x202020;
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x) sheet.setPixel(x, y, grey);
    paste(effects.explosion, sheet, 20, 20, false, 0);
    paste(effects.shield, sheet, 290, 29, false, 0);
    paste(effects.warp, sheet, 573, 40, false, 0);
    paste(effects.preview, sheet, 573, 140, false, 0);
    paste(effects.preview, sheet, 573, 180, false, 0, 2);
    WriteFile(path("effects.bmp"), EncodeBmp(sheet));
  }
  {
    Bitmap sheet = starField(1280, 720, 0x57a2);
    const int planetAt[][2] = {{40, 470}, {980, 30}, {520, 580}, {760, 620}, {1150, 560}, {1120, 330}};
    // The bound of 6 is the number of places in planetAt; further planets are left out.
    for (std::size_t i = 0; i < planets.size() && i < 6; ++i) {
      paste(planets[i].picture, sheet, planetAt[i][0], planetAt[i][1], true, planets[i].picture.pixel(0, 0));
    }
    // Ships in two columns, right-facing ships on the left, left-facing on the right.
    int leftY = 40, rightY = 150;
    for (const FleetShip& s : ships) {
      if (s.facesRight) {
        paste(s.picture, sheet, 360 - s.picture.width() / 2, leftY, true, keyOf(s));
        leftY += s.picture.height() + 30;
      } else {
        paste(s.picture, sheet, 800 - s.picture.width() / 2, rightY, true, keyOf(s));
        rightY += s.picture.height() + 30;
      }
    }
    WriteFile(path("fleet.bmp"), EncodeBmp(sheet));
  }
  {
    // A 32-pixel glyph enlarged three times takes 96 pixels, which fits a 120-pixel cell with its
    // margin of 6.
    const int zoom = 3, cell = 40 * zoom;
    Bitmap sheet(8 * cell, 4 * cell);
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x) sheet.setPixel(x, y, 0xF0F0F0);
    int i = 0;
    for (const ArtFile& a : dialogArt) {
      // The length test comes first because size() - 4 would wrap round for a shorter name.
      // Cursors and icons are skipped without using up a cell.
      if (a.fileName.size() < 4 || a.fileName.substr(a.fileName.size() - 4) != ".bmp") continue;
      const Bitmap b = DecodeBmp(a.bytes);
      const int z = b.width() > 64 ? 1 : zoom;
      paste(b, sheet, (i % 8) * cell + 6, (i / 8) * cell + 6, true, kGlyphKey, z);
      ++i;
    }
    WriteFile(path("dialog-art.bmp"), EncodeBmp(sheet));
  }
}

}  // namespace orvanel::art
