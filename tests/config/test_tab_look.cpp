// The page tabs' look: stars one in 30 over every pixel with both ends of the rectangle
// included, column by column; the picture and caption places at 96 DPI and scaled.
#include <gtest/gtest.h>

#include "config/tab_look.h"
#include "platform/headless/scripted_random.h"

namespace orvanel {
namespace {

TEST(TabLook, AStarWhereTheDrawReturnsZeroColumnByColumnBothEndsIncluded) {
  // A 2 x 1 rectangle covers columns 0..2 and rows 5..6: six draws.
  ScriptedRandom random{0, 1, 29, 0, 5, 0};
  const auto stars = TabStars({0, 5, 2, 6}, random);
  EXPECT_EQ(stars, (std::vector<Point>{{0, 5}, {1, 6}, {2, 6}}));
  EXPECT_EQ(random.requests(), std::vector<std::int32_t>(6, 30));
}

TEST(TabLook, PictureAndCaptionPlaces) {
  const Rect tab{10, 3, 90, 26};
  EXPECT_EQ(TabImagePlace(tab, 16, 96), (Point{15, 6}));    // (3 + 26 - 16) / 2 = 6, truncated
  EXPECT_EQ(TabCaptionPlace(tab, 96), (Point{32, 5}));
  EXPECT_EQ(TabImagePlace(tab, 24, 144), (Point{17, 2}));   // 5 * 1.5 = 7, picture 24 high
  EXPECT_EQ(TabCaptionPlace(tab, 192), (Point{54, 7}));
}

}  // namespace
}  // namespace orvanel
