// Phaser beams and impact sparks: the beam's rectangle and where it is drawn, the
// impact square and its sparks, the battle area restored after an attack, and ship-file
// values far outside any picture.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "effects_fixture.h"
#include "tests/support/pictures.h"

namespace orvanel::test {
namespace {

// Ship1 at (100, 300) with its phaser at (180, 40) faces Ship2 at (600, 310), whose hull
// is hit at (20, 30); Ship1's shield point is (202, 40), Ship2's phaser (10, 30).
struct Battle {
  explicit Battle(int ship1Width = 2, Point ship1At = {100, 300}, Draws draws = Draws::Scripted)
      : s({800, 600}, draws) {
    showBackdrop(s, patterned(800, 600));
    TShipDef one;
    one.Phaser = true;
    one.FacesRight = true;
    one.PhaserX = 180;
    one.PhaserY = 40;
    one.PhaserWidth = ship1Width;
    one.PhaserColour = kRed;
    TShipDef two;
    two.Phaser = true;
    two.HitAtX = 20;
    two.HitAtY = 30;
    two.PhaserX = 10;
    two.PhaserY = 30;
    two.PhaserColour = kWhite;
    placeShip(s.form.Ship1, filled(200, 80, kBlue), ship1At, one);
    placeShip(s.form.Ship2, filled(100, 60, kBlue), {600, 310}, two);
    s.form.Ship1.ShieldX = 202;
    s.form.Ship1.ShieldY = 40;
  }
  Scene s;
};

TEST(PhaserBeam, IsDrawnInItsRectangleAndNowhereElse) {
  struct Case {
    const char* name;
    bool ship1Fires;
    bool halfWay;
    bool atShield;
    Point ship1At;
    Rect rect;
    Point painted;  // a point on the line, in the attacker's colour
  };
  const Case cases[] = {
      {"half beam (280, 340) to (450, 340)", true, true, false, {100, 300}, {278, 338, 457, 347}, {450, 340}},
      {"full beam to the hull at (620, 340)", true, false, false, {100, 300}, {278, 338, 627, 347}, {620, 340}},
      {"Ship2 at Ship1's shield point (302, 340)", false, false, true, {100, 300}, {301, 339, 616, 346}, {302, 340}},
      {"half of it, to (456, 340)", false, true, true, {100, 300}, {455, 339, 616, 346}, {456, 340}},
      {"from left of the screen: starts at x 0", true, false, false, {-200, 300}, {0, 338, 627, 347}, {0, 340}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b(2, c.ship1At);
    TMainForm& form = b.s.form;
    const TSceneShip& attacker = c.ship1Fires ? form.Ship1 : form.Ship2;
    form.DrawPhaserBeam(attacker, c.halfWay, c.atShield);
    EXPECT_EQ(b.s.host.dirtyRects(), std::vector<Rect>{c.rect});
    EXPECT_EQ(b.s.host.screen().pixel(c.painted.X, c.painted.Y), attacker.Def.PhaserColour);
    EXPECT_TRUE(backdropOutside(b.s, c.rect));
  }
}

TEST(PhaserBeam, RectangleIsCutToTheScreen) {
  struct Case {
    Point start, end;
    int margin;
    Rect rect;
  };
  const Case cases[] = {
      {{280, 340}, {620, 340}, 2, {278, 338, 627, 347}},
      {{620, 340}, {280, 340}, 2, {278, 338, 627, 347}},  // either order
      {{3, 1}, {50, 60}, 5, {0, 0, 60, 70}},
      {{790, 590}, {700, 500}, 10, {690, 490, 800, 600}},
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, INT_MAX, {0, 0, 800, 600}},
  };
  for (const Case& c : cases) EXPECT_EQ(TMainForm::BeamRect(c.start, c.end, 800, c.margin, 600), c.rect);
}

TEST(PhaserBeam, ImpactSquareSavesTheScreenAroundTheTip) {
  Battle b;
  b.s.form.DrawPhaserBeam(b.s.form.Ship1, false, false);
  b.s.form.AimPhaserImpact(true, false);
  const Rect square{610, 330, 630, 350};
  EXPECT_EQ(b.s.form.ImpactRect, square);
  Bitmap expected(20, 20);
  CopyRect(b.s.host.screen(), square, expected, 0, 0);
  EXPECT_EQ(pixelsOf(*b.s.form.ImpactSave), pixelsOf(expected));
}

TEST(ImpactSparks, AreDrawnOnACopyOfTheSavedSquare) {
  struct Case {
    int width;
    int side;   // of the impact square
    int bound;  // of each random draw
    int box;    // of each spark
  };
  for (const Case c : {Case{1, 10, 10, 1}, Case{3, 30, 28, 2}}) {
    SCOPED_TRACE(c.width);
    Battle b(c.width);
    TMainForm& form = b.s.form;
    form.AimPhaserImpact(true, false);
    ASSERT_EQ(form.ImpactRect.width(), c.side);
    const Bitmap saved = *form.ImpactSave;
    Bitmap expected = saved;
    for (int i = 0; i < 20; ++i) {
      const int x = i % c.bound, y = (7 * i) % c.bound;
      b.s.random.plant({x, y});
      FillRect(expected, {x, y, x + c.box, y + c.box}, kRed);
    }
    b.s.host.clearDirty();
    form.DrawImpactSparks(form.Ship1);
    EXPECT_EQ(b.s.random.requests(), std::vector<std::int32_t>(40, c.bound));
    EXPECT_EQ(b.s.host.dirtyRects(), std::vector<Rect>{form.ImpactRect});
    Bitmap shown(c.side, c.side);
    CopyRect(b.s.host.screen(), form.ImpactRect, shown, 0, 0);
    EXPECT_EQ(pixelsOf(shown), pixelsOf(expected));

    // The next tick starts again from the beam's tip, without these sparks.
    form.RestoreImpactArea();
    CopyRect(b.s.host.screen(), form.ImpactRect, shown, 0, 0);
    EXPECT_EQ(pixelsOf(shown), pixelsOf(saved));
  }
}

TEST(PhaserBeam, EraseRestoresTheBattleAreaWithBothShips) {
  Scene s({400, 300});
  showBackdrop(s, patterned(400, 300));
  TShipDef keyed;  // transparent in black
  Bitmap holed = filled(100, 100, kBlue);
  FillRect(holed, {40, 40, 60, 60}, kBlack);
  placeShip(s.form.Ship1, std::move(holed), {20, 20}, keyed);
  TShipDef opaque;
  opaque.Transparent = false;
  placeShip(s.form.Ship2, filled(60, 40, kBlack), {250, 50}, opaque);
  FillRect(s.host.screen(), BoundsOf(s.host.screen()), kRed);  // a beam everywhere

  s.form.ErasePhaserBeam();
  // From Ship1's left edge to Ship2's right edge; the taller ship is 20 pixels from the
  // top, so from row 0 to 20 rows below it, that row included.
  const Rect area{20, 0, 310, 141};
  EXPECT_EQ(s.host.dirtyRects(), std::vector<Rect>{area});
  const Bitmap& screen = s.host.screen();
  const Bitmap& backdrop = *s.form.Backdrop;
  for (Point p : {Point{70, 70}, Point{200, 130}, Point{20, 140}, Point{309, 0}})
    EXPECT_EQ(screen.pixel(p.X, p.Y), backdrop.pixel(p.X, p.Y)) << p.X << "," << p.Y;
  EXPECT_EQ(screen.pixel(25, 25), kBlue);
  EXPECT_EQ(screen.pixel(260, 60), kBlack);  // opaque: its black is drawn
  EXPECT_TRUE(allPixels(screen, {0, 141, 400, 300}, kRed));
  EXPECT_TRUE(allPixels(screen, {0, 0, 20, 141}, kRed));
  EXPECT_TRUE(allPixels(screen, {310, 0, 400, 141}, kRed));
}

// Ship files are outside input: whatever they hold, a whole attack in each direction
// touches only the screen, leaves no trace once it is over, and a beam of no width has
// no impact square.
TEST(PhaserBeam, ExtremeShipFileValuesStayOnTheScreen) {
  struct Case {
    const char* name;
    std::function<void(TShipDef&)> change;
  };
  const Case cases[] = {
      {"negative width", [](TShipDef& d) { d.PhaserWidth = -7; }},
      {"zero width", [](TShipDef& d) { d.PhaserWidth = 0; }},
      {"huge width", [](TShipDef& d) { d.PhaserWidth = INT_MAX; }},
      {"most negative width", [](TShipDef& d) { d.PhaserWidth = INT_MIN; }},
      {"phaser far off",
       [](TShipDef& d) {
         d.PhaserX = INT_MAX;
         d.PhaserY = INT_MIN;
       }},
      {"hull point far off, wide beam",
       [](TShipDef& d) {
         d.HitAtX = INT_MIN;
         d.HitAtY = INT_MAX;
         d.PhaserWidth = 50;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s({64, 48}, Draws::Seeded);
    showBackdrop(s, patterned(64, 48));
    TShipDef def;
    def.Phaser = true;
    c.change(def);
    placeShip(s.form.Ship1, filled(16, 8, kBlue), {2, 10}, def);
    placeShip(s.form.Ship2, filled(16, 8, kBlue), {40, 12}, def);
    s.form.Ship1.Def.FacesRight = true;
    s.form.Ship1.ShieldX = INT_MAX;
    s.form.Ship2.ShieldY = INT_MIN;
    for (const TSceneShip* attacker : {&s.form.Ship1, &s.form.Ship2}) {
      for (const bool atShield : {false, true}) {
        const bool ship1Fires = attacker == &s.form.Ship1;
        s.form.DrawPhaserBeam(*attacker, true, atShield);
        s.form.ErasePhaserBeam();
        if (atShield) s.form.DrawShieldHit(ship1Fires ? s.form.Ship2 : s.form.Ship1, s.host.screen());
        s.form.DrawPhaserBeam(*attacker, false, atShield);
        s.form.AimPhaserImpact(ship1Fires, atShield);
        EXPECT_LE(s.form.ImpactSave->width(), 64);
        EXPECT_LE(s.form.ImpactSave->height(), 48);
        if (attacker->Def.PhaserWidth <= 0) {
          EXPECT_TRUE(s.form.ImpactSave->empty());
        }
        for (int tick = 0; tick < 3; ++tick) {
          s.form.RestoreImpactArea();
          s.form.DrawImpactSparks(*attacker);
        }
        s.form.RestoreImpactArea();
        s.form.ErasePhaserBeam();
        // Wherever the beam went, the attack leaves the backdrop and the two ships.
        const Rect ship1{2, 10, 18, 18}, ship2{40, 12, 56, 20};
        int traces = 0;
        for (int y = 0; y < 48; ++y)
          for (int x = 0; x < 64; ++x) {
            const auto in = [x, y](const Rect& r) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; };
            const Color expected = in(ship1) || in(ship2) ? kBlue : s.form.Backdrop->pixel(x, y);
            if (s.host.screen().pixel(x, y) != expected) ++traces;
          }
        EXPECT_EQ(traces, 0);
      }
    }
    EXPECT_TRUE(dirtyOnScreen(s));
  }
}

}  // namespace
}  // namespace orvanel::test
