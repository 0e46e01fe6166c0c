// Ships on the screen: composed over the backdrop in one step per rectangle, the strips
// a moving ship uncovers, and the rectangles of the warp's eight frames.
#include <gtest/gtest.h>

#include "base/geometry.h"
#include "bitmaps/drawing.h"
#include "fleet_builder.h"
#include "scene_fixture.h"

namespace orvanel::test {
namespace {

constexpr Color kLeftover = 0xFFFFFF;  // what the screen showed before: never the backdrop

// A scene whose backdrop is a gradient and whose screen shows something else, with one
// ship slot filled; no FormShow.
struct Sprites : Scene {
  Sprites() : Scene(kWideScreen) {
    form.Backdrop = std::make_unique<Bitmap>(gradientPicture(kWideScreen.X, kWideScreen.Y));
    form.WarpPic = std::make_unique<Bitmap>(5, 5);
    form.WarpPic->setPixel(2, 2, 0x00FFFF);
    FillRect(host.screen(), BoundsOf(host.screen()), kLeftover);
  }
  TSceneShip& ship(int x, int y, int width, int height, bool facesRight = true) {
    TSceneShip& s = form.Ship1;
    s.Bitmap = std::make_unique<Bitmap>(width, height);
    FillRect(*s.Bitmap, BoundsOf(*s.Bitmap), 0x0000FF);
    s.X = x;
    s.Y = y;
    s.Def.FacesRight = facesRight;
    return s;
  }
  bool showsBackdrop(const Rect& rect) const {
    const Bitmap& screen = const_cast<HeadlessHost&>(host).screen();
    for (int y = rect.Top; y < rect.Bottom; ++y)
      for (int x = rect.Left; x < rect.Right; ++x)
        if (screen.pixel(x, y) != form.Backdrop->pixel(x, y)) return false;
    return true;
  }
};

TEST(Sprites, AShipMovingRightRestoresItsTrailingStripThenDrawsOnce) {
  Sprites s;
  TSceneShip& ship = s.ship(300, 400, 200, 100);
  s.form.EraseShipTrail(ship, 1);
  ship.X += 10;
  s.form.DrawShip(ship);

  EXPECT_EQ(s.host.dirtyRects(), (std::vector<Rect>{{300, 400, 310, 500}, {310, 400, 510, 500}}));
  EXPECT_TRUE(s.showsBackdrop({300, 400, 310, 500}));
  EXPECT_TRUE(allPixels(s.host.screen(), {310, 400, 510, 500}, 0x0000FF));
  EXPECT_TRUE(allPixels(s.host.screen(), {510, 400, 520, 500}, kLeftover));
}

TEST(Sprites, EachEdgeRestoresItsStrip) {
  const std::pair<int, Rect> cases[] = {
      {0, {490, 400, 500, 500}}, {1, {300, 400, 310, 500}}, {2, {300, 490, 500, 500}},
      {3, {300, 400, 500, 410}}, {4, {300, 400, 500, 500}}, {9, {300, 400, 500, 500}},
  };
  for (const auto& [edge, strip] : cases) {
    SCOPED_TRACE(edge);
    Sprites s;
    s.form.EraseShipTrail(s.ship(300, 400, 200, 100), edge);
    EXPECT_EQ(s.host.dirtyRects(), std::vector<Rect>{strip});
    EXPECT_TRUE(s.showsBackdrop(strip));
  }
}

// Only the part on the screen is composed and marked; nothing beyond it is touched
// (the sanitizers watch the pictures' stores).
TEST(Sprites, AShipPartlyOffTheScreenDrawsOnlyItsVisiblePart) {
  Sprites s;
  TSceneShip& ship = s.ship(-200, 700, 200, 100);
  s.form.DrawShip(ship);
  s.form.EraseShipTrail(ship, 1);
  EXPECT_TRUE(s.host.dirtyRects().empty());

  ship.Bitmap->setPixel(150, 0, 0x00FF00);
  ship.X = -150;
  s.form.DrawShip(ship);
  EXPECT_EQ(s.host.dirtyRects(), (std::vector<Rect>{{0, 700, 50, 768}}));
  EXPECT_EQ(s.host.screen().pixel(0, 700), 0x00FF00u);
  EXPECT_EQ(s.host.screen().pixel(49, 767), 0x0000FFu);
}

TEST(Sprites, TheTransparentColourShowsTheBackdropOnlyWhenTransparentIsSet) {
  for (bool transparent : {true, false}) {
    SCOPED_TRACE(transparent);
    Sprites s;
    TSceneShip& ship = s.ship(10, 20, 4, 3);
    ship.Bitmap->setPixel(1, 1, 0x123456);
    ship.Bitmap->TransparentColor = 0x123456;
    ship.Bitmap->Transparent = transparent;
    s.form.DrawShip(ship);
    EXPECT_EQ(s.host.screen().pixel(11, 21), transparent ? s.form.Backdrop->pixel(11, 21) : 0x123456u);
    EXPECT_EQ(s.host.screen().pixel(10, 20), 0x0000FFu);
  }
}

// The ship of 100 x 50 at (300, 200), facing either way: the rectangle each
// warp frame draws, and that erasing a frame restores exactly that rectangle.
TEST(Sprites, WarpFramesCoverTheirRectanglesFacingEitherWay) {
  struct WarpCase {
    bool facesRight;
    int frame;
    Rect rect;
  };
  const WarpCase cases[] = {
      {true, 1, {300, 200, 420, 250}},  {true, 2, {300, 200, 450, 250}},  {true, 3, {300, 200, 500, 250}},
      {true, 4, {300, 200, 550, 250}},  {true, 5, {300, 200, 600, 250}},  {true, 6, {400, 200, 500, 250}},
      {true, 7, {425, 212, 475, 237}},  {true, 8, {433, 217, 466, 233}},  {false, 1, {280, 200, 400, 250}},
      {false, 5, {100, 200, 400, 250}}, {false, 6, {200, 200, 300, 250}}, {false, 8, {233, 217, 266, 233}},
  };
  for (const WarpCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.facesRight << " frame " << c.frame);
    Sprites s;
    TSceneShip& ship = s.ship(300, 200, 100, 50, c.facesRight);
    s.form.DrawWarpFrame(ship, c.frame);
    EXPECT_EQ(s.host.dirtyRects(), std::vector<Rect>{c.rect});
    if (c.frame <= 5) {
      EXPECT_TRUE(allPixels(s.host.screen(), c.rect, 0x0000FF));  // the stretched ship
    } else {
      // The flash's black is keyed out over the clean backdrop.
      EXPECT_EQ(s.host.screen().pixel(c.rect.Left, c.rect.Top), s.form.Backdrop->pixel(c.rect.Left, c.rect.Top));
    }
    s.host.clearDirty();
    s.form.EraseWarpFrame(ship, c.frame);
    EXPECT_EQ(s.host.dirtyRects(), std::vector<Rect>{c.rect});
    EXPECT_TRUE(s.showsBackdrop(c.rect));
  }
}

TEST(Sprites, WarpFrameZeroErasesTheWholeShip) {
  Sprites s;
  s.form.EraseWarpFrame(s.ship(300, 200, 100, 50), 0);
  EXPECT_EQ(s.host.dirtyRects(), (std::vector<Rect>{{300, 200, 400, 250}}));
}

TEST(Sprites, TheFlashIsTheWarpPictureStretchedToTheFrame) {
  Sprites s;
  TSceneShip& ship = s.ship(300, 200, 100, 50);
  s.form.DrawWarpFrame(ship, 6);  // 100 x 50: the 5 x 5 picture's middle pixel is 20 x 10
  EXPECT_TRUE(allPixels(s.host.screen(), {440, 220, 460, 230}, 0x00FFFF));
  EXPECT_TRUE(s.showsBackdrop({400, 200, 440, 220}));
}

}  // namespace
}  // namespace orvanel::test
