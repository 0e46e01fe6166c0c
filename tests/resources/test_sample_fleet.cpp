// The sample fleet as the program reads it: every ship file gives the values it was
// made with, its picture loads, and it passes every check of the ship file editor;
// its hit point lies on the hull and its key colour really is its background. Planet
// pictures load and carry their key in the top-left corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ships/ship_file.h"
#include "tests/resources/art_files.h"

namespace orvanel {
namespace {

std::filesystem::path ShipsDir() { return test::SourceDir() / "fleet" / "Ships"; }

constexpr Color kMagenta = 0xFF00FF;

TShipDef Ship(const char* bmp, bool facesRight, int hitX, int hitY, int shieldHits, Color key) {
  TShipDef d;
  d.BmpName = bmp;
  d.FacesRight = facesRight;
  d.HitAtX = hitX;
  d.HitAtY = hitY;
  d.ShieldHits = shieldHits;
  d.Transparent = true;
  d.TransparentColor = key;
  return d;
}

TShipDef WithPhaser(TShipDef d, int x, int y, Color colour, int width) {
  d.Phaser = true;
  d.PhaserX = x;
  d.PhaserY = y;
  d.PhaserColour = colour;
  d.PhaserWidth = width;
  return d;
}

struct FleetCase {
  const char* file;
  TShipDef expected;
  bool keyNamed;  // "TransparentColor" is in the file, rather than taken from the picture
};

void PrintTo(const FleetCase& c, std::ostream* os) { *os << c.file; }

class SampleShip : public ::testing::TestWithParam<FleetCase> {};

TEST_P(SampleShip, ReadsWithItsValues) {
  const FleetCase& c = GetParam();
  TShipDef def;
  ASSERT_TRUE(ReadShipFile(test::FilesOf(ShipsDir()), (ShipsDir() / c.file).string(), def));
  EXPECT_EQ(def, c.expected);
  // Some ships rely on the top-left pixel for their key: their files must not name it,
  // or the reading above would not exercise that rule.
  const auto text = test::ReadBytes(ShipsDir() / c.file);
  EXPECT_EQ(std::string(text.begin(), text.end()).find("TransparentColor=") != std::string::npos, c.keyNamed);
}

// The editor's checks (hit and phaser X from -1 to width + 1, Y from 0 to height, no
// negative shield count, a positive beam width), and what the scene relies on besides.
TEST_P(SampleShip, PicturePassesTheEditorsChecksAndIsKeyedOnItsBackground) {
  const TShipDef& d = GetParam().expected;
  const Bitmap picture = test::ReadPicture(ShipsDir() / d.BmpName);
  const int w = picture.width(), h = picture.height();
  EXPECT_GE(w, 120);
  EXPECT_LE(w, 360);
  EXPECT_TRUE(d.HitAtX >= -1 && d.HitAtX <= w + 1 && d.HitAtY >= 0 && d.HitAtY <= h);
  EXPECT_GE(d.ShieldHits, 0);
  if (d.Phaser) {
    EXPECT_TRUE(d.PhaserX >= -1 && d.PhaserX <= w + 1 && d.PhaserY >= 0 && d.PhaserY <= h);
    EXPECT_GT(d.PhaserWidth, 0);
  }

  const Color key = d.TransparentColor;
  EXPECT_EQ(picture.pixel(0, 0), key);
  EXPECT_EQ(picture.pixel(w - 1, h - 1), key);
  EXPECT_NE(picture.pixel(d.HitAtX, d.HitAtY), key) << "the hit point is not on the hull";
  if (d.Phaser) {
    bool nearHull = false;
    for (int y = d.PhaserY - 3; y <= d.PhaserY + 3; ++y)
      for (int x = d.PhaserX - 3; x <= d.PhaserX + 3; ++x)
        if (x >= 0 && y >= 0 && x < w && y < h && picture.pixel(x, y) != key) nearHull = true;
    EXPECT_TRUE(nearHull) << "the beam does not start at the ship";
  }
  // The front is where the ship faces: its nose comes close to the picture's edge on
  // that side (the engines' glow may reach the other edge).
  auto columnUsed = [&](int x) {
    for (int y = 0; y < h; ++y)
      if (picture.pixel(x, y) != key) return true;
    return false;
  };
  EXPECT_TRUE(columnUsed(d.FacesRight ? w - 1 - w / 20 : w / 20));

  // A bright key needs hard edges: nothing in the picture may be a mix of it.
  if (key != 0) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Color c = picture.pixel(x, y);
        if (c == key) continue;
        const int distance = std::abs(redOf(c) - redOf(key)) + std::abs(greenOf(c) - greenOf(key)) + std::abs(blueOf(c) - blueOf(key));
        ASSERT_GT(distance, 120) << "key-coloured fringe at " << x << "," << y;
      }
    }
  }
}

