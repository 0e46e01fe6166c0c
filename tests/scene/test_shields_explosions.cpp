// Shield flares and explosions: where the flare lies and how it dims, the burst and
// fade frames of the fireball, and ships far larger than the screen.
#include <gtest/gtest.h>

#include <climits>

#include "effects_fixture.h"
#include "tests/support/pictures.h"

namespace orvanel::test {
namespace {

// A flare whose left half glows green: the bright edge of a ship facing left.
Bitmap halfGreenShield() {
  Bitmap shield(8, 4);
  FillRect(shield, {0, 0, 4, 4}, kGreen);
  return shield;
}

TEST(ShieldHit, FlareLiesInFrontOfTheShipWithItsBrightEdgeForward) {
  struct Case {
    bool facesRight;
    Rect rect;
    struct Probe {
      Point at;
      Color color;
    } probes[4];
  };
  const Color flareOnBackdrop = 0x10FF10, flareOnShip = 0xFFFF00;
  const Case cases[] = {
      {true,
       {225, 280, 325, 420},
       {{{320, 350}, flareOnBackdrop}, {{290, 350}, flareOnShip}, {{230, 350}, kBlue}, {{290, 285}, flareOnBackdrop}}},
      {false,
       {75, 280, 175, 420},
       {{{80, 350}, flareOnBackdrop}, {{110, 350}, flareOnShip}, {{170, 350}, kBlue}, {{110, 415}, flareOnBackdrop}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facesRight);
    Scene s({800, 600});
    showBackdrop(s, filled(800, 600, kGrey), halfGreenShield());
    TShipDef def;
    def.FacesRight = c.facesRight;
    def.Transparent = false;
    placeShip(s.form.Ship1, filled(200, 100, kBlue), {100, 300}, def);
    s.form.Ship1.ShieldsLeft = def.ShieldHits;

    s.form.DrawShieldHit(s.form.Ship1, s.host.screen());
    EXPECT_EQ(s.host.dirtyRects(), std::vector<Rect>{c.rect});
    for (const auto& probe : c.probes)
      EXPECT_EQ(s.host.screen().pixel(probe.at.X, probe.at.Y), probe.color) << probe.at.X << "," << probe.at.Y;
    EXPECT_TRUE(backdropOutside(s, c.rect));
  }
}

TEST(ShieldHit, FlareDimsWithEveryHitTaken) {
  struct Case {
    int shieldHits, shieldsLeft;
    std::uint8_t brightness;
  };
  const Case cases[] = {
      {3, 3, 255}, {3, 2, 170}, {3, 1, 85},                // shifts 0, -85, -170
      {4, 4, 255}, {4, 3, 191}, {4, 2, 127}, {4, 1, 63},  // shifts 0, -64, -128, -192
      {INT_MAX, INT_MAX - 1, 254},                         // no overflow on the way
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shieldHits);
    SCOPED_TRACE(c.shieldsLeft);
    Scene s({400, 300});
    showBackdrop(s, Bitmap(400, 300), filled(8, 4, kWhite));
    TShipDef def;  // drawn transparent in black: the ship adds nothing here
    def.ShieldHits = c.shieldHits;
    placeShip(s.form.Ship1, Bitmap(100, 50), {100, 100}, def);
    s.form.Ship1.ShieldsLeft = c.shieldsLeft;
    s.form.DrawShieldHit(s.form.Ship1, s.host.screen());
    EXPECT_EQ(s.host.screen().pixel(100, 120), c.brightness * 0x010101u);
  }
}

TEST(Explosion, StartsOverTheShipsMiddleThird) {
  Scene s;
  placeShip(s.form.Ship2, Bitmap(200, 100), {100, 300});
  s.form.SetExplosionRect(s.form.Ship2);
  EXPECT_EQ(s.form.ExplosionRect, (Rect{166, 333, 234, 367}));
}

// As the battle plays it: five burst frames, each 30 pixels wider on every side, the
// fifth reaching beyond an eighth of the ship; then nine fade frames, each dimmer.
TEST(Explosion, GrowsOverFiveBurstFramesThenFadesInNine) {
  Scene s({800, 600});
  showBackdrop(s, filled(800, 600, kGrey), Bitmap(8, 4), filled(4, 4, 0xF0F0F0));
  placeShip(s.form.Ship2, filled(200, 100, kBlue), {100, 300});
  placeShip(s.form.Ship1, filled(50, 50, kBlue), {700, 300});
  s.form.Ship1.Active = s.form.Ship2.Active = true;
  s.form.State = ssShip2Explodes;
  s.form.EnterState(ssShip2Explodes);

  std::vector<Rect> bursts;
  while (s.form.State == ssShip2Explodes && bursts.size() < 10) {
    s.host.clearDirty();
    s.form.Timer1Timer();
    bursts.insert(bursts.end(), s.host.dirtyRects().begin(), s.host.dirtyRects().end());
  }
  EXPECT_EQ(bursts, (std::vector<Rect>{{166, 333, 234, 367},
                                       {136, 303, 264, 397},
                                       {106, 273, 294, 427},
                                       {76, 243, 324, 457},
                                       {46, 213, 354, 487}}));
  ASSERT_EQ(s.form.State, ssShip2ExplosionFades);

  std::vector<int> fireball;  // one byte of the dimmed fireball, frame by frame
  while (s.form.State == ssShip2ExplosionFades && fireball.size() < 20) {
    s.form.Timer1Timer();
    fireball.push_back(redOf(s.form.ExplodeWork->pixel(0, 0)));
  }
  EXPECT_EQ(fireball, (std::vector<int>{210, 180, 150, 120, 90, 60, 30, 0, 0}));  // 240 shifted by -30 .. -255
  EXPECT_EQ(s.form.State, ssShip1Leaves);
  EXPECT_TRUE(allPixels(s.host.screen(), {46, 213, 354, 487}, kGrey));
}

// A fireball 4 x 4: red in its middle 2 x 2, black around, stretched over the fifth
// burst frame's rectangle of a 200 x 100 ship at (100, 300). Its black is left out, so
// the ship and the backdrop show there.
TEST(Explosion, BurstFrameShowsTheShipAroundTheFlames) {
  Scene s({800, 600});
  Bitmap fireball(4, 4);
  FillRect(fireball, {1, 1, 3, 3}, kRed);
  showBackdrop(s, patterned(800, 600), Bitmap(8, 4), fireball);
  TShipDef def;
  def.Transparent = false;
  placeShip(s.form.Ship2, filled(200, 100, kBlue), {100, 300}, def);

  const Rect rect{46, 213, 354, 487};
  s.form.DrawExplosionFrame(rect, s.form.Ship2, true);
  EXPECT_EQ(s.host.dirtyRects(), std::vector<Rect>{rect});
  const Bitmap& screen = s.host.screen();
  EXPECT_EQ(screen.pixel(200, 350), kRed);
  EXPECT_EQ(screen.pixel(150, 390), kRed);
  EXPECT_EQ(screen.pixel(105, 305), kBlue);
  EXPECT_EQ(screen.pixel(290, 395), kBlue);
  EXPECT_EQ(screen.pixel(50, 220), s.form.Backdrop->pixel(50, 220));
  EXPECT_TRUE(backdropOutside(s, rect));
  EXPECT_FALSE(s.form.ExplodeWork->Transparent);
}

// The fade adds the dimmed fireball onto the backdrop alone; its last shift leaves the
// backdrop and nothing of the ship.
TEST(Explosion, FadeFramesDimToTheBackdrop) {
  struct Case {
    std::int16_t shift;
    std::uint8_t shown;  // 16 of backdrop plus what is left of 240
  };
  const Case cases[] = {{-30, 226}, {-60, 196}, {-90, 166}, {-120, 136}, {-150, 106},
                        {-180, 76}, {-210, 46}, {-240, 16}, {-255, 16}};
  Scene s({400, 300});
  showBackdrop(s, filled(400, 300, kGrey), Bitmap(8, 4), filled(4, 4, 0xF0F0F0));
  placeShip(s.form.Ship1, filled(100, 50, kBlue), {100, 100});
  CopyRect(*s.form.Ship1.Bitmap, BoundsOf(*s.form.Ship1.Bitmap), s.host.screen(), 100, 100);
  const Rect rect{70, 70, 230, 180};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shift);
    s.form.PrepareExplosionImage(c.shift);
    s.form.DrawExplosionFrame(rect, s.form.Ship1, false);
    EXPECT_TRUE(allPixels(s.host.screen(), rect, c.shown * 0x010101u));
  }
  EXPECT_TRUE(backdropOutside(s, {}));
}

