// BmpOps on small pictures, checked pixel by pixel against the rules written out
// plainly (one pixel at a time) in this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "base/errors.h"
#include "bitmaps/bmp_ops.h"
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

// Every byte value 0..255 appears: pixel i holds bytes 3i, 3i+1, 3i+2 (mod 256), in rows
// of 29 pixels (87 bytes: SIMD blocks and a tail).
Pixels allByteValues() {
  Pixels rows(3, std::vector<Color>(29));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 29; ++x) {
      const int i = (y * 29 + x) * 3;
      rows[y][x] = PackColor(static_cast<std::uint8_t>(i + 2), static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(i));
    }
  return rows;
}

// Applies `f` to each of the three bytes of every pixel.
Pixels mapBytes(Pixels rows, const std::function<int(int)>& f) {
  for (auto& row : rows)
    for (Color& c : row) {
      c = PackColor(static_cast<std::uint8_t>(f(redOf(c))), static_cast<std::uint8_t>(f(greenOf(c))),
                    static_cast<std::uint8_t>(f(blueOf(c))));
    }
  return rows;
}

TEST(PackColor, PutsRedLowAndBlueHigh) {
  EXPECT_EQ(PackColor(255, 0, 0), 0x0000FFu);
  EXPECT_EQ(PackColor(0, 0, 255), 0xFF0000u);
  EXPECT_EQ(PackColor(1, 2, 3), 0x030201u);
}

TEST(MirrorBitmap, FiveWideSwapsAroundTheMiddleColumn) {
  Bitmap b = pictureFrom({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
  MirrorBitmap(b);
  EXPECT_EQ(pixelsOf(b), (Pixels{{5, 4, 3, 2, 1}, {10, 9, 8, 7, 6}}));
}

TEST(MirrorBitmap, ReversesEveryRowForAnyWidth) {
  // Widths around the groups of sixteen and four pixels the rows are swapped in.
  for (int width : {1, 2, 3, 4, 7, 8, 9, 12, 16, 17, 31, 32, 33, 40, 47, 48, 63, 64, 65, 100}) {
    SCOPED_TRACE(::testing::Message() << "width " << width);
    WrappedPicture picture(patternPixels(width, 3));
    MirrorBitmap(picture.bitmap);
    Pixels expected = patternPixels(width, 3);
    for (auto& row : expected) std::reverse(row.begin(), row.end());
    EXPECT_EQ(pixelsOf(picture.bitmap), expected);
    EXPECT_TRUE(picture.paddingIntact());
    MirrorBitmap(picture.bitmap);
    EXPECT_EQ(pixelsOf(picture.bitmap), patternPixels(width, 3));
  }
}

TEST(ShiftBrightness, AddsAndClampsEveryByte) {
  for (int amount : {0, 10, -30, 1, -1, 255, -255, 300, -300, 32767, -32768}) {
    SCOPED_TRACE(::testing::Message() << "amount " << amount);
    WrappedPicture picture(allByteValues());
    ShiftBrightness(picture.bitmap, static_cast<std::int16_t>(amount));
    EXPECT_EQ(pixelsOf(picture.bitmap), mapBytes(allByteValues(), [&](int v) { return std::clamp(v + amount, 0, 255); }));
    EXPECT_TRUE(picture.paddingIntact());
  }
}

TEST(ShiftBrightness, ExamplesOfTheScene) {
  struct Case {
    int amount;
    std::uint8_t before, after;
  };
  for (const Case& c : {Case{10, 250, 255}, Case{10, 100, 110}, Case{-30, 20, 0}, Case{-30, 200, 170},
                        Case{-255, 255, 0}}) {
    Bitmap b = pictureFrom({{PackColor(c.before, c.before, c.before)}});
    ShiftBrightness(b, static_cast<std::int16_t>(c.amount));
    EXPECT_EQ(b.pixel(0, 0), PackColor(c.after, c.after, c.after)) << c.amount << " on " << int{c.before};
  }
}

TEST(AddBitmapSaturated, AddsOverTheCommonTopLeftArea) {
  Bitmap source(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) source.setPixel(x, y, PackColor(200, 100, 254));
  WrappedPicture dest(Pixels(5, std::vector<Color>(20, PackColor(100, 100, 0))));
  AddBitmapSaturated(source, dest.bitmap);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 20; ++x)
      ASSERT_EQ(dest.bitmap.pixel(x, y), x < 10 ? PackColor(255, 200, 254) : PackColor(100, 100, 0)) << x << "," << y;
  EXPECT_TRUE(dest.paddingIntact());
}

TEST(AddBitmapSaturated, SaturatesEachByteAndLeavesSourceAlone) {
  // Every byte value against its mirror image 255 - v + 17, so that sums on both sides
  // of 255 occur in every lane.
  const Pixels before = allByteValues();
  const Bitmap source = pictureFrom(mapBytes(before, [](int v) { return (255 - v + 17) & 0xFF; }));
  Bitmap dest = pictureFrom(before);
  AddBitmapSaturated(source, dest);
  EXPECT_EQ(pixelsOf(dest), mapBytes(before, [](int v) { return std::min(v + ((255 - v + 17) & 0xFF), 255); }));
  EXPECT_EQ(pixelsOf(source), mapBytes(before, [](int v) { return (255 - v + 17) & 0xFF; }));

  const Bitmap black(29, 3);
  AddBitmapSaturated(black, dest);
  EXPECT_EQ(pixelsOf(dest), mapBytes(before, [](int v) { return std::min(v + ((255 - v + 17) & 0xFF), 255); }));
}

// Source pixel (sx, sy) lands on (sx + x, sy + y) when that lies in the destination.
Pixels blitExpected(const Pixels& source, Pixels dest, int x, int y) {
  for (int sy = 0; sy < static_cast<int>(source.size()); ++sy)
    for (int sx = 0; sx < static_cast<int>(source[0].size()); ++sx) {
      const long long dx = static_cast<long long>(sx) + x, dy = static_cast<long long>(sy) + y;
      if (dx >= 0 && dy >= 0 && dy < static_cast<long long>(dest.size()) && dx < static_cast<long long>(dest[0].size()))
        dest[dy][dx] = source[sy][sx];
    }
  return dest;
}

TEST(BlitTransparent, ClipsOnAllFourSides) {
  struct Case {
    int x, y, sourceWidth = 6, destWidth = 9;
  };
  // Source 6 x 4 and destination 9 x 7 unless the case says otherwise.
  for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{-5, 0}, Case{-3, -2}, Case{5, 5}, Case{8, 6}, Case{9, 0},
                        Case{0, 7}, Case{-6, 0}, Case{0, -4}, Case{-100000, 3}, Case{2147483647, 0},
                        Case{-5, 0, 8, 4}}) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " of " << c.sourceWidth << " on " << c.destWidth);
    const Bitmap source = patterned(c.sourceWidth, 4, 0x11);
    WrappedPicture dest(patternPixels(c.destWidth, 7, 0x22));
    BlitTransparent(source, dest.bitmap, c.x, c.y);
    EXPECT_EQ(pixelsOf(dest.bitmap),
              blitExpected(patternPixels(c.sourceWidth, 4, 0x11), patternPixels(c.destWidth, 7, 0x22), c.x, c.y));
    EXPECT_TRUE(dest.paddingIntact());
  }
}

