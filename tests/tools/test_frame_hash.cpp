// FrameHash sees what a picture shows and nothing else; the golden CSV reads back what
// it wrote and refuses lines it cannot read.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/frame_hash.h"
#include "tools/golden_frames.h"

namespace orvanel::test {
namespace {

TEST(FrameHash, CountsVisiblePixelsOnly) {
  // Width 5: each row has 1 byte of padding, and a wrapped bottom-up store.
  Bitmap owned(5, 3);
  owned.setPixel(4, 2, 0x123456);
  std::vector<std::uint8_t> store(static_cast<std::size_t>(Bitmap::paddedRowBytes(5)) * 3, 0xEE);
  Bitmap wrapped = Bitmap::wrap(store.data() + 2 * Bitmap::paddedRowBytes(5), 5, 3, -Bitmap::paddedRowBytes(5));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) wrapped.setPixel(x, y, owned.pixel(x, y));
  wrapped.Transparent = true;
  EXPECT_EQ(FrameHash(owned), FrameHash(wrapped));

  Bitmap changed = owned;
  changed.setPixel(0, 0, 0x000001);
  EXPECT_NE(FrameHash(owned), FrameHash(changed));
  EXPECT_NE(FrameHash(Bitmap(5, 3)), FrameHash(Bitmap(3, 5)));  // same bytes, other shape
}

TEST(GoldenCsv, ReadsBackWhatItWrites) {
  const std::vector<GoldenFrame> frames = {{1, {640, 480}, 0, 0x0123456789abcdefULL},
                                           {1, {640, 480}, 60, 0xffffffffffffffffULL},
                                           {2, {1023, 601}, 0, 0}};
  EXPECT_EQ(ParseGoldenCsv(GoldenCsv(frames)), frames);
  const std::vector<GoldenCase> cases = CasesOf(frames);
  ASSERT_EQ(cases.size(), 2u);
  EXPECT_EQ(cases[0].ticks, (std::vector<int>{0, 60}));
  EXPECT_EQ(cases[1].screenSize, (Point{1023, 601}));
}

TEST(GoldenCsv, RefusesLinesItCannotRead) {
  for (const char* line : {"1,640,480,0", "1,640,480,0,0123", "1;640;480;0;0123456789abcdef",
                           "1,640,480,0,0123456789ABCDEF", "x,640,480,0,0123456789abcdef"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(ParseGoldenCsv(std::string("seed,width,height,tick,hash\n") + line + "\n"), std::runtime_error);
  }
}

}  // namespace
}  // namespace orvanel::test