// Pictures of any size the codec takes: a ship far larger than the screen, and one of a
// single pixel, flare and explode without touching anything beyond the screen.
TEST(ShieldsAndExplosions, ShipsOfAnySizeStayOnTheScreen) {
  struct Case {
    int width, height;
    Point at;
  };
  for (const Case c : {Case{3000, 2000, {-1000, -900}}, Case{1, 1, {30, 20}}, Case{5, 3000, {-2, -1500}}}) {
    SCOPED_TRACE(c.width);
    Scene s({64, 48});
    showBackdrop(s, patterned(64, 48), filled(263, 223, kGreen), filled(250, 241, kRed));
    TShipDef def;
    def.ShieldHits = 5;
    placeShip(s.form.Ship1, filled(c.width, c.height, kBlue), c.at, def);
    s.form.Ship1.ShieldsLeft = 2;
    for (const bool facesRight : {false, true}) {
      s.form.Ship1.Def.FacesRight = facesRight;
      s.form.DrawShieldHit(s.form.Ship1, s.host.screen());
    }
    s.form.SetExplosionRect(s.form.Ship1);
    for (int frame = 0; frame < 5; ++frame) {
      s.form.DrawExplosionFrame(s.form.ExplosionRect, s.form.Ship1, true);
      const Rect r = s.form.ExplosionRect;
      s.form.ExplosionRect = {r.Left - 30, r.Top - 30, r.Right + 30, r.Bottom + 30};
    }
    for (const std::int16_t shift : {-30, -255}) {
      s.form.PrepareExplosionImage(shift);
      s.form.DrawExplosionFrame(s.form.ExplosionRect, s.form.Ship1, false);
    }
    EXPECT_TRUE(dirtyOnScreen(s));
  }
}

}  // namespace
}  // namespace orvanel::test