TEST(BlitTransparent, LeavesOutExactlyTheKeyColour) {
  const Color nearRed = PackColor(255, 0, 1);
  const Pixels pixels{{kRed, kBlue, kRed, nearRed, kRed}, {kWhite, kRed, kRed, kBlack, kRed}};
  const Pixels under(2, std::vector<Color>(5, 0x123456));
  for (Color key : {kRed, Color{0xFF0000FF}}) {  // the high byte is not part of the key
    Bitmap source = pictureFrom(pixels);
    source.Transparent = true;
    source.TransparentColor = key;
    WrappedPicture dest(under);
    BlitTransparent(source, dest.bitmap, 0, 0);
    EXPECT_EQ(pixelsOf(dest.bitmap), (Pixels{{0x123456, kBlue, 0x123456, nearRed, 0x123456},
                                             {kWhite, 0x123456, 0x123456, kBlack, 0x123456}}));
    EXPECT_TRUE(dest.paddingIntact());
  }
}

TEST(BlitTransparent, KeyedRowsOfEveryMixture) {
  // Groups of four with only key pixels, none, a few, and a tail; at several offsets.
  const std::string art[] = {"KKKK....K..KK.K.KKK", "....KKKK.KK.KKKK..K", "K..KK..K.KK.KKKK.KK"};
  Pixels pixels;
  for (int y = 0; y < 3; ++y) {
    pixels.emplace_back();
    for (int x = 0; x < 19; ++x) pixels.back().push_back(art[y][static_cast<std::size_t>(x)] == 'K' ? 0x00FF00 : test::patternColor(x, y));
  }
  for (int x : {0, 3, -2, -7}) {
    SCOPED_TRACE(::testing::Message() << "at x " << x);
    Bitmap source = pictureFrom(pixels);
    source.Transparent = true;
    source.TransparentColor = 0x00FF00;
    WrappedPicture dest(patternPixels(21, 3, 0x22));
    BlitTransparent(source, dest.bitmap, x, 0);
    Pixels expected = blitExpected(pixels, patternPixels(21, 3, 0x22), x, 0);
    for (int y = 0; y < 3; ++y)
      for (int sx = 0; sx < 19; ++sx)
        if (pixels[y][sx] == 0x00FF00 && sx + x >= 0 && sx + x < 21) expected[y][sx + x] = test::patternColor(sx + x, y, 0x22);
    EXPECT_EQ(pixelsOf(dest.bitmap), expected);
    EXPECT_TRUE(dest.paddingIntact());
  }
}