const FleetCase kFleet[] = {
    {"Kestrel.shp", WithPhaser(Ship("Kestrel.bmp", true, 75, 23, 2, 0), 147, 23, 0x0000FF, 2), false},
    {"Halberd.shp", WithPhaser(Ship("Halberd.bmp", false, 164, 46, 4, kMagenta), 2, 46, 0x1F8CFF, 4), true},
    {"Mantis.shp", WithPhaser(Ship("Mantis.bmp", true, 60, 35, 3, kMagenta), 196, 35, 0x20FF9A, 3), true},
    {"Leviathan.shp", WithPhaser(Ship("Leviathan.bmp", false, 215, 60, 5, 0), 3, 62, 0xFFD890, 5), false},
    {"Wasp.shp", Ship("Wasp.bmp", true, 54, 20, 0, 0), true},
    {"Seraph.shp", WithPhaser(Ship("Seraph.bmp", true, 108, 53, 3, 0), 234, 25, 0x40C8FF, 2), false},
    {"Drifter.shp", Ship("Drifter.bmp", false, 107, 30, 1, kMagenta), true},
    {"Corsair.shp", WithPhaser(Ship("Corsair.bmp", false, 120, 32, 2, 0x00FF00), 2, 33, 0xFF40C0, 3), true},
    {"Obelisk.shp", Ship("Obelisk.bmp", true, 130, 55, 4, 0), false},
};

INSTANTIATE_TEST_SUITE_P(Fleet, SampleShip, ::testing::ValuesIn(kFleet), [](const ::testing::TestParamInfo<FleetCase>& info) {
  return std::filesystem::path(info.param.file).stem().string();
});

TEST(SampleFleet, EveryShipFileIsInTheTable) {
  for (const auto& e : std::filesystem::directory_iterator(ShipsDir())) {
    if (e.path().extension() != ".shp") continue;
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(std::any_of(std::begin(kFleet), std::end(kFleet), [&](const FleetCase& c) { return name == c.file; })) << name;
  }
}

TEST(SampleFleet, PlanetsLoadAndSitOnTheirTopLeftKey) {
  int planets = 0;
  for (const auto& e : std::filesystem::directory_iterator(test::SourceDir() / "fleet" / "Planets")) {
    SCOPED_TRACE(e.path().filename().string());
    const Bitmap p = test::ReadPicture(e.path());
    const Color key = p.pixel(0, 0);
    EXPECT_EQ(p.pixel(p.width() - 1, 0), key);
    EXPECT_EQ(p.pixel(0, p.height() - 1), key);
    EXPECT_EQ(p.pixel(p.width() - 1, p.height() - 1), key);
    EXPECT_NE(p.pixel(p.width() / 2, p.height() / 2), key);
    // The unlit side is dark but never the key itself, or stars would show through.
    EXPECT_NE(p.pixel(p.width() / 2 + p.height() / 4, p.height() / 2 + p.height() / 4), key);
    ++planets;
  }
  EXPECT_GE(planets, 5);
}

}  // namespace
}  // namespace orvanel
