// What a host owes its window after a handler that marks rectangles and scrolls its
// whole picture in place: the bookkeeping's edge cases, and a window kept in memory that
// follows the steps showing exactly the picture.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/window_update.h"
#include "tests/support/pictures.h"

namespace orvanel::test {
namespace {

// WindowUpdate is driven through its cycle: resize sets the picture's size, mark and scrolled
// record changes in the order they happen, and take turns them into one net scroll plus the
// rectangles to copy. The table compares those steps as values, while the last test carries them
// out on a second bitmap and compares pixels. Rectangles exclude their right and bottom edges, so
// {0, 0, 100, 50} covers this whole picture.
constexpr Point kPicture{100, 50};

struct Mark {
  Rect rect;
};
struct Scroll {
  Point by;
};
using Op = std::variant<Mark, Scroll>;

// Replays the operations in order, since a mark made before a scroll travels with it and one made
// after does not.
WindowUpdate::Steps stepsAfter(const std::vector<Op>& ops, Point window = kPicture) {
  WindowUpdate update;
  update.resize(kPicture);
  for (const Op& op : ops) {
    if (const auto* mark = std::get_if<Mark>(&op)) update.mark(mark->rect);
    if (const auto* scroll = std::get_if<Scroll>(&op)) update.scrolled(scroll->by);
  }
  return update.take(window, 0);  // a copy costs nothing more than its pixels
}

TEST(WindowUpdate, KeepsTheMarksTrueToTheScrolledPicture) {
  struct Case {
    const char* name;
    std::vector<Op> ops;
    Point window;
    Point by;
    Rect moved;
    std::vector<Rect> copies;
  };
  const Rect all{0, 0, 100, 50};
  // Here moved is the source of the scroll, not its target: going right by 30, columns 0 to 69
  // land on 30 to 99 and columns 0 to 29 must be copied. In the case across both axes, the first
  // scroll uncovers {0, 0, 10, 50}; the second shifts that down by 5, clips it to {0, 5, 10, 50}
  // and adds the strip {0, 0, 100, 5}.
  const Case cases[] = {
      {"marks alone", {Mark{{10, 10, 20, 20}}}, kPicture, {}, {}, {{10, 10, 20, 20}}},
      {"right: the strip it uncovered", {Scroll{{30, 0}}}, kPicture, {30, 0}, {0, 0, 70, 50}, {{0, 0, 30, 50}}},
      {"left", {Scroll{{-30, 0}}}, kPicture, {-30, 0}, {30, 0, 100, 50}, {{70, 0, 100, 50}}},
      {"down", {Scroll{{0, 20}}}, kPicture, {0, 20}, {0, 0, 100, 30}, {{0, 0, 100, 20}}},
      {"up", {Scroll{{0, -20}}}, kPicture, {0, -20}, {0, 20, 100, 50}, {{0, 30, 100, 50}}},
      {"a mark from before moves with the picture",
       {Mark{{50, 10, 60, 20}}, Scroll{{30, 0}}}, kPicture, {30, 0}, {0, 0, 70, 50},
       {{80, 10, 90, 20}, {0, 0, 30, 50}}},
      {"a mark from before that the scroll takes off the picture",
       {Mark{{90, 0, 100, 10}}, Scroll{{30, 0}}}, kPicture, {30, 0}, {0, 0, 70, 50}, {{0, 0, 30, 50}}},
      {"a mark from after stays", {Scroll{{30, 0}}, Mark{{0, 0, 32, 50}}}, kPicture, {30, 0}, {0, 0, 70, 50},
       {{0, 0, 32, 50}}},
      {"two scrolls add up", {Scroll{{30, 0}}, Scroll{{30, 0}}}, kPicture, {60, 0}, {0, 0, 40, 50},
       {{0, 0, 60, 50}}},
      {"a scroll and its way back", {Scroll{{30, 0}}, Scroll{{-30, 0}}}, kPicture, {}, {}, {{70, 0, 100, 50}}},
      {"across both axes", {Scroll{{10, 0}}, Scroll{{0, 5}}}, kPicture, {10, 5}, {0, 0, 90, 45},
       {{0, 5, 10, 50}, {0, 0, 100, 5}}},
      {"as large as the picture", {Mark{{1, 1, 2, 2}}, Scroll{{100, 0}}}, kPicture, {}, {}, {all}},
      {"far larger than the picture", {Scroll{{0, -2000000000}}}, kPicture, {}, {}, {all}},
      {"larger, then back a little", {Scroll{{100, 0}}, Scroll{{-30, 0}}}, kPicture, {}, {}, {all}},
      {"what it would move is copied anyway", {Scroll{{30, 0}}, Mark{all}}, kPicture, {}, {}, {all}},
      {"marks clipped to the picture", {Mark{{-10, -10, 5, 5}}, Mark{{200, 0, 300, 10}}, Mark{{3, 3, 1, 1}}},
       kPicture, {}, {}, {{0, 0, 5, 5}}},
      {"clipped to a window being made smaller", {Mark{all}}, {80, 40}, {}, {}, {{0, 0, 80, 40}}},
      {"a window of another size is copied, not scrolled", {Scroll{{30, 0}}}, {80, 40}, {}, {},
       {{0, 0, 80, 40}}},
      {"a window of no size", {Scroll{{30, 0}}, Mark{all}}, {0, 0}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowUpdate::Steps steps = stepsAfter(c.ops, c.window);
    EXPECT_EQ(steps.by, c.by);
    // Without a net scroll there is nothing to move, so the rectangle is left unchecked.
    if (c.by != Point{}) {
      EXPECT_EQ(steps.moved, c.moved);
    }
    EXPECT_EQ(steps.copies, c.copies);
  }
}

TEST(WindowUpdate, TakingStartsAfreshAndResizingForgets) {
  WindowUpdate update;
  update.resize(kPicture);
  EXPECT_TRUE(update.empty());
  update.scrolled({0, 30});
  EXPECT_FALSE(update.empty());
  EXPECT_EQ(update.take(kPicture, 0).by, (Point{0, 30}));
  EXPECT_TRUE(update.empty());
  // The scroll was handed out by the take before, so a second one must not repeat it, or the
  // window would shift twice.
  const WindowUpdate::Steps nothing = update.take(kPicture, 0);
  EXPECT_EQ(nothing.by, Point{});
  EXPECT_TRUE(nothing.copies.empty());
  update.mark({0, 0, 10, 10});
  update.resize({20, 20});
  EXPECT_TRUE(update.empty());
}

// The picture moved in place by `by`, what it uncovered then drawn anew (in another
// tag), as a form scrolls its screen.
Bitmap scrolled(const Bitmap& picture, Point by) {
  Bitmap moved = patterned(picture.width(), picture.height(), 0x99);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      // Looks back from each target pixel to its source: with by {7, 0}, column 7 reads column 0,
      // while columns 0 to 6 have no source and keep the new pattern.
      const int fromX = x - by.X;
      const int fromY = y - by.Y;
      if (fromX >= 0 && fromX < picture.width() && fromY >= 0 && fromY < picture.height())
        moved.setPixel(x, y, picture.pixel(fromX, fromY));
    }
  return moved;
}

TEST(WindowUpdate, AWindowInMemoryFollowingTheStepsShowsThePicture) {
  // Each entry is one handler's scrolls before a single take. {100, 0} is as wide as the picture,
  // so none of the old pixels can be reused, and {0, 0} leaves only the mark to copy.
  const std::vector<std::vector<Point>> handlers = {
      {{7, 0}}, {{-7, 0}}, {{0, 5}}, {{0, -5}}, {{3, -4}}, {{-3, 4}}, {{6, 0}, {0, -2}}, {{100, 0}}, {{0, 0}},
  };
  for (const std::vector<Point>& scrolls : handlers) {
    SCOPED_TRACE(::testing::Message() << scrolls.front().X << "," << scrolls.front().Y);
    Bitmap picture = patterned(kPicture.X, kPicture.Y);
    Bitmap window = picture;
    WindowUpdate update;
    update.resize(kPicture);
    // Marked before the scrolls, so the white line drawn in row 25 reaches the window only if its
    // mark moves along with the picture.
    update.mark({40, 20, 45, 30});
    for (int x = 40; x < 45; ++x) picture.setPixel(x, 25, kWhite);
    for (const Point by : scrolls) {
      picture = scrolled(picture, by);
      update.scrolled(by);
    }
    // Only pixels are compared afterwards, so the test holds however the extra cost of 64 per copy
    // makes take group the rectangles.
    const WindowUpdate::Steps steps = update.take(kPicture, 64);
    // The scroll has to come first: the copies are given in the scrolled picture's coordinates,
    // and pixels copied earlier would be shifted out of place.
    ScrollWindowPixels(window, steps, 1);
    CopyMarkedRects(picture, window, steps, 1);
    EXPECT_EQ(pixelsOf(window), pixelsOf(picture));
  }
}

}  // namespace
}  // namespace orvanel::test
