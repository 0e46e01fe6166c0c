// LoadBattleShips and the operations on one ship slot: which files are picked with
// which draws, the text ship, the flip, the shield point, placement, and ship files and
// pictures that are broken or hold values far out of range.
#include <gtest/gtest.h>

#include "fleet_builder.h"
#include "scene_fixture.h"

namespace orvanel::test {
namespace {

// A scene ready to load ships from kShipsDir, with the given list, without FormShow.
struct Loading : Scene {
  explicit Loading(std::vector<std::string> list, Point screen = kWideScreen) : Scene(screen) {
    form.ShipList = std::make_unique<std::vector<std::string>>(std::move(list));
    form.ShipsDir = kShipsDir;
    form.Ship1.Bitmap = std::make_unique<Bitmap>();
    form.Ship2.Bitmap = std::make_unique<Bitmap>();
  }
};

TEST(ShipLoading, PlacesBothShipsOutsideTheScreenWithTheirStops) {
  Loading s({"wide.shp", "narrow.shp"});
  plantShip(s.files, "wide", 120, 100, "FacesRight=1\n");
  plantShip(s.files, "narrow", 80, 60);
  // First entry 0; second drawn from the one other entry; then the taller ship's height.
  s.random.plant({0, 0, 37});
  s.form.LoadBattleShips();

  const TMainForm& f = s.form;
  EXPECT_EQ(s.random.requests(), (std::vector<std::int32_t>{2, 1, 768 - 100}));
  EXPECT_EQ(f.Ship1.width(), 120);
  EXPECT_EQ(f.Ship2.width(), 80);
  EXPECT_EQ(f.Ship1.X, -120);
  EXPECT_EQ(f.Ship2.X, 1024);
  EXPECT_EQ(f.Ship1.StopX, 358 - 120);
  EXPECT_EQ(f.Ship2.StopX, 666);
  EXPECT_EQ(f.Ship1.Y, 37);
  EXPECT_EQ(f.Ship2.Y, 37 + 20);  // centred on the taller ship
}

TEST(ShipLoading, EqualHeightsShareTheirPlaceAndATallerShip2IsPlacedFirst) {
  struct HeightCase {
    int height1, height2;
    int expected1, expected2;
  };
  const HeightCase cases[] = {{60, 60, 50, 50}, {60, 100, 70, 50}};
  for (const HeightCase& c : cases) {
    SCOPED_TRACE(c.height2);
    Loading s({"one.shp", "two.shp"});
    plantShip(s.files, "one", 50, c.height1);
    plantShip(s.files, "two", 50, c.height2);
    s.random.plant({0, 0, 50});
    s.form.LoadBattleShips();
    EXPECT_EQ(s.random.requests().back(), 768 - c.height2);
    EXPECT_EQ(s.form.Ship1.Y, c.expected1);
    EXPECT_EQ(s.form.Ship2.Y, c.expected2);
  }
}

// Which entries the two ships come from, and which draws choose them.
TEST(ShipLoading, PicksTheEntriesAsTheListAndAllowSameSay) {
  struct PickCase {
    const char* name;
    std::vector<std::string> list;
    bool allowSame;
    std::initializer_list<std::int32_t> draws;  // the picks, then the height
    std::vector<std::int32_t> requests;
    int width1, width2;  // the ships' widths tell their files apart
  };
  const std::vector<std::string> two{"a.shp", "b.shp"};
  const PickCase cases[] = {
      {"one entry: both from it, no draw", {"a.shp"}, false, {0}, {768 - 40}, 10, 10},
      {"one entry, AllowSame", {"a.shp"}, true, {0}, {768 - 40}, 10, 10},
      {"two entries, first 0: the other", two, false, {0, 0, 0}, {2, 1, 768 - 40}, 10, 20},
      {"two entries, first 1: the other", two, false, {1, 0, 0}, {2, 1, 768 - 40}, 20, 10},
      {"AllowSame: the same entry may come twice", two, true, {1, 1, 0}, {2, 2, 768 - 40}, 20, 20},
      {"AllowSame: or another", two, true, {1, 0, 0}, {2, 2, 768 - 40}, 20, 10},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    Loading s(c.list);
    s.form.AllowSame = c.allowSame;
    plantShip(s.files, "a", 10, 40);
    plantShip(s.files, "b", 20, 40);
    s.random.plant(c.draws);
    s.form.LoadBattleShips();
    EXPECT_EQ(s.random.requests(), c.requests);
    EXPECT_EQ(s.form.Ship1.width(), c.width1);
    EXPECT_EQ(s.form.Ship2.width(), c.width2);
  }
}

// One file facing left for both ships: Ship1 is mirrored to face Ship2, Ship2 is not.
TEST(ShipLoading, MirrorsTheShipThatFacesAwayAndSetsTheShieldPoints) {
  Loading s({"left.shp"});
  plantShip(s.files, "left", 100, 50, "HitAtX=30\nHitAtY=12\n[Phaser]\nAtX=10\nAtY=20\n");
  s.random.plant({0});
  s.form.LoadBattleShips();

  const TSceneShip& ship1 = s.form.Ship1;
  EXPECT_TRUE(ship1.Def.FacesRight);
  EXPECT_EQ(ship1.Def.HitAtX, 70);
  EXPECT_EQ(ship1.Def.HitAtY, 12);
  EXPECT_EQ(ship1.Def.PhaserX, 90);
  EXPECT_EQ(ship1.Def.PhaserY, 20);
  EXPECT_EQ(ship1.ShieldX, 102);
  EXPECT_EQ(ship1.ShieldY, 25);
  EXPECT_EQ(ship1.Bitmap->pixel(0, 7), gradientPicture(100, 50).pixel(99, 7));

  const TSceneShip& ship2 = s.form.Ship2;
  EXPECT_FALSE(ship2.Def.FacesRight);
  EXPECT_EQ(ship2.Def.HitAtX, 30);
  EXPECT_EQ(ship2.Def.PhaserX, 10);
  EXPECT_EQ(ship2.ShieldX, -2);
  EXPECT_EQ(ship2.ShieldY, 25);
  EXPECT_EQ(ship2.Bitmap->pixel(0, 7), gradientPicture(100, 50).pixel(0, 7));
}

// Without a phaser the phaser point is not the ship's, so the flip leaves it alone.
TEST(ShipLoading, TheFlipLeavesThePhaserPointOfAShipWithoutPhaser) {
  Loading s({"left.shp"});
  plantShip(s.files, "left", 100, 50, "HitAtX=30\n");
  s.form.Ship1.Def.PhaserX = 5;
  s.random.plant({0});
  s.form.LoadBattleShips();
  EXPECT_FALSE(s.form.Ship1.Def.Phaser);
  EXPECT_EQ(s.form.Ship1.Def.PhaserX, 5);
}

TEST(ShipLoading, AMissingShipFileGivesTextShipsFacingEachOther) {
  Loading s({"cruiser.shp"});
  // Colours yellow and cyan for the two text pictures, then the height.
  s.random.plant({1, 3, 0});
  s.form.LoadBattleShips();

  struct Expected {
    const TSceneShip& ship;
    bool facesRight;
    int front;
    Color colour;
  };
  for (const Expected& e : {Expected{s.form.Ship1, true, 200, 65535}, Expected{s.form.Ship2, false, 0, 16776960}}) {
    SCOPED_TRACE(e.front);
    const TShipDef& def = e.ship.Def;
    EXPECT_EQ(e.ship.width(), 200);
    EXPECT_EQ(e.ship.height(), 100);
    EXPECT_EQ(def.BmpName, "cruiser.shp");
    EXPECT_TRUE(def.Phaser);
    EXPECT_EQ(def.FacesRight, e.facesRight);
    EXPECT_EQ((Point{def.HitAtX, def.HitAtY}), (Point{e.front, 50}));
    EXPECT_EQ((Point{def.PhaserX, def.PhaserY}), (Point{e.front, 50}));
    EXPECT_EQ(def.PhaserColour, 65280u);
    EXPECT_EQ(def.PhaserWidth, 1);
    EXPECT_EQ(e.ship.ShieldsLeft, 3);
    // A missing file reads as keyed black, so the lettering shows over the backdrop.
    EXPECT_TRUE(e.ship.Bitmap->Transparent);
    EXPECT_EQ(e.ship.Bitmap->TransparentColor, 0u);
    // The stand-in's glyphs are solid boxes, so the stretched lettering fills the picture.
    EXPECT_TRUE(allPixels(*e.ship.Bitmap, {0, 0, 200, 100}, e.colour));
  }
}

// The ship file's own values stay: its shield, and its keys when it asks for none.
TEST(ShipLoading, AShipFileWithoutItsPictureKeepsItsShieldAndTransparency) {
  Loading s({"cruiser.shp"});
  s.files.addFile(std::string(kShipsDir) + "cruiser.shp", "[Ship]\nBMPName=gone.bmp\nShieldHits=5\nTransparent=0\n");
  s.random.plant({0, 0, 0});
  s.form.LoadBattleShips();
  EXPECT_EQ(s.form.Ship1.width(), 200);
  EXPECT_EQ(s.form.Ship1.ShieldsLeft, 5);
  EXPECT_FALSE(s.form.Ship1.Bitmap->Transparent);
}

// A ship file without a transparent colour is keyed on its picture's top-left pixel,
// and the picture is read once for the colour and the ship.
TEST(ShipLoading, AShipWithoutItsColourIsKeyedOnItsTopLeftPixelReadOnce) {
  Loading s({"keyless.shp"});
  Bitmap picture = gradientPicture(200, 100);
  picture.setPixel(0, 0, 0x123456);
  plantPicture(s.files, std::string(kShipsDir) + "keyless.bmp", picture);
  const std::string shipFile = "[Ship]\nBMPName=keyless.bmp\nFacesRight=1\n";
  s.files.addFile(std::string(kShipsDir) + "keyless.shp", shipFile);
  s.random.plant({0});
  s.form.LoadBattleShips();
  for (const TSceneShip* ship : {&s.form.Ship1, &s.form.Ship2}) {
    EXPECT_TRUE(ship->Bitmap->Transparent);
    EXPECT_EQ(ship->Bitmap->TransparentColor, 0x123456u);
  }
  // Both ships come from the one entry: each reads its ship file and its picture once
  // (with the picture's header a second time), not twice.
  const std::size_t pictureBytes = EncodeBmp(picture).size();
  EXPECT_GE(s.files.bytesRead(), 2 * (shipFile.size() + pictureBytes));
  EXPECT_LT(s.files.bytesRead(), 2 * (shipFile.size() + pictureBytes + pictureBytes / 2));
}

// A picture that exists but cannot be used is treated as missing: a text ship, and
// nothing on the screen about it.
TEST(ShipLoading, AnUnusablePictureGivesTheTextShip) {
  struct BrokenCase {
    const char* name;
    std::function<void(MemoryFileSystem&)> plant;
  };
  const std::string picture = std::string(kShipsDir) + "ship.bmp";
  std::vector<std::uint8_t> huge = EncodeBmp(Bitmap(2, 2));
  huge[18] = 0x00, huge[19] = 0x20;  // claims 8192 pixels wide, holds 4 pixels
  const BrokenCase cases[] = {
      {"not a bitmap", [&](MemoryFileSystem& f) { f.addFile(picture, "hello"); }},
      {"cut short", [&](MemoryFileSystem& f) {
         auto bytes = EncodeBmp(Bitmap(30, 30));
         bytes.resize(100);
         f.addFile(picture, bytes);
       }},
      {"unreadable", [&](MemoryFileSystem& f) { f.addUnreadableFile(picture); }},
      {"larger than any screen", [&](MemoryFileSystem& f) { f.addFile(picture, huge); }},
      {"outside the ships folder", [&](MemoryFileSystem& f) {
         plantPicture(f, "C:\\Fleet\\Planets\\ship.bmp", Bitmap(30, 30));
         f.addFile(std::string(kShipsDir) + "ship.shp", "[Ship]\nBMPName=..\\Planets\\ship.bmp\n");
       }},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    Loading s({"ship.shp"});
    s.files.addFile(std::string(kShipsDir) + "ship.shp", "[Ship]\nBMPName=ship.bmp\n");
    c.plant(s.files);
    s.random.plant({0, 0, 0});
    EXPECT_NO_THROW(s.form.LoadBattleShips());
    EXPECT_EQ(s.form.Ship1.width(), 200);
    EXPECT_EQ(s.form.Ship2.width(), 200);
  }
}

TEST(ShipLoading, AnUnreadableShipFileGivesTheTextShip) {
  Loading s({"ship.shp"});
  s.files.addUnreadableFile(std::string(kShipsDir) + "ship.shp");
  s.random.plant({0, 0, 0});
  s.form.LoadBattleShips();
  EXPECT_EQ(s.form.Ship1.Def.BmpName, "ship.shp");
  EXPECT_EQ(s.form.Ship1.width(), 200);
}

// Values no real ship has are held where the scene's arithmetic and memory stay sound.
TEST(ShipLoading, OutOfRangeValuesAreHeldInBounds) {
  struct ValueCase {
    const char* lines;
    std::function<int(const TShipDef&)> field;
    int expected;
  };
  const ValueCase cases[] = {
      {"[Phaser]\nWidth=-5\n", [](const TShipDef& d) { return d.PhaserWidth; }, 0},
      {"[Phaser]\nWidth=0\n", [](const TShipDef& d) { return d.PhaserWidth; }, 0},
      {"[Phaser]\nWidth=50\n", [](const TShipDef& d) { return d.PhaserWidth; }, 50},
      {"[Phaser]\nWidth=2000000000\n", [](const TShipDef& d) { return d.PhaserWidth; }, 50},
      {"ShieldHits=2147483647\n", [](const TShipDef& d) { return d.ShieldHits; }, 99},
      {"ShieldHits=-7\n", [](const TShipDef& d) { return d.ShieldHits; }, -7},
      {"HitAtX=-2147483648\n", [](const TShipDef& d) { return d.HitAtX; }, -16384},
      {"HitAtY=2147483647\n", [](const TShipDef& d) { return d.HitAtY; }, 16384},
      {"[Phaser]\nAtX=-2147483648\nAtY=9999\n", [](const TShipDef& d) { return d.PhaserX; }, -16384},
      {"[Phaser]\nAtY=9999\n", [](const TShipDef& d) { return d.PhaserY; }, 9999},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.lines);
    Loading s({"odd.shp"});
    plantShip(s.files, "odd", 40, 30, c.lines);
    s.random.plant({0});
    s.form.LoadBattleShips();
    // Ship2 keeps its picture's facing, so its values are as read.
    EXPECT_EQ(c.field(s.form.Ship2.Def), c.expected);
    EXPECT_EQ(s.form.Ship2.ShieldsLeft, s.form.Ship2.Def.ShieldHits);
  }
}

// A ship taller than the screen has no place wholly on it: it is centred, no draw made.
TEST(ShipLoading, AShipTallerThanTheScreenIsCentredOnIt) {
  Loading s({"tall.shp"}, {300, 200});
  plantShip(s.files, "tall", 20, 260);
  s.form.LoadBattleShips();
  EXPECT_TRUE(s.random.requests().empty());
  EXPECT_EQ(s.form.Ship1.Y, -30);
  EXPECT_EQ(s.form.Ship2.Y, -30);
}

}  // namespace
}  // namespace orvanel::test
