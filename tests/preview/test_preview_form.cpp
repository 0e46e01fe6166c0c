// The preview's animation on a headless host: where the ship is, every pixel of the
// frames, what is marked for the window, and how the preview follows the window it
// lives in (its size, its end).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bitmaps/drawing.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/planted_resources.h"
#include "preview/preview_form.h"
#include "tests/support/pictures.h"

namespace orvanel::test {
namespace {

constexpr int kShipWidth = 60;
constexpr int kShipHeight = 14;

struct FakeParent : PreviewParent {
  std::optional<Rect> rect;
  std::optional<Rect> WindowRect() const override { return rect; }
};

// A preview on a headless host whose window the test moves, resizes and destroys. The
// ship's every pixel tells its column and row, so a frame shows which part lies where.
struct Preview {
  explicit Preview(std::optional<Rect> parentRect) {
    parent.rect = parentRect;
    resources.plant("PRESHIP", patterned(kShipWidth, kShipHeight));
    host.onClose([this] { form.FormClose(); });
  }

  void show() {
    form.FormCreate();
    form.FormShow();
  }
  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) form.PreTimerTimer();
  }
  const Bitmap& screen() { return host.screen(); }

  FakeParent parent;
  PlantedResources resources;
  HeadlessHost host{{7, 5}};  // any size: the form gives the screen the window's
  HeadlessTimer timer;
  TPreviewForm form{host, timer, resources, parent};
};

// The frame the preview must show: black, with the ship's picture at (x, y), clipped.
Bitmap frameWithShipAt(int width, int height, int x, int y) {
  Bitmap frame(width, height);
  const Bitmap ship = patterned(kShipWidth, kShipHeight);
  for (int row = 0; row < kShipHeight; ++row)
    for (int column = 0; column < kShipWidth; ++column)
      if (x + column >= 0 && x + column < width && y + row >= 0 && y + row < height)
        frame.setPixel(x + column, y + row, ship.pixel(column, row));
  return frame;
}

// Empty when the pictures are equal; otherwise where they first differ.
std::string differences(const Bitmap& actual, const Bitmap& expected) {
  if (actual.width() != expected.width() || actual.height() != expected.height())
    return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height());
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (actual.pixel(x, y) != expected.pixel(x, y))
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return {};
}

struct FirstFrameCase {
  const char* name;
  Rect parentRect;
  int shipY;
};

TEST(PreviewForm, FirstFrameShowsTheShipsLastColumnAtTheLeftEdgeCentredTowardZero) {
  const FirstFrameCase cases[] = {
      {"100 x 80 at an offset", {300, 200, 400, 280}, 33},
      {"13 high: -1 / 2 is 0", {0, 0, 100, 13}, 0},
      {"11 high: -3 / 2 is -1, not -2", {0, 0, 100, 11}, -1},
      {"narrower than the ship", {-50, 10, -10, 40}, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Preview preview(c.parentRect);
    preview.show();
    const int width = c.parentRect.width();
    const int height = c.parentRect.height();
    EXPECT_EQ(preview.form.PreviewWidth, width);
    EXPECT_EQ(preview.form.PreviewHeight, height);
    EXPECT_EQ(preview.host.bounds(), (Rect{0, 0, width, height}));
    EXPECT_EQ(preview.form.ShipX, 1 - kShipWidth);
    EXPECT_EQ(preview.form.ShipY, c.shipY);
    EXPECT_EQ(differences(preview.screen(), frameWithShipAt(width, height, 1 - kShipWidth, c.shipY)), "");
    EXPECT_TRUE(preview.timer.enabled());
    EXPECT_EQ(preview.timer.interval(), 10);
    EXPECT_FALSE(preview.host.hasTaskbarButton());
  }
}

TEST(PreviewForm, GlidesOnePixelPerTickLeavingNoTrailAndStartsOverPastTheRightEdge) {
  Preview preview(Rect{0, 0, 100, 80});
  preview.show();
  const struct {
    int ticks;  // since the first frame
    int shipX;
  } steps[] = {{1, -58}, {80, 21}, {159, 100}, {160, -59}, {161, -58}};
  int ticked = 0;
  for (const auto& step : steps) {
    preview.tick(step.ticks - ticked);
    ticked = step.ticks;
    SCOPED_TRACE(step.ticks);
    EXPECT_EQ(preview.form.ShipX, step.shipX);
    EXPECT_EQ(preview.form.ShipY, 33);
    EXPECT_EQ(differences(preview.screen(), frameWithShipAt(100, 80, step.shipX, 33)), "");
  }
}

TEST(PreviewForm, CrossesAWindowNarrowerThanTheShipClippedAtBothEdges) {
  Preview preview(Rect{0, 0, 40, 30});
  preview.show();
  preview.tick(49);  // columns 10 to 49 of the ship fill the whole width
  EXPECT_EQ(preview.form.ShipX, -10);
  EXPECT_EQ(differences(preview.screen(), frameWithShipAt(40, 30, -10, 8)), "");
  preview.tick(100 - 49);  // 40 + 60 positions, then the start again
  EXPECT_EQ(preview.form.ShipX, -59);
  EXPECT_EQ(differences(preview.screen(), frameWithShipAt(40, 30, -59, 8)), "");
}

// The window shows only what is marked: every pixel a tick changes must lie in a marked
// rectangle, and nothing marked may lie off the screen.
TEST(PreviewForm, MarksEveryChangedPixelForTheWindow) {
  Preview preview(Rect{0, 0, 100, 80});
  preview.show();
  for (int tick = 1; tick <= 162; ++tick) {
    const Bitmap before = preview.screen();
    preview.host.clearDirty();
    preview.tick();
    const Bitmap& after = preview.screen();
    for (const Rect& rect : preview.host.dirtyRects()) {
      ASSERT_FALSE(rect.empty());
      ASSERT_TRUE(rect.Left >= 0 && rect.Top >= 0 && rect.Right <= 100 && rect.Bottom <= 80) << tick;
    }
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 100; ++x) {
        if (before.pixel(x, y) == after.pixel(x, y)) continue;
        bool marked = false;
        for (const Rect& r : preview.host.dirtyRects())
          marked = marked || (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom);
        ASSERT_TRUE(marked) << "tick " << tick << " changed (" << x << ", " << y << ") unmarked";
      }
  }
}

