// ShowMessageText and ClearMessageArea, and the error state's tick that uses both.
#include <gtest/gtest.h>

#include "bitmaps/drawing.h"
#include "scene_fixture.h"

namespace orvanel::test {
namespace {

const std::string kText = "No ships specified";
const int kTextWidth = static_cast<int>(kText.size()) * kGlyphWidth;

TEST(MessageText, PlantedValuesPickThePlaceAndTheColour) {
  struct ColourCase {
    std::int32_t index;
    Color color;
  };
  const ColourCase cases[] = {{0, 0x0000FF}, {1, 0x00FFFF}, {2, 0x00FF00}, {3, 0xFFFF00}};
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.index);
    Scene s;
    s.random.plant({100, 50, c.index});
    s.form.ShowMessageText(kText);

    const Rect expected{100, 50, 100 + kTextWidth, 50 + kGlyphHeight};
    EXPECT_EQ(s.form.ExplosionRect, expected);
    EXPECT_EQ(s.random.requests(),
              (std::vector<std::int32_t>{kScreenSize.X - kTextWidth, kScreenSize.Y - kGlyphHeight, 4}));
    EXPECT_TRUE(allPixels(s.host.screen(), expected, c.color));
    EXPECT_EQ(s.host.screen().pixel(99, 50), 0u);
    EXPECT_EQ(s.host.screen().pixel(100 + kTextWidth, 50), 0u);
    EXPECT_EQ(s.host.screen().pixel(100, 50 + kGlyphHeight), 0u);
    EXPECT_EQ(s.host.dirtyRects(), std::vector<Rect>{expected});
  }
}

// The largest planted place puts the text flush with the bottom-right corner.
TEST(MessageText, TheFarthestPlaceStillFitsOnTheScreen) {
  Scene s;
  s.random.plant({kScreenSize.X - kTextWidth - 1, kScreenSize.Y - kGlyphHeight - 1, 0});
  s.form.ShowMessageText(kText);
  EXPECT_EQ(s.form.ExplosionRect.Right, kScreenSize.X - 1);
  EXPECT_EQ(s.form.ExplosionRect.Bottom, kScreenSize.Y - 1);
}

// A text wider and higher than the screen starts at the top-left corner and is cut off.
TEST(MessageText, ATextLargerThanTheScreenStartsAtTheCorner) {
  Scene s(Point{20, 10});
  s.random.plant({2});
  s.form.ShowMessageText("Missing");

  EXPECT_EQ(s.form.ExplosionRect, (Rect{0, 0, 7 * kGlyphWidth, kGlyphHeight}));
  EXPECT_EQ(s.random.requests(), (std::vector<std::int32_t>{20 - 7 * kGlyphWidth, 10 - kGlyphHeight, 4}));
  EXPECT_TRUE(allPixels(s.host.screen(), {0, 0, 20, 10}, 0x00FF00));
  EXPECT_EQ(s.host.dirtyRects(), (std::vector<Rect>{{0, 0, 20, 10}}));
}

TEST(MessageText, ClearMessageAreaBlacksOutTheRectangleWithoutItsFarEdges) {
  Scene s;
  FillRect(s.host.screen(), {0, 0, kScreenSize.X, kScreenSize.Y}, 0xFFFFFF);
  s.form.ExplosionRect = {10, 20, 30, 25};
  s.form.ClearMessageArea();

  EXPECT_TRUE(allPixels(s.host.screen(), {10, 20, 30, 25}, 0));
  EXPECT_EQ(s.host.screen().pixel(30, 22), 0xFFFFFFu);
  EXPECT_EQ(s.host.screen().pixel(15, 25), 0xFFFFFFu);
  EXPECT_EQ(s.host.screen().pixel(9, 20), 0xFFFFFFu);
  EXPECT_EQ(s.host.dirtyRects(), (std::vector<Rect>{{10, 20, 30, 25}}));
}

int litPixels(const Bitmap& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) != 0;
  }
  return count;
}

// Each tick of the error state blacks out the text where it was and draws it anew at
// the next planted place and colour; the rest of the screen stays black.
TEST(MessageText, EachErrorTickMovesTheText) {
  Scene s;  // no settings: "Missing key in registry. Edit settings to fix."
  s.random.plant({0, 0, 0});
  s.form.FormShow();
  ASSERT_EQ(s.form.State, ssShowError);
  const int width = static_cast<int>(s.form.ErrorText.size()) * kGlyphWidth;

  struct Move {
    Point place;
    std::int32_t colourIndex;
    Color colour;
  };
  const Move moves[] = {{{300, 400}, 3, 0xFFFF00}, {{5, 405}, 1, 0x00FFFF}};
  Rect previous = s.form.ExplosionRect;
  for (const Move& move : moves) {
    SCOPED_TRACE(move.colourIndex);
    s.host.clearDirty();
    s.random.plant({move.place.X, move.place.Y, move.colourIndex});
    s.form.Timer1Timer();

    const Rect now{move.place.X, move.place.Y, move.place.X + width, move.place.Y + kGlyphHeight};
    EXPECT_EQ(s.form.ExplosionRect, now);
    EXPECT_EQ(s.host.dirtyRects(), (std::vector<Rect>{previous, now}));
    EXPECT_TRUE(allPixels(s.host.screen(), now, move.colour));
    EXPECT_EQ(litPixels(s.host.screen()), width * kGlyphHeight);
    previous = now;
  }
  EXPECT_EQ(s.random.remaining(), 0u);
}

}  // namespace
}  // namespace orvanel::test