TEST(BlitTransparent, WideKeyedRowsInGroupsOfSixtyFourSixteenAndTheirTail) {
  // Rows of 119 pixels: a group of 64 (key only in its first 64 bytes, mixed across its
  // 64-byte boundaries, or opaque), then groups of sixteen of key only, none and mixed,
  // then a tail of seven. Near-key pixels (two of three bytes equal) straddle register
  // boundaries (pixels 21, 42 and 63 of the 64, 5 and 10 of a sixteen) and must be
  // copied. The source is a bottom-up store whose last row ends the allocation, so a
  // read past a row's last pixel shows under ASan.
  constexpr Color kKey = PackColor(0x12, 0x34, 0x56);
  const Color nearKeys[] = {PackColor(0x13, 0x34, 0x56), PackColor(0x12, 0x35, 0x56), PackColor(0x12, 0x34, 0x57)};
  const std::string art[] = {
      "KKKKKKKKKKKKKKKKKKKKKK....................KK..KK..KK...KKK.KKKK."
      "KKKKKKKKKKKKKKKK................KK.K..KnnK.K.KKK.K.KKnK",
      "K..KK.K..KK.K.KKK.K.KnK..K.K.KK.KK.KK.KKKKn.KKKKKKKKK..KK.K.K.Kn"
      "K.K.K.K.K.K.K.K..K.K.K.K.K.K.K.KKKKKnKKKKnKKKKKK.KKKKKK",
      "................................................................"
      "....KnK...Kn....nnnnnnnnnnnnnnnnK.............K..KKKKKK"};
  constexpr int kWidth = 119;
  Pixels pixels;
  for (int y = 0; y < 3; ++y) {
    pixels.emplace_back();
    for (int x = 0; x < kWidth; ++x) {
      const char c = art[y][static_cast<std::size_t>(x)];
      pixels.back().push_back(c == 'K' ? kKey : c == 'n' ? nearKeys[(x + y) % 3] : test::patternColor(x, y));
    }
  }
  for (int x : {0, 1, -3, 4}) {
    SCOPED_TRACE(::testing::Message() << "at x " << x);
    WrappedPicture source(pixels);
    source.bitmap.Transparent = true;
    source.bitmap.TransparentColor = kKey;
    const Pixels under = patternPixels(kWidth + 3, 3, 0x22);
    WrappedPicture dest(under);
    BlitTransparent(source.bitmap, dest.bitmap, x, 0);
    Pixels expected = under;
    for (int y = 0; y < 3; ++y)
      for (int sx = 0; sx < kWidth; ++sx)
        if (pixels[y][sx] != kKey && sx + x >= 0 && sx + x < kWidth + 3) expected[y][sx + x] = pixels[y][sx];
    EXPECT_EQ(pixelsOf(dest.bitmap), expected);
    EXPECT_TRUE(dest.paddingIntact());
  }
}

TEST(BlitTransparent, CopiesTheKeyColourWhenNotTransparent) {
  Bitmap source = pictureFrom({{kRed, kBlue}});
  source.TransparentColor = kRed;
  Bitmap dest(2, 1);
  BlitTransparent(source, dest, 0, 0);
  EXPECT_EQ(pixelsOf(dest), (Pixels{{kRed, kBlue}}));
}

