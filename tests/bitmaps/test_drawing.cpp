// The portable drawing: filled rectangles and ellipses, stretched and plain copies, each
// checked pixel by pixel, and clipped drawing checked against the same drawing on a
// picture large enough to hold all of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <span>
#include <sstream>
#include <string>

#include "bitmaps/bmp_ops.h"
#include "bitmaps/drawing.h"
#include "tests/support/pictures.h"

namespace orvanel {
namespace {

using test::kBlack;
using test::kBlue;
using test::kRed;
using test::kWhite;
using test::patterned;
using test::patternPixels;
using test::pictureFrom;
using test::Pixels;
using test::pixelsOf;
using test::WrappedPicture;

std::string describe(const Rect& r) {
  std::ostringstream text;
  text << "(" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << ")";
  return text.str();
}

// '#' is `ink`, anything else `paper`.
Pixels fromArt(const std::vector<std::string>& art, Color ink = kWhite, Color paper = kBlack) {
  Pixels rows;
  for (const std::string& line : art) {
    rows.emplace_back();
    for (char c : line) rows.back().push_back(c == '#' ? ink : paper);
  }
  return rows;
}

// The part of `big` seen through a window of `width` x `height` at (left, top).
Pixels window(const Pixels& big, int left, int top, int width, int height) {
  Pixels part;
  for (int y = top; y < top + height; ++y) part.emplace_back(big[y].begin() + left, big[y].begin() + left + width);
  return part;
}

Rect moved(const Rect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

TEST(FillRect, FillsTheRectangleClippedToThePicture) {
  const Rect cases[] = {{1, 1, 4, 3},  {-2, -3, 2, 2}, {5, 4, 99, 99}, {0, 0, 7, 5},    {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                        {3, 3, 3, 4},  {4, 1, 2, 3},   {7, 0, 9, 5},   {-5, -5, 0, 0}};
  for (const Rect& r : cases) {
    SCOPED_TRACE(describe(r));
    WrappedPicture picture(patternPixels(7, 5));
    FillRect(picture.bitmap, r, kRed);
    Pixels expected = patternPixels(7, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x)
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) expected[y][x] = kRed;
    EXPECT_EQ(pixelsOf(picture.bitmap), expected);
    EXPECT_TRUE(picture.paddingIntact());
  }
}

TEST(FillEllipse, FillsThePixelsWhoseCentresLieInTheInscribedEllipse) {
  struct Case {
    int width, height;
    std::vector<std::string> art;
  };
  const Case cases[] = {
      {1, 1, {"#"}},
      {2, 2, {"##", "##"}},  // a spark of width 3
      {3, 3, {"###", "###", "###"}},
      {4, 4, {".##.", "####", "####", ".##."}},
      {5, 5, {".###.", "#####", "#####", "#####", ".###."}},
      {8, 8, {"..####..", ".######.", "########", "########", "########", "########", ".######.", "..####.."}},
      {6, 3, {".####.", "######", ".####."}},
      {1, 4, {"#", "#", "#", "#"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    // Drawn at (2, 1) in a picture with a one-pixel border more on each side.
    WrappedPicture picture(fromArt(std::vector<std::string>(static_cast<std::size_t>(c.height + 3), std::string(static_cast<std::size_t>(c.width + 3), '.'))));
    FillEllipse(picture.bitmap, {2, 1, 2 + c.width, 1 + c.height}, kWhite);
    std::vector<std::string> art(static_cast<std::size_t>(c.height + 3), std::string(static_cast<std::size_t>(c.width + 3), '.'));
    for (int y = 0; y < c.height; ++y) art[static_cast<std::size_t>(y + 1)].replace(2, static_cast<std::size_t>(c.width), c.art[static_cast<std::size_t>(y)]);
    EXPECT_EQ(pixelsOf(picture.bitmap), fromArt(art));
    EXPECT_TRUE(picture.paddingIntact());
  }
}

TEST(FillEllipse, ClippedEllipseIsTheVisiblePartOfTheWholeOne) {
  const Rect boxes[] = {{-3, -2, 5, 6}, {4, 3, 13, 11}, {-20, 2, 30, 4}, {1, -40, 7, 40}, {8, 6, 20, 9}};
  const int margin = 50;
  for (const Rect& box : boxes) {
    SCOPED_TRACE(describe(box));
    Bitmap whole(10 + 2 * margin, 8 + 2 * margin);
    FillEllipse(whole, moved(box, margin, margin), kWhite);
    WrappedPicture clipped(Pixels(8, std::vector<Color>(10, kBlack)));
    FillEllipse(clipped.bitmap, box, kWhite);
    EXPECT_EQ(pixelsOf(clipped.bitmap), window(pixelsOf(whole), margin, margin, 10, 8));
    EXPECT_TRUE(clipped.paddingIntact());
  }
}

TEST(FillEllipse, HugeAndEmptyBoxes) {
  Bitmap b(6, 4);
  FillEllipse(b, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kWhite);  // centred near the origin
  EXPECT_EQ(pixelsOf(b), Pixels(4, std::vector<Color>(6, kWhite)));
  for (const Rect& r : {Rect{3, 1, 3, 3}, Rect{4, 3, 2, 1}, Rect{-9, 0, -1, 4}}) {
    Bitmap untouched(6, 4);
    FillEllipse(untouched, r, kWhite);
    EXPECT_EQ(pixelsOf(untouched), Pixels(4, std::vector<Color>(6, kBlack))) << describe(r);
  }
}

TEST(StretchDraw, SamplesTheSourcePixelUnderEachDestinationCentre) {
  struct Case {
    Pixels source;
    Rect to;  // in a 4 x 3 destination of 0x111111
    Pixels expected;
  };
  const Color o = 0x111111;
  const Case cases[] = {
      {{{1, 2}, {3, 4}}, {0, 0, 4, 2}, {{1, 1, 2, 2}, {3, 3, 4, 4}, {o, o, o, o}}},          // enlarged
      {{{1, 2, 3, 4}, {5, 6, 7, 8}}, {1, 1, 3, 2}, {{o, o, o, o}, {o, 6, 8, o}, {o, o, o, o}}},  // shrunk
      {{{1, 2, 3}}, {0, 0, 2, 1}, {{1, 3, o, o}, {o, o, o, o}, {o, o, o, o}}},
      {{{9}}, {1, 0, 4, 3}, {{o, 9, 9, 9}, {o, 9, 9, 9}, {o, 9, 9, 9}}},
      {{{1, 2}, {3, 4}}, {2, 1, 4, 3}, {{o, o, o, o}, {o, o, 1, 2}, {o, o, 3, 4}}},          // one to one
      {{{1, 2}, {3, 4}}, {-2, -1, 2, 3}, {{2, 2, o, o}, {4, 4, o, o}, {4, 4, o, o}}},        // clipped
      {{{1, 2}, {3, 4}}, {2, 2, 2, 3}, {{o, o, o, o}, {o, o, o, o}, {o, o, o, o}}},          // empty
      {{{1, 2}, {3, 4}}, {3, 2, 1, 0}, {{o, o, o, o}, {o, o, o, o}, {o, o, o, o}}},          // inverted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.to));
    WrappedPicture dest(Pixels(3, std::vector<Color>(4, o)));
    StretchDraw(pictureFrom(c.source), dest.bitmap, c.to);
    EXPECT_EQ(pixelsOf(dest.bitmap), c.expected);
    EXPECT_TRUE(dest.paddingIntact());
  }
}

TEST(StretchDraw, ClippedDrawingIsTheVisiblePartOfTheWholeOne) {
  const Bitmap source = patterned(7, 5);
  const Rect targets[] = {{-3, -2, 20, 9}, {2, 1, 5, 30}, {-40, -40, 12, 8}, {3, 3, 1000, 4}};
  const int margin = 60;
  for (const Rect& to : targets) {
    SCOPED_TRACE(describe(to));
    Bitmap whole(10 + 2 * margin, 8 + 2 * margin);
    StretchDraw(source, whole, moved(to, margin, margin));
    Bitmap clipped(10, 8);
    StretchDraw(source, clipped, to);
    EXPECT_EQ(pixelsOf(clipped), window(pixelsOf(whole), margin, margin, 10, 8));
  }
}

TEST(StretchDrawTransparent, LeavesOutTheTransparentColour) {
  Bitmap source = pictureFrom({{kRed, kBlue}, {kWhite, kRed}});
  source.TransparentColor = 0xAB0000FF;  // red; the high byte does not count
  const Color o = 0x111111;
  for (const Rect& to : {Rect{0, 0, 4, 4}, Rect{1, 1, 3, 3}}) {  // enlarged, and one to one
    SCOPED_TRACE(describe(to));
    source.Transparent = true;
    Bitmap keyed = pictureFrom(Pixels(4, std::vector<Color>(4, o)));
    StretchDrawTransparent(source, keyed, to);
    source.Transparent = false;
    Bitmap opaque = pictureFrom(Pixels(4, std::vector<Color>(4, o)));
    StretchDrawTransparent(source, opaque, to);
    Bitmap plain = pictureFrom(Pixels(4, std::vector<Color>(4, o)));
    StretchDraw(source, plain, to);
    EXPECT_EQ(pixelsOf(opaque), pixelsOf(plain));
    Pixels expected = pixelsOf(plain);
    for (auto& row : expected)
      for (Color& c : row)
        if (c == kRed) c = o;
    EXPECT_EQ(pixelsOf(keyed), expected);
  }
}

TEST(StretchDrawTransparent, WideRowsFollowTheSamplingRule) {
  // Rows wide enough for the gathering's 64-byte blocks and groups of 64 pixels (three
  // groups in a destination row): enlarged by whole and broken factors, repeating rows
  // up to three times, shrunk (so that a block gathers from two 64-byte loads), and
  // clipped on both sides; opaque and keyed. The source is a bottom-up store, so a read
  // past a row's last pixel shows under ASan.
  struct Case {
    int width, height;
    Rect to;  // in a 200 x 6 destination
  };
  const Case cases[] = {{30, 3, {0, 0, 60, 6}},     {20, 2, {3, 0, 63, 6}},    {40, 3, {0, 0, 68, 5}},
                        {90, 4, {1, 1, 61, 5}},     {31, 3, {-17, 0, 80, 6}},  {23, 2, {0, 0, 70, 4}},
                        {100, 2, {0, 0, 200, 6}},   {67, 3, {-5, 0, 210, 6}},  {300, 6, {0, 0, 200, 6}},
                        {379, 5, {2, 1, 199, 6}},   {199, 6, {0, 0, 200, 6}}};
  const Color key = 0x00FF00;
  for (const Case& c : cases) {
    Pixels source = patternPixels(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        if ((x * 5 + y) % 4 == 0 || (x / 7) % 3 == y % 3) source[y][x] = key;
    for (bool transparent : {false, true}) {
      SCOPED_TRACE(describe(c.to) + (transparent ? " keyed" : " opaque"));
      WrappedPicture picture(source);
      picture.bitmap.Transparent = transparent;
      picture.bitmap.TransparentColor = key;
      const Pixels under = patternPixels(200, 6, 0x22);
      WrappedPicture dest(under);
      StretchDrawTransparent(picture.bitmap, dest.bitmap, c.to);
      Pixels expected = under;
      const long long w = c.to.width(), h = c.to.height();
      for (int y = std::max(c.to.Top, 0); y < std::min(c.to.Bottom, 6); ++y)
        for (int x = std::max(c.to.Left, 0); x < std::min(c.to.Right, 200); ++x) {
          const Color sampled = source[(2 * (y - c.to.Top) + 1) * c.height / (2 * h)][(2 * (x - c.to.Left) + 1) * c.width / (2 * w)];
          if (!transparent || sampled != key) expected[y][x] = sampled;
        }
      EXPECT_EQ(pixelsOf(dest.bitmap), expected);
      EXPECT_TRUE(dest.paddingIntact());
    }
  }
}

// A glow drawn in one step is the glow stretched onto a black picture and then added:
// enlarged, shrunk, one to one, clipped on every side, and rows wide enough for the
// gathering's blocks, over a picture bright enough to saturate.
TEST(StretchAddSaturated, IsTheStretchedPictureAddedWithSaturation) {
  struct Case {
    int width, height;
    Rect to;  // in a 70 x 6 destination
  };
  const Case cases[] = {{3, 2, {1, 1, 9, 5}},     {70, 6, {0, 0, 70, 6}}, {9, 4, {-5, -2, 20, 9}}, {30, 3, {0, 0, 60, 6}},
                        {90, 4, {1, 1, 61, 5}},   {31, 3, {-17, 0, 80, 6}}, {5, 5, {66, 3, 75, 8}}, {4, 4, {10, 2, 10, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.to));
    WrappedPicture glow(patternPixels(c.width, c.height, 0x90));
    const Pixels under = patternPixels(70, 6, 0xA0);
    WrappedPicture dest(under);
    StretchAddSaturated(glow.bitmap, dest.bitmap, c.to);

    Bitmap layer(70, 6);
    StretchDraw(glow.bitmap, layer, c.to);
    Bitmap expected = pictureFrom(under);
    AddBitmapSaturated(layer, expected);
    EXPECT_EQ(pixelsOf(dest.bitmap), pixelsOf(expected));
    EXPECT_TRUE(dest.paddingIntact());
  }
}

TEST(StretchDraw, EmptySourceDrawsNothing) {
  Bitmap dest = patterned(3, 3);
  StretchDraw(Bitmap(0, 4), dest, {0, 0, 3, 3});
  StretchDrawTransparent(Bitmap(4, 0), dest, {0, 0, 3, 3});
  StretchAddSaturated(Bitmap(0, 0), dest, {0, 0, 3, 3});
  EXPECT_EQ(pixelsOf(dest), patternPixels(3, 3));
}

TEST(CopyRect, CopiesWhatLiesInBothPictures) {
  struct Case {
    Rect from;
    int x, y;
  };
  // Source 6 x 4, destination 5 x 5.
  const Case cases[] = {{{0, 0, 6, 4}, 0, 0},    {{1, 1, 3, 3}, 2, 2},  {{-2, -1, 3, 2}, 0, 0}, {{4, 2, 9, 9}, 1, 1},
                        {{0, 0, 6, 4}, -3, -2},  {{0, 0, 6, 4}, 5, 0},  {{2, 2, 1, 3}, 0, 0},   {{0, 0, 6, 4}, INT_MIN, INT_MAX},
                        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << describe(c.from) << " to " << c.x << "," << c.y);
    const Pixels source = patternPixels(6, 4, 0x11);
    WrappedPicture dest(patternPixels(5, 5, 0x22));
    CopyRect(pictureFrom(source), c.from, dest.bitmap, c.x, c.y);
    Pixels expected = patternPixels(5, 5, 0x22);
    for (int sy = 0; sy < 4; ++sy)
      for (int sx = 0; sx < 6; ++sx) {
        if (sx < c.from.Left || sx >= c.from.Right || sy < c.from.Top || sy >= c.from.Bottom) continue;
        const long long dx = static_cast<long long>(c.x) + sx - c.from.Left;
        const long long dy = static_cast<long long>(c.y) + sy - c.from.Top;
        if (dx >= 0 && dx < 5 && dy >= 0 && dy < 5) expected[dy][dx] = source[sy][sx];
      }
    EXPECT_EQ(pixelsOf(dest.bitmap), expected);
    EXPECT_TRUE(dest.paddingIntact());
  }
}

// Fills a picture's store, its row padding included, with noise; fillings of one size
// and seed are alike. The noise is made once: the unoptimised build would take seconds
// to make it for every picture.
void fillWithNoise(Bitmap& picture, std::uint32_t seed) {
  static const std::vector<std::uint32_t> noise = [] {
    std::vector<std::uint32_t> words(std::size_t{1} << 22);
    std::uint32_t state = 1;
    for (std::uint32_t& word : words) word = state = state * 1664525u + 1013904223u;
    return words;
  }();
  const std::span<std::uint8_t> store = picture.pixelStore();
  ASSERT_LE(store.size() + seed, noise.size() * sizeof noise[0]);
  std::memcpy(store.data(), reinterpret_cast<const std::uint8_t*>(noise.data()) + seed, store.size());
}


// Whether two pictures hold the same bytes, their rows' padding included.
bool sameStore(Bitmap& a, Bitmap& b) {
  return a.pixelStore().size() == b.pixelStore().size() &&
         std::memcmp(a.pixelStore().data(), b.pixelStore().data(), a.pixelStore().size()) == 0;
}

// Areas of a MiB and more go round the caches: in one move where their rows lie one
// after another in both pictures, otherwise row by row from 8 MiB on. They must come out
// as row-by-row copies do, from every alignment of the destination rows, into bottom-up
// stores whose padding stays, and an area moved along its own rows must come out as if
// each row moved whole.
TEST(CopyRect, LargeAreasCopyAsRowByRow) {
  using enum Bitmap::RowOrder;
  struct Case {
    int width, height;
    Bitmap::RowOrder sourceOrder, destOrder;
    Rect from;
    int x, y;
  };
  const Case cases[] = {{2001, 1500, TopDown, BottomUp, {0, 0, 2001, 1500}, 0, 0},
                        {2001, 1500, TopDown, BottomUp, {0, 1, 1998, 1500}, 1, 0},
                        {2001, 1500, TopDown, BottomUp, {5, 0, 2001, 1500}, -2, 0},
                        {2001, 1500, BottomUp, BottomUp, {1, 0, 2001, 1500}, 3, 0},
                        {1000, 400, BottomUp, BottomUp, {0, 0, 1000, 400}, 0, 0},
                        {1000, 400, TopDown, TopDown, {0, 3, 1000, 400}, 0, 0},
                        {1000, 400, TopDown, BottomUp, {0, 0, 1000, 400}, 0, 0}};
  // Reshaped for each case in the memory they already own: fresh memory takes long to
  // clear in the unoptimised build.
  Bitmap source, dest, expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << describe(c.from) << " to " << c.x << ","
                                      << c.y);
    source.reshape(c.width, c.height, c.sourceOrder);
    fillWithNoise(source, 1);
    dest.reshape(c.width, c.height, c.destOrder);
    fillWithNoise(dest, 2);
    expected.reshape(c.width, c.height, c.destOrder);
    fillWithNoise(expected, 2);
    CopyRect(source, c.from, dest, c.x, c.y);
    const int clipLeft = std::max(0, -c.x);
    const int width = std::min(c.from.width() - clipLeft, c.width - std::max(c.x, 0));
    for (int r = 0; r < std::min(c.from.height(), c.height - c.y); ++r)
      std::memcpy(expected.row(c.y + r) + 3 * std::max(c.x, 0), source.row(c.from.Top + r) + 3 * (c.from.Left + clipLeft),
                  static_cast<std::size_t>(width) * 3);
    EXPECT_TRUE(sameStore(dest, expected));
  }
  constexpr int kWidth = 2001, kHeight = 1500;
  Bitmap& picture = source;
  Bitmap& model = expected;
  picture.reshape(kWidth, kHeight, TopDown);
  model.reshape(kWidth, kHeight, TopDown);
  for (const int by : {1, -1}) {
    SCOPED_TRACE(::testing::Message() << "moved along its rows by " << by);
    fillWithNoise(picture, 3);
    fillWithNoise(model, 3);
    CopyRect(picture, Rect{std::max(-by, 0), 0, kWidth - std::max(by, 0), kHeight}, picture, std::max(by, 0), 0);
    for (int y = 0; y < kHeight; ++y)
      std::memmove(model.row(y) + 3 * std::max(by, 0), model.row(y) + 3 * std::max(-by, 0), 3 * (kWidth - 1));
    EXPECT_TRUE(sameStore(picture, model));
  }
}

}  // namespace
}  // namespace orvanel
