// Backdrops: the star field and its star sizes, planets placed in their halves and
// skipped when they cannot be loaded, the backdrop kinds, and the four scrolling
// changes with their last short step and their planets scrolling in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "bitmaps/bmp_codec.h"
#include "effects_fixture.h"
#include "tests/support/pictures.h"

namespace orvanel::test {
namespace {

// Tests how the scene form builds backdrops and scrolls from one to the next, comparing real
// pixels on small pictures. Where exact results matter, the random draws are planted in the order
// the form asks for them, so a test fixes both the picture and the sequence of draws; longer runs
// use a fixed seed. For a change, PrepareBackdropChange chooses the planets, the test sets the
// seam to its starting edge, and StepBackdropChange moves it tick by tick to the opposite edge.
// The letters here spell out the expected pixel grids.
constexpr Color W = kWhite, K = kBlack, G = kGrey;

// Plants the values one by one, so that a vector from a case table can serve as the script. Their
// order must be the order in which the form draws.
void plantAll(ScriptedRandom& random, const std::vector<int>& values) {
  for (const int v : values) random.plant({v});
}

TEST(StarField, StarsOfThreeSizesFallWhereTheDrawsSay) {
  Scene s;
  // Starts grey, so that a pixel the star field failed to blacken would show.
  Bitmap sky = filled(4, 10, kGrey);
  // Per column: the first row, then per star its size draw and the step to the next.
  // Column 2 has a 3 x 3 star at row 0, a second star on the same point (a step of 0)
  // and one at row 9.
  plantAll(s.random, {3, 0, 9, /**/ 5, 23, 7, /**/ 0, 29, 0, 22, 9, 0, 5, /**/ 9, 0, 1});
  // Column 0 starts at row 3, size draw 0 gives one pixel, and the step of 9 leads to row 12, past
  // the end. Column 1 has size draw 23, a 2 x 2 star at row 5. In column 2, 29 gives the 3 x 3
  // star, cut at the right edge; the star drawn with 22 lies on pixels that are already white.
  s.form.DrawStarField(sky, BoundsOf(sky));
  EXPECT_EQ(pixelsOf(sky), (Pixels{{K, K, W, W},
                                   {K, K, W, W},
                                   {K, K, W, W},
                                   {W, K, K, K},
                                   {K, K, K, K},
                                   {K, W, W, K},
                                   {K, W, W, K},
                                   {K, K, K, K},
                                   {K, K, K, K},
                                   {K, K, W, W}}));
  // Rows and steps are drawn below the height, 10, and sizes below 30. A step that leaves the
  // column ends it with no further size draw.
  EXPECT_EQ(s.random.requests(), (std::vector<std::int32_t>{10, 30, 10, 10, 30, 10, 10, 30, 10, 30, 10, 30, 10, 10, 30, 10}));
}

// Steps span the whole picture's height, so a strip gets few stars; one near its edge
// reaches into the old backdrop beside it.
TEST(StarField, StripIsBlackenedAndStarredAlone) {
  Scene s;
  Bitmap sky = filled(4, 10, kGrey);
  plantAll(s.random, {1, 0, 5, /**/ 4, /**/ 2, 23, 9, /**/ 9});
  // The strip is rows 3 to 5, and first rows count from its top. Column 0 draws 1, so its star is
  // at row 4. Columns 1 and 3 draw 4 and 9, rows 7 and 12, and get neither a star nor a size draw.
  // Column 2 draws 2, and its 2 x 2 star at row 5 spills into row 6.
  s.form.DrawStarField(sky, {0, 3, 4, 6});
  EXPECT_EQ(pixelsOf(sky), (Pixels{{G, G, G, G},
                                   {G, G, G, G},
                                   {G, G, G, G},
                                   {K, K, K, K},
                                   {W, K, K, K},
                                   {K, K, W, W},
                                   {G, G, W, W},
                                   {G, G, G, G},
                                   {G, G, G, G},
                                   {G, G, G, G}}));
  EXPECT_EQ(s.random.remaining(), 0u);
}

// The draw bounds are the room left over: 640 / 2 - 100 = 220 across and 480 - 50 = 430 down, x
// before y. The right half adds 320, so 7 becomes 327. With no room there is no draw and the
// planet is centred: (320 - 400) / 2 = -40 across, or (480 - 600) / 2 = -60 down.
TEST(Planets, LieWhollyInTheirHalfOrCentredOnIt) {
  struct Case {
    const char* name;
    int width, height;
    bool leftHalf;
    std::vector<int> draws;
    std::vector<std::int32_t> requests;
    Point expected;
  };
  // The screen is 640 x 480.
  const Case cases[] = {
      {"left half", 100, 50, true, {7, 9}, {220, 430}, {7, 9}},
      {"right half", 100, 50, false, {7, 9}, {220, 430}, {327, 9}},
      {"wider than a half", 400, 50, true, {9}, {430}, {-40, 9}},
      {"wider than a half, right", 400, 50, false, {9}, {430}, {280, 9}},
      {"exactly a half wide and the screen's height", 320, 480, false, {}, {}, {320, 0}},
      {"taller than the screen", 100, 600, true, {7}, {220}, {7, -60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    plantAll(s.random, c.draws);
    EXPECT_EQ(s.form.RandomPlanetPos(Bitmap(c.width, c.height), c.leftHalf), c.expected);
    EXPECT_EQ(s.random.requests(), c.requests);
  }
}

// Points the form at a planet folder and fills it. The pictures differ in width, 3 for a.bmp and 4
// for b.bmp, so a test can tell by width which one was loaded. The object keeps nothing itself;
// what it plants lives in the scene.
struct PlanetFolder {
  explicit PlanetFolder(Scene& s, std::vector<std::string> names) {
    s.form.PlanetsDir = "C:\\Fleet\\Planets\\";
    s.form.PlanetList = std::make_unique<std::vector<std::string>>(std::move(names));
    s.files.addFile("C:\\Fleet\\Planets\\a.bmp", EncodeBmp(patterned(3, 2, 0x11)));
    s.files.addFile("C:\\Fleet\\Planets\\b.bmp", EncodeBmp(patterned(4, 2, 0x22)));
    s.files.addFile("C:\\Fleet\\Planets\\broken.bmp", std::string("BM not a picture"));
  }
};

// The draws per planet are the entry, then x and y. The second planet's entry is drawn among those
// left, so a draw of 0 after the first took entry 0 means entry 1. A planet that cannot be loaded
// draws no position, yet its entry still counts as taken, which is why those cases plant four
// values.
TEST(Planets, ChangeChoosesTwoDifferentEntriesAndSkipsWhatCannotBeLoaded) {
  struct Case {
    const char* name;
    std::vector<std::string> list;
    std::vector<int> draws;
    int planet1Width, planet2Width;  // 0: none
    Point planet1At, planet2At;
  };
  const Case cases[] = {
      {"one entry: the left half only", {"a.bmp"}, {0, 5, 6}, 3, 0, {5, 6}, {}},
      {"second entry left, first right", {"a.bmp", "b.bmp"}, {1, 5, 6, 0, 7, 8}, 4, 3, {5, 6}, {327, 8}},
      {"the right one skips the left one's entry", {"a.bmp", "b.bmp"}, {0, 5, 6, 0, 7, 8}, 3, 4, {5, 6}, {327, 8}},
      {"a missing left planet", {"missing.bmp", "b.bmp"}, {0, 0, 7, 8}, 0, 4, {}, {327, 8}},
      {"a broken left planet", {"broken.bmp", "a.bmp"}, {0, 0, 7, 8}, 0, 3, {}, {327, 8}},
      {"no entries", {}, {}, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    PlanetFolder folder(s, c.list);
    plantAll(s.random, c.draws);
    TBackdropChange change;
    // Must be gone afterwards in the cases that expect no second planet; a leftover would show up
    // as width 1.
    change.Planet2 = std::make_unique<Bitmap>(1, 1);  // from an earlier change
    s.form.PrepareBackdropChange(change);
    EXPECT_EQ(s.random.remaining(), 0u);
    // Both planets go through the same checks. The tuples copy the pointers and positions, so they
    // have to be built after PrepareBackdropChange has run.
    for (const auto& [planet, width, at, x, y] :
         {std::tuple{change.Planet1.get(), c.planet1Width, c.planet1At, change.Planet1X, change.Planet1Y},
          std::tuple{change.Planet2.get(), c.planet2Width, c.planet2At, change.Planet2X, change.Planet2Y}}) {
      // Fatal on a mismatch, so the position and key checks below run on a planet that was
      // expected.
      ASSERT_EQ(planet ? planet->width() : 0, width);
      if (!planet) continue;
      EXPECT_EQ((Point{x, y}), at);
      EXPECT_TRUE(planet->Transparent);
      EXPECT_EQ(planet->TransparentColor, planet->pixel(0, 0));
    }
  }
}

TEST(BuildBackground, EachKindBuildsItsBackdrop) {
  struct Case {
    const char* name;
    int kind;
    bool desktopPlanted;
    Bitmap expected;
  };
  const Case cases[] = {
      {"black", bgBlack, true, Bitmap(64, 48)},
      {"the desktop", bgDesktop, true, patterned(64, 48)},
      {"the desktop when there is no picture of it", bgDesktop, false, filled(64, 48, kGrey)},
      {"a kind out of range", 7, true, filled(64, 48, kGrey)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s({64, 48});
    // Grey is what remains when a kind builds nothing: the desktop without a picture and the
    // unknown kind 7 both leave the old backdrop as it was.
    showBackdrop(s, filled(64, 48, kGrey));
    if (c.desktopPlanted) s.desktop.plant(patterned(64, 48));
    s.form.BuildBackground(static_cast<TBackgroundKind>(c.kind));
    EXPECT_EQ(pixelsOf(*s.form.Backdrop), pixelsOf(c.expected));
  }
}

// On a display twice the logical screen the desktop is taken at the logical size: each
// pixel the average of the four it stands for, so a line one pixel thin stays, at half
// its brightness.
TEST(BuildBackground, TheDesktopOfALargerDisplayIsTakenAtTheLogicalSize) {
  Scene s({3840, 2160});
  s.host.setSceneSize(szFitTheScreen);
  showBackdrop(s, filled(1920, 1080, kGrey));
  Bitmap desktop(3840, 2160);
  // These four pixels form the block behind logical pixel (1, 1). Per channel they are 16, 32, 48
  // and 65, which sum to 161 and average 40.25. The uneven last value makes the rounding visible.
  desktop.setPixel(2, 2, 0x101010);
  desktop.setPixel(3, 2, 0x202020);
  desktop.setPixel(2, 3, 0x303030);
  desktop.setPixel(3, 3, 0x414141);
  // A line on display row 10 alone falls in logical row 5, together with the black row 11: (255 +
  // 255 + 0 + 0) / 4 = 127.5. Sampling single pixels would give full white or lose the line.
  FillRect(desktop, {0, 10, 3840, 11}, 0xFFFFFF);
  s.desktop.plant(desktop);
  s.form.BuildBackground(bgDesktop);
  const Bitmap& backdrop = *s.form.Backdrop;
  EXPECT_EQ(backdrop.pixel(1, 1), 0x282828u) << "40.25 rounds to 40";
  EXPECT_EQ(backdrop.pixel(0, 0), 0u);
  EXPECT_EQ(backdrop.pixel(1919, 5), 0x808080u) << "127.5 rounds to 128";
  // Logical row 4 covers display rows 8 and 9, so the line must not bleed into it.
  EXPECT_EQ(backdrop.pixel(7, 4), 0u);
}

TEST(BuildBackground, SpaceIsStarsWithThePlanetKeyedOnItsTopLeftPixel) {
  Scene s({8, 6});
  showBackdrop(s, filled(8, 6, kGrey));
  s.form.PlanetsDir = "P\\";
  s.form.PlanetList = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"p.bmp"});
  const Bitmap planet = patterned(2, 2);
  s.files.addFile("P\\p.bmp", EncodeBmp(planet));
  // First row 5, size draw 0 for a single pixel, then a step of 5 to row 10, which is past the
  // height of 6 and ends the column.
  for (int column = 0; column < 8; ++column) s.random.plant({5, 0, 5});  // one star at row 5
  // Entry 0, then x and y. These follow the star draws because the planet is placed after the star
  // field; a list of one entry yields no second planet.
  s.random.plant({0, 1, 2});  // the planet, at (1, 2)
  s.form.BuildBackground(bgSpace);
  const Color p10 = planet.pixel(1, 0), p01 = planet.pixel(0, 1), p11 = planet.pixel(1, 1);
  // The planet's top-left pixel would be at (1, 2), but it has the key colour, so the black sky
  // shows there.
  EXPECT_EQ(pixelsOf(*s.form.Backdrop), (Pixels{{K, K, K, K, K, K, K, K},
                                                {K, K, K, K, K, K, K, K},
                                                {K, K, p10, K, K, K, K, K},
                                                {K, p01, p11, K, K, K, K, K},
                                                {K, K, K, K, K, K, K, K},
                                                {W, W, W, W, W, W, W, W}}));
}

// 1024 pixels take 34 full steps, 1020 pixels, and a last one of 4, which makes 35 ticks. 960
// divides evenly, so its 32nd and last step is a full 30.
TEST(BackdropChange, MovesThirtyPixelsATickAndEndsWithWhatIsLeft) {
  struct Case {
    TSceneState state;
    int width, height;
    int ticks, lastStep;
    Point moved;  // where the contents go on each tick
  };
  const Case cases[] = {
      {ssScrollRight, 1024, 4, 35, 4, {30, 0}}, {ssScrollLeft, 1024, 4, 35, 4, {-30, 0}},
      {ssScrollDown, 4, 1024, 35, 4, {0, 30}},  {ssScrollUp, 4, 1024, 35, 4, {0, -30}},
      {ssScrollRight, 960, 4, 32, 30, {30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    SCOPED_TRACE(c.width);
    // Seeded, because the strips uncovered on the way make star draws that this test does not
    // check.
    Scene s({c.width, c.height}, Draws::Seeded);
    const Bitmap old = patterned(c.width, c.height);
    Bitmap backdrop = old;
    const bool forward = c.state == ssScrollRight || c.state == ssScrollDown;
    const int extent = c.state == ssScrollRight || c.state == ssScrollLeft ? c.width : c.height;
    TBackdropChange change;
    // Scrolling right or down, the seam runs from 0 to the extent; left or up, from the extent to
    // 0.
    change.Seam = forward ? 0 : extent;
    int ticks = 0, step = 0;
    // The limit of 100 ends the loop if the seam never arrives; the tick count below then fails.
    while (change.Seam != (forward ? extent : 0) && ticks < 100) {
      const int before = change.Seam;
      s.form.StepBackdropChange(backdrop, change, c.state);
      step = std::abs(change.Seam - before);
      if (++ticks == 1) {
        const Point from{c.width / 2, c.height / 2};
        // Checked on the first tick alone, when the centre pixel has moved by one step and old
        // still holds the picture as it was before.
        EXPECT_EQ(backdrop.pixel(from.X + c.moved.X, from.Y + c.moved.Y), old.pixel(from.X, from.Y));
      }
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(step, c.lastStep);
  }
}

// A 20 x 10 planet whose final place is (25, 25) on a 100 x 60 backdrop, part way in.
TEST(BackdropChange, PlanetsAreCutAtTheEdgeWhileTheyScrollIn) {
  struct Case {
    TSceneState state;
    int startSeam, ticks;
    Rect shown;   // the planet's part on the backdrop
    Point from;   // the planet's pixel shown at the rectangle's top-left corner
  };
  const Case cases[] = {
      {ssScrollRight, 0, 2, {0, 25, 5, 35}, {15, 0}},
      {ssScrollLeft, 100, 1, {95, 25, 100, 35}, {0, 0}},
      {ssScrollDown, 0, 1, {25, 0, 45, 5}, {0, 5}},
      {ssScrollUp, 60, 1, {25, 55, 45, 60}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Scene s({100, 60}, Draws::Seeded);
    Bitmap backdrop(100, 60);
    TBackdropChange change;
    change.Planet1 = std::make_unique<Bitmap>(patterned(20, 10));
    change.Planet1->Transparent = true;
    change.Planet1->TransparentColor = change.Planet1->pixel(0, 0);
    change.Planet1X = 25;
    change.Planet1Y = 25;
    change.Seam = c.startSeam;
    for (int tick = 0; tick < c.ticks; ++tick) s.form.StepBackdropChange(backdrop, change, c.state);

    int planetPixels = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x) {
        const Color shown = backdrop.pixel(x, y);
        // Picks out the planet by its blue value, which white stars and black space do not have.
        if (blueOf(shown) != 0x40) continue;  // stars and space
        ++planetPixels;
        EXPECT_TRUE(x >= c.shown.Left && x < c.shown.Right && y >= c.shown.Top && y < c.shown.Bottom) << x << "," << y;
        // Maps the backdrop pixel back to the planet's own: scrolling right, (0, 25) must show
        // planet pixel (15, 0).
        EXPECT_EQ(shown, patternColor(x - c.shown.Left + c.from.X, y - c.shown.Top + c.from.Y));
      }
    const bool keyShown = c.from == Point{0, 0};  // the key pixel lets the stars through
    // Counting catches missing pixels, which the checks in the loop cannot see. Scrolling right
    // expects 5 * 10 = 50; scrolling left, where the key corner is in view, 49.
    EXPECT_EQ(planetPixels, c.shown.width() * c.shown.height() - (keyShown ? 1 : 0));
  }
}

// Planets far larger than the screen, or a screen one pixel high: backdrops and all
// four changes run to their end, touching nothing beyond the pictures.
TEST(BackdropChange, ExtremePlanetsAndScreensRunToTheEnd) {
  for (const Point screen : {Point{64, 48}, Point{5, 1}, Point{1, 7}}) {
    SCOPED_TRACE(screen.X);
    // Seeded draws let the repeated rounds below pick different planets without a script.
    Scene s(screen, Draws::Seeded);
    showBackdrop(s, Bitmap(screen.X, screen.Y));
    s.form.PlanetsDir = "P\\";
    s.form.PlanetList = std::make_unique<std::vector<std::string>>(
        std::vector<std::string>{"wide.bmp", "tall.bmp", "dot.bmp", "broken.bmp"});
    s.files.addFile("P\\wide.bmp", EncodeBmp(patterned(2000, 5)));
    s.files.addFile("P\\tall.bmp", EncodeBmp(patterned(5, 2000)));
    s.files.addFile("P\\dot.bmp", EncodeBmp(patterned(1, 1)));
    std::vector<std::uint8_t> cut = EncodeBmp(patterned(3, 3));
    cut.resize(60);  // the pixels cut short
    s.files.addFile("P\\broken.bmp", cut);
    for (int round = 0; round < 3; ++round) s.form.BuildBackground(bgSpace);
    for (const TSceneState state : {ssScrollRight, ssScrollLeft, ssScrollDown, ssScrollUp}) {
      for (int round = 0; round < 3; ++round) {
        s.form.PrepareBackdropChange(s.form.BackdropChange);
        const bool forward = state == ssScrollRight || state == ssScrollDown;
        const int extent = state == ssScrollRight || state == ssScrollLeft ? screen.X : screen.Y;
        // The starting edge depends on the direction, so the seam is set anew for each run, after
        // the planets have been prepared.
        s.form.BackdropChange.Seam = forward ? 0 : extent;
        int ticks = 0;
        while (s.form.BackdropChange.Seam != (forward ? extent : 0) && ticks < 100) {
          s.form.StepBackdropChange(*s.form.Backdrop, s.form.BackdropChange, state);
          ++ticks;
        }
        // The longest way is 64 pixels, in steps of 30, 30 and 4; a screen side shorter than 30 is
        // crossed in one tick. A run stopped by the limit of 100 fails here.
        EXPECT_LE(ticks, 3);
      }
    }
  }
}

}  // namespace
}  // namespace orvanel::test