// What ScrollBitmap should leave, pixel by pixel: each pixel takes the old one `count`
// away against the move, the uncovered strip keeps its own.
Pixels scrollExpected(const Pixels& old, int direction, int count) {
  const int h = static_cast<int>(old.size()), w = static_cast<int>(old[0].size());
  Pixels result = old;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int fromX = x, fromY = y;
      if (direction == 0) fromX = x - count;
      if (direction == 1) fromX = x + count;
      if (direction == 2) fromY = y + count;
      if (direction == 3) fromY = y - count;
      if (fromX >= 0 && fromX < w && fromY >= 0 && fromY < h) result[y][x] = old[fromY][fromX];
    }
  return result;
}

// Rows of 700 pixels are moved in several pieces, by less and by more than a piece.
TEST(ScrollBitmap, MovesContentsAndKeepsTheStrip) {
  struct Case {
    int direction, count, width, height;
  };
  for (const Case& c : {Case{0, 30, 100, 80}, Case{1, 30, 100, 80}, Case{2, 30, 100, 80}, Case{3, 30, 100, 80},
                        Case{0, 1, 100, 80}, Case{1, 99, 100, 80}, Case{2, 1, 100, 80}, Case{3, 79, 100, 80},
                        Case{0, 30, 100, 2}, Case{2, 30, 2, 100}, Case{0, 30, 700, 3}, Case{0, 400, 700, 3},
                        Case{1, 400, 700, 3}}) {
    SCOPED_TRACE(::testing::Message() << c.direction << " by " << c.count << " on " << c.width << "x" << c.height);
    WrappedPicture picture(patternPixels(c.width, c.height));
    ScrollBitmap(picture.bitmap, static_cast<std::uint8_t>(c.direction), c.count);
    EXPECT_EQ(pixelsOf(picture.bitmap), scrollExpected(patternPixels(c.width, c.height), c.direction, c.count));
    EXPECT_TRUE(picture.paddingIntact());
  }
}

TEST(ScrollBitmap, ChangesNothingForOtherDirectionsAndCounts) {
  struct Case {
    int direction, count;
  };
  // 100 wide, 80 high.
  for (const Case& c : {Case{5, 30}, Case{255, 1}, Case{0, 0}, Case{0, 100}, Case{1, 100}, Case{1, 2147483647},
                        Case{2, 80}, Case{3, 80}, Case{3, 1000}, Case{0, -1}, Case{2, -30}, Case{3, -2147483647 - 1}}) {
    SCOPED_TRACE(::testing::Message() << c.direction << " by " << c.count);
    Bitmap b = patterned(100, 80);
    ScrollBitmap(b, static_cast<std::uint8_t>(c.direction), c.count);
    EXPECT_EQ(pixelsOf(b), patternPixels(100, 80));
  }
}

TEST(BmpOps, RefuseAPictureThatIsNot24BitAndChangeNothing) {
  const std::vector<std::pair<const char*, std::function<void(Bitmap&)>>> checked{
      {"MirrorBitmap", [](Bitmap& b) { MirrorBitmap(b); }},
      {"ShiftBrightness", [](Bitmap& b) { ShiftBrightness(b, -100); }},
      {"ScrollBitmap", [](Bitmap& b) { ScrollBitmap(b, 0, 1); }},
  };
  for (const auto& [name, operation] : checked) {
    SCOPED_TRACE(name);
    Bitmap b = patterned(4, 3);
    b.pixelFormat = PixelFormat::Other;
    try {
      operation(b);
      ADD_FAILURE() << "no assertion failure";
    } catch (const AssertionFailure& failure) {
      EXPECT_EQ(failure.unit(), "BmpOps");
      EXPECT_GT(failure.line(), 0);
      EXPECT_EQ(std::string(failure.what()).rfind("Assertion failure", 0), 0u) << failure.what();
    }
    EXPECT_EQ(pixelsOf(b), patternPixels(4, 3));
  }
}

TEST(BmpOps, LeaveEmptyPicturesAlone) {
  for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}}) {
    Bitmap empty(w, h);
    MirrorBitmap(empty);
    ShiftBrightness(empty, 100);
    ScrollBitmap(empty, 0, 1);
    ScrollBitmap(empty, 2, 1);
    Bitmap picture = patterned(3, 3);
    AddBitmapSaturated(empty, picture);
    BlitTransparent(empty, picture, 0, 0);
    AddBitmapSaturated(picture, empty);
    BlitTransparent(picture, empty, 0, 0);
    EXPECT_EQ(pixelsOf(picture), patternPixels(3, 3));
    EXPECT_EQ(empty.width(), w);
    EXPECT_EQ(empty.height(), h);
  }
}

}  // namespace
}  // namespace orvanel