// A step of one pixel changes only the columns that differ from their neighbours: a
// picture with a black left half and a white right half changes at its middle and at its
// right end, and the window gets the columns from the first change to the last.
TEST(PreviewForm, MarksOnlyTheColumnsThatChange) {
  Preview preview(Rect{0, 0, 100, 80});
  Bitmap halves(10, 4);
  FillRect(halves, {5, 0, 10, 4}, 0xFFFFFF);
  preview.resources.plant("PRESHIP", halves);
  preview.show();
  preview.tick(20);  // ShipX 11: the white half covers columns 16 to 20
  preview.host.clearDirty();
  preview.tick();  // 17 to 21: column 16 turns black, column 21 white
  EXPECT_EQ(preview.host.dirtyRects(), (std::vector<Rect>{{16, 38, 22, 42}}));

  preview.tick(87);  // ShipX 99: only its black first column shows
  preview.host.clearDirty();
  preview.tick();  // past the right edge: nothing the window shows changes
  EXPECT_TRUE(preview.host.dirtyRects().empty());
  preview.tick();  // back at the start: its white last column at the left edge
  EXPECT_EQ(preview.host.dirtyRects(), (std::vector<Rect>{{0, 38, 1, 42}}));
}

TEST(PreviewForm, FollowsTheWindowsSizeKeepingItsPlaceAndCentringAgain) {
  Preview preview(Rect{0, 0, 100, 80});
  preview.show();
  preview.tick(30);  // ShipX -29

  preview.parent.rect = Rect{500, 400, 700, 450};
  preview.host.clearDirty();
  preview.tick();
  EXPECT_EQ(preview.form.ParentRect, (Rect{500, 400, 700, 450}));
  EXPECT_EQ(preview.host.bounds(), (Rect{0, 0, 200, 50}));
  EXPECT_EQ(preview.form.ShipX, -28);
  EXPECT_EQ(preview.form.ShipY, 18);
  EXPECT_EQ(differences(preview.screen(), frameWithShipAt(200, 50, -28, 18)), "");
  ASSERT_FALSE(preview.host.dirtyRects().empty());
  EXPECT_EQ(preview.host.dirtyRects().front(), (Rect{0, 0, 200, 50}));  // old pixels are stale

  // Moving the window without resizing it changes nothing but the ship's step.
  preview.parent.rect = Rect{0, 0, 200, 50};
  preview.tick();
  EXPECT_EQ(preview.form.ParentRect, (Rect{0, 0, 200, 50}));
  EXPECT_EQ(differences(preview.screen(), frameWithShipAt(200, 50, -27, 18)), "");

  // A window that shrinks left of the ship sends it back to the start.
  preview.tick(97);  // ShipX 70
  preview.parent.rect = Rect{0, 0, 50, 20};
  preview.tick();
  EXPECT_EQ(preview.form.ShipX, -59);
  EXPECT_EQ(preview.form.ShipY, 3);
  EXPECT_EQ(differences(preview.screen(), frameWithShipAt(50, 20, -59, 3)), "");
}

TEST(PreviewForm, EndsWhenItsWindowIsGone) {
  Preview preview(Rect{0, 0, 100, 80});
  preview.show();
  preview.tick(5);
  const Bitmap lastFrame = preview.screen();

  preview.parent.rect.reset();
  preview.tick();
  EXPECT_TRUE(preview.host.closed());
  EXPECT_FALSE(preview.timer.enabled());
  EXPECT_EQ(preview.form.ShipPic, nullptr);
  EXPECT_EQ(differences(preview.screen(), lastFrame), "");
}

TEST(PreviewForm, AWindowGoneOrInvertedBeforeTheStartLeavesAnEmptyScreenAndNoCrash) {
  const std::optional<Rect> rects[] = {std::nullopt, Rect{100, 100, 40, 60}};
  for (const auto& rect : rects) {
    Preview preview(rect);
    preview.show();
    EXPECT_EQ(preview.screen().width(), 0);
    EXPECT_EQ(preview.screen().height(), 0);
    preview.tick();
    EXPECT_EQ(preview.host.closed(), !rect.has_value());
  }
}

}  // namespace
}  // namespace orvanel::test
