// The factor of the logical screen, and the screen every host keeps: which picture it
// shows, what the window owes when the form hands over a picture of its own, and which
// window pixels a logical pixel covers.
#include <gtest/gtest.h>

#include "platform/logical_screen.h"
#include "platform/scene_scale.h"
#include "tests/support/pictures.h"

namespace orvanel::test {
namespace {

TEST(ScaleFactor, FitTheScreenLeavesAtLeast1920x1080) {
  struct Case {
    Point screen;
    int fit;
  };
  const Case cases[] = {
      {{1920, 1080}, 1}, {{2560, 1440}, 1}, {{3839, 2160}, 1}, {{3840, 2160}, 2}, {{5120, 2880}, 2},
      {{5760, 3240}, 3}, {{7680, 4320}, 4}, {{7680, 2160}, 2}, {{2160, 3840}, 1}, {{1280, 720}, 1},
      {{0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.X << "x" << c.screen.Y);
    EXPECT_EQ(ScaleFactorFor(szFitTheScreen, c.screen), c.fit);
    EXPECT_EQ(ScaleFactorFor(szActualPixels, c.screen), 1);
    EXPECT_EQ(ScaleFactorFor(static_cast<SceneSize>(7), c.screen), 1) << "a size no one knows is actual pixels";
  }
}

TEST(LogicalScreen, TakesTheWindowsSizeDividedByTheFactorForTheSceneSize) {
  LogicalScreen screen({4001, 2203});
  EXPECT_EQ(screen.scale(), 1);
  EXPECT_EQ(screen.size(), (Point{4001, 2203}));
  screen.setSceneSize(szFitTheScreen);
  EXPECT_EQ(screen.scale(), 2);
  EXPECT_EQ(screen.size(), (Point{2000, 1101}));
  EXPECT_EQ(screen.screen().width(), 2000);
  screen.resize({1920, 1200});  // the scene size stays chosen; the factor follows the window
  EXPECT_EQ(screen.scale(), 1);
  EXPECT_EQ(screen.size(), (Point{1920, 1200}));
  EXPECT_EQ(screen.windowSize(), (Point{1920, 1200}));
}

TEST(LogicalScreen, CoversTheWindowWithBlocksAndLeavesTheStripsBeyondThem) {
  LogicalScreen screen({4001, 2203});
  screen.setSceneSize(szFitTheScreen);
  EXPECT_EQ(screen.coverOf({3, 2, 5, 5}), (Rect{1, 1, 3, 3}));
  EXPECT_EQ(screen.coverOf({-10, -10, 5000, 3000}), (Rect{0, 0, 2000, 1101}));
  EXPECT_TRUE(screen.coverOf({4000, 0, 4001, 10}).empty()) << "the strip holds no logical pixel";
  const auto strips = screen.uncovered({0, 0, 4001, 2203});
  EXPECT_EQ(strips[0], (Rect{4000, 0, 4001, 2202}));
  EXPECT_EQ(strips[1], (Rect{0, 2202, 4001, 2203}));
  const auto none = screen.uncovered({10, 10, 20, 20});
  EXPECT_TRUE(none[0].empty() && none[1].empty());
}

// A picture the form hands over is shown from where it lies; the screen's own picture
// takes a copy of it only when the form asks for the screen again.
TEST(LogicalScreen, ShowsAPictureOfTheFormsUntilTheFormDrawsOnTheScreenAgain) {
  struct Case {
    const char* name;
    bool screenHoldsIt;
    bool shownBefore;  // the same picture was handed over already
    bool owesAll;
  };
  const Case cases[] = {
      {"a new picture", false, false, true},
      {"a picture the screen holds already", true, false, false},
      {"the picture it shows already", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogicalScreen screen({6, 4});
    const Bitmap backdrop = patterned(6, 4);
    if (c.shownBefore) {
      screen.showPicture(backdrop, false);
      screen.take(0);
    }
    screen.showPicture(backdrop, c.screenHoldsIt);
    EXPECT_EQ(&screen.shown(), &backdrop);
    const WindowUpdate::Steps steps = screen.take(0);
    const std::vector<Rect> owed = c.owesAll ? std::vector<Rect>{{0, 0, 6, 4}} : std::vector<Rect>{};
    EXPECT_EQ(steps.copies, owed);
    EXPECT_EQ(pixelsOf(screen.screen()), pixelsOf(backdrop));
    EXPECT_EQ(&screen.shown(), &screen.screen());
    EXPECT_FALSE(screen.owesWindow()) << "taking the picture back owes the window nothing";
  }
}

TEST(LogicalScreen, APictureOfAnotherSizeIsCopiedAsFarAsItReaches) {
  LogicalScreen screen({3, 2});
  screen.screen().setPixel(2, 1, kRed);
  const Bitmap small = pictureFrom({{kBlue, kGreen}});
  screen.showPicture(small, true);
  EXPECT_EQ(&screen.shown(), &screen.screen());
  EXPECT_EQ(pixelsOf(screen.shown()), (Pixels{{kBlue, kGreen, kBlack}, {kBlack, kBlack, kRed}}));
  EXPECT_EQ(screen.take(0).copies, (std::vector<Rect>{{0, 0, 3, 2}}));
}

}  // namespace
}  // namespace orvanel::test
