// The BMP codec: the 24-bit writer, the reader over every variant, and broken files.
#include "bitmaps/bmp_codec.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/errors.h"
#include "platform/headless/memory_file_system.h"
#include "tests/bitmaps/bmp_builder.h"
#include "tests/bitmaps/bmp_samples.h"

namespace orvanel {
namespace {

using test::BmpBuilder;

Bitmap patterned(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setPixel(x, y, static_cast<Color>(x * 40 + y * 0x1100 + (x ^ y) * 0x70000));
  return b;
}

void expectSamePixels(const Bitmap& expected, const Bitmap& actual) {
  ASSERT_EQ(expected.width(), actual.width());
  ASSERT_EQ(expected.height(), actual.height());
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      ASSERT_EQ(expected.pixel(x, y), actual.pixel(x, y)) << "at " << x << "," << y;
}

TEST(BmpWriter, WritesA24BitBottomUpFileWithPaddedRows) {
  Bitmap b(3, 2);  // 9 bytes of pixels per row, padded to 12
  b.setPixel(0, 0, 0x0000FF);  // top left red
  b.setPixel(2, 1, 0xFF0000);  // bottom right blue
  const auto bytes = EncodeBmp(b);
  ASSERT_EQ(bytes.size(), 14u + 40u + 24u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(bytes[2], 78);   // file size
  EXPECT_EQ(bytes[10], 54);  // pixel offset
  EXPECT_EQ(bytes[14], 40);  // info header
  EXPECT_EQ(bytes[22], 2);   // positive height: bottom-up
  EXPECT_EQ(bytes[28], 24);  // bits per pixel
  EXPECT_EQ(bytes[34], 24);  // image size
  // First stored row is the bottom one: its last pixel is blue (bytes B, G, R).
  EXPECT_EQ(bytes[54 + 6], 0xFF);
  EXPECT_EQ(bytes[54 + 8], 0x00);
  // Second stored row is the top one: its first pixel is red.
  EXPECT_EQ(bytes[66 + 0], 0x00);
  EXPECT_EQ(bytes[66 + 2], 0xFF);
}

TEST(BmpWriter, RoundTripsOddSizes) {
  for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {5, 7}, {17, 4}}) {
    const Bitmap b = patterned(w, h);
    expectSamePixels(b, DecodeBmp(EncodeBmp(b)));
  }
}

TEST(BmpWriter, RefusesAPictureItCannotStore) {
  Bitmap other(2, 2);
  other.pixelFormat = PixelFormat::Other;
  EXPECT_THROW(EncodeBmp(other), AssertionFailure);
  EXPECT_THROW(EncodeBmp(Bitmap()), AssertionFailure);
}

// ---- Reader: each variant against pixels worked out by hand ----

using Rows = std::vector<std::vector<Color>>;  // top row first

void expectPixels(const Rows& expected, const Bitmap& actual) {
  ASSERT_EQ(actual.height(), static_cast<int>(expected.size()));
  ASSERT_EQ(actual.width(), static_cast<int>(expected[0].size()));
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      EXPECT_EQ(actual.pixel(x, y), expected[y][x]) << "at " << x << "," << y;
}

BmpBuilder picture(int width, int height, std::uint16_t bits, std::vector<std::uint8_t> pixels,
                   std::vector<std::uint32_t> palette = {}) {
  BmpBuilder b;
  b.width = width;
  b.height = height;
  b.bitCount = bits;
  b.pixels = std::move(pixels);
  b.palette = std::move(palette);
  b.coloursUsed = static_cast<std::uint32_t>(b.palette.size());
  return b;
}

BmpBuilder masked(BmpBuilder b, std::vector<std::uint32_t> masks, std::uint32_t headerSize = 40) {
  b.compression = 3;
  b.masks = std::move(masks);
  b.headerSize = headerSize;
  return b;
}

BmpBuilder header(BmpBuilder b, std::uint32_t size) {
  b.headerSize = size;
  return b;
}

// Palette entries are 0x00RRGGBB as stored; pixels read back as Color 0x00BBGGRR.
constexpr std::uint32_t kNavy = 0x000080, kOlive = 0x808000, kTeal = 0x008080, kRose = 0xFF0080;
constexpr Color kNavyC = 0x800000, kOliveC = 0x008080, kTealC = 0x808000, kRoseC = 0x8000FF;
constexpr Color kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0;

struct ReadCase {
  const char* name;
  BmpBuilder file;
  Rows expected;
};

class BmpReaderVariants : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BmpReaderVariants, DecodesToTheExpectedPixels) { expectPixels(GetParam().expected, DecodeBmp(GetParam().file.file())); }

std::vector<ReadCase> readCases() {
  return {
    // Rows are stored bottom first; 1 bit: leftmost pixel in the high bit.
    ReadCase{"bits1", picture(3, 2, 1, {0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0}, {kNavy, kOlive}),
             {{kNavyC, kOliveC, kNavyC}, {kOliveC, kNavyC, kOliveC}}},
    ReadCase{"bits1TopDown", picture(3, -2, 1, {0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0}, {kNavy, kOlive}),
             {{kOliveC, kNavyC, kOliveC}, {kNavyC, kOliveC, kNavyC}}},
    ReadCase{"bits4", picture(3, 1, 4, {0x21, 0x30, 0, 0}, {kNavy, kOlive, kTeal, kRose}),
             {{kTealC, kOliveC, kRoseC}}},
    ReadCase{"bits8", picture(2, 1, 8, {3, 1, 0, 0}, {kNavy, kOlive, kTeal, kRose}), {{kRoseC, kOliveC}}},
    // Indices beyond a short colour table read black, as in Windows.
    ReadCase{"bits8BeyondTable", picture(3, 1, 8, {1, 2, 255, 0}, {kNavy, kOlive}), {{kOliveC, kBlack, kBlack}}},
    ReadCase{"bits16Default555", picture(3, 1, 16, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0}),
             {{kRed, kGreen, kBlue}}},
    ReadCase{"bits16Masks565", masked(picture(2, 1, 16, {0x00, 0xF8, 0xE0, 0x07}), {0xF800, 0x07E0, 0x001F}),
             {{kRed, kGreen}}},
    // Narrow fields are widened as Windows does: 1 bit gives 0xC0, 3 bits 0xFC, 5 bits 0xFF.
    ReadCase{"bits16NarrowMasks", masked(picture(1, 1, 16, {0xFF, 0xFF, 0, 0}), {0x0001, 0x000E, 0x01F0}),
             {{0xFFFCC0}}},
    ReadCase{"bits16MasksInV4Header", masked(picture(1, 1, 16, {0x1F, 0x00, 0, 0}), {0x001F, 0x07E0, 0xF800}, 108),
             {{kRed}}},
    ReadCase{"bits24BottomUp", picture(2, 2, 24, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}),
             {{kBlue, kWhite}, {kRed, kGreen}}},
    ReadCase{"bits24TopDown", picture(2, -2, 24, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}),
             {{kRed, kGreen}, {kBlue, kWhite}}},
    // The last row may lack its padding.
    ReadCase{"bits24LastRowUnpadded", picture(1, 2, 24, {1, 2, 3, 0, 4, 5, 6}), {{0x040506}, {0x010203}}},
    ReadCase{"bits32IgnoresTheFourthByte", picture(1, 1, 32, {0x10, 0x20, 0x30, 0xFF}), {{0x102030}}},
    // Wide fields keep their top 8 bits.
    ReadCase{"bits32TenBitMasks", masked(picture(1, 1, 32, {0xFF, 0x03, 0x00, 0x20}), {0x3FF00000, 0x000FFC00, 0x000003FF}),
             {{0xFF0080}}},
    ReadCase{"bits32MasksInV5Header", masked(picture(1, 1, 32, {1, 2, 3, 4}), {0xFF, 0xFF00, 0xFF0000}, 124),
             {{0x030201}}},
    ReadCase{"coreHeaderTriples", header(picture(2, 1, 1, {0x40, 0, 0, 0}, {kNavy, kOlive}), 12), {{kNavyC, kOliveC}}},
    ReadCase{"coreHeader24", header(picture(1, 1, 24, {9, 8, 7, 0}), 12), {{0x090807}}},
    ReadCase{"v3Header", header(picture(1, 1, 24, {9, 8, 7, 0}), 56), {{0x090807}}}
  };
}

INSTANTIATE_TEST_SUITE_P(Bmp, BmpReaderVariants, ::testing::ValuesIn(readCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpReader, FollowsThePixelOffsetOfTheFileHeader) {
  BmpBuilder b = picture(1, 1, 24, {0xEE, 0xEE, 0xEE, 0, 1, 2, 3, 0});  // 4 bytes of gap first
  b.pixelOffset = 14 + 40 + 4;
  expectPixels({{0x010203}}, DecodeBmp(b.file()));
}

// The size comes from the headers alone: a file may claim more pixels than it holds,
// and a caller can refuse it before anything is decoded.
TEST(BmpReader, BmpSizeReadsTheHeadersOnly) {
  BmpBuilder claims = picture(1, 1, 24, {1, 2, 3, 0});
  claims.width = 9000;
  claims.height = -700;  // top-down
  EXPECT_EQ(BmpSize(claims.file()), (Point{9000, 700}));
  EXPECT_THROW(DecodeBmp(claims.file()), BmpError);
  const std::vector<std::uint8_t> notABitmap{'B', 'X', 0, 0};
  EXPECT_THROW(BmpSize(notABitmap), BmpError);
}

TEST(BmpReader, DecodesPackedDibsWithTheirColourTableOrMasks) {
  expectPixels({{kRoseC, kNavyC}}, DecodeDib(picture(2, 1, 4, {0x30, 0, 0, 0}, {kNavy, kOlive, kTeal, kRose}).dib()));
  expectPixels({{kRed, kGreen}}, DecodeDib(masked(picture(2, 1, 16, {0x00, 0xF8, 0xE0, 0x07}), {0xF800, 0x07E0, 0x001F}).dib()));
  // Above 8 bits a colour table is only a hint, but it still comes before the pixels.
  BmpBuilder hinted = picture(1, 1, 24, {1, 2, 3, 0}, {kNavy, kOlive});
  hinted.coloursUsed = 2;
  expectPixels({{0x010203}}, DecodeDib(hinted.dib()));
}

// ---- RLE ----

BmpBuilder rleFile(int width, int height, std::uint32_t compression, std::vector<std::uint8_t> stream) {
  BmpBuilder b = test::rle(width, height, compression, std::move(stream));
  b.palette.assign(b.palette.size(), 0);
  for (std::uint32_t i = 0; i < b.palette.size(); ++i) b.palette[i] = i;  // index i reads as blue i
  return b;
}

// The expected picture given as colour indices, top row first.
Rows indices(const std::vector<std::vector<int>>& rows) {
  Rows out;
  for (const auto& r : rows) {
    out.emplace_back();
    for (int i : r) out.back().push_back(static_cast<Color>(i) << 16);
  }
  return out;
}

TEST(BmpReaderRle, Rle8HandlesEveryEscapeAndLeavesSkippedPixelsAtIndexZero) {
  // Row 0 (bottom): run, odd absolute run + pad, end of line. Row 1: run, delta to
  // row 2 column 5, run. Row 3: absolute run, run clipped at the edge. End of bitmap.
  const auto file = rleFile(8, 5, 1, {3, 5, 0, 3, 7, 8, 9, 0, 0, 0, 2, 10, 0, 2, 3, 1, 2, 11, 0, 0,
                                      0, 4, 1, 2, 3, 4, 10, 12, 0, 0, 0, 1});
  expectPixels(indices({{0, 0, 0, 0, 0, 0, 0, 0},
                        {1, 2, 3, 4, 12, 12, 12, 12},
                        {0, 0, 0, 0, 0, 11, 11, 0},
                        {10, 10, 0, 0, 0, 0, 0, 0},
                        {5, 5, 5, 7, 8, 9, 0, 0}}),
               DecodeBmp(file.file()));
}

TEST(BmpReaderRle, Rle4AlternatesNibblesInRunsAndAbsoluteRuns) {
  const auto file = rleFile(9, 3, 2, {5, 0x12, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0, 0, 2, 1, 1, 3, 0x9A, 0, 1});
  expectPixels(indices({{0, 9, 10, 9, 0, 0, 0, 0, 0},
                        {0, 0, 0, 0, 0, 0, 0, 0, 0},
                        {1, 2, 1, 2, 1, 3, 4, 5, 6}}),
               DecodeBmp(file.file()));
}

TEST(BmpReaderRle, AcceptsAStreamThatLacksOnlyItsEndMarker) {
  // Wine's GDI shows such a picture as all index 0; the pixels are all there, so we show them.
  expectPixels(indices({{0, 0}, {4, 4}}), DecodeBmp(rleFile(2, 2, 1, {2, 4}).file()));
}

TEST(BmpReaderRle, StopsAtADeltaPastTheTop) {
  expectPixels(indices({{0, 0}, {3, 0}}), DecodeBmp(rleFile(2, 2, 1, {1, 3, 0, 2, 0, 200, 2, 9}).file()));
}

// ---- Reader: damaged and hostile files ----

struct BrokenCase {
  const char* name;
  std::function<std::vector<std::uint8_t>()> file;
  const char* reason;
};

std::vector<std::uint8_t> edited(BmpBuilder b, const std::function<void(BmpBuilder&)>& edit) {
  edit(b);
  return b.file();
}

std::vector<std::uint8_t> cutShort(std::vector<std::uint8_t> bytes, std::size_t by) {
  bytes.resize(bytes.size() - by);
  return bytes;
}

const BmpBuilder kSmall = picture(3, 2, 24, std::vector<std::uint8_t>(24, 0x55));
const BmpBuilder kIndexed = picture(3, 2, 8, std::vector<std::uint8_t>(8, 1), {kNavy, kOlive});

class BmpReaderRefuses : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BmpReaderRefuses, WithAClearReason) {
  try {
    DecodeBmp(GetParam().file());
    FAIL() << "decoded";
  } catch (const BmpError& e) {
    EXPECT_EQ(std::string(e.what()), std::string("Not a valid bitmap file: ") + GetParam().reason + ".");
  }
}

std::vector<BrokenCase> brokenCases() {
  return {
    BrokenCase{"empty", [] { return std::vector<std::uint8_t>{}; }, "it does not start with a bitmap file header"},
    BrokenCase{"wrongSignature", [] { auto f = kSmall.file(); f[1] = 'A'; return f; },
               "it does not start with a bitmap file header"},
    BrokenCase{"headerCutShort", [] { return cutShort(kSmall.file(), 24 + 30); }, "the header is cut short"},
    BrokenCase{"unknownHeaderSize", [] { return edited(kSmall, [](auto& b) { b.headerSize = 41; }); },
               "unknown header size 41"},
    BrokenCase{"zeroWidth", [] { return edited(kSmall, [](auto& b) { b.width = 0; }); }, "the picture has no pixels"},
    BrokenCase{"negativeWidth", [] { return edited(kSmall, [](auto& b) { b.width = -3; }); },
               "the picture has no pixels"},
    BrokenCase{"zeroHeight", [] { return edited(kSmall, [](auto& b) { b.height = 0; }); },
               "the picture has no pixels"},
    BrokenCase{"mostNegativeHeight", [] { return edited(kSmall, [](auto& b) { b.height = INT32_MIN; }); },
               "the picture is too large"},
    BrokenCase{"tooLarge", [] { return edited(kSmall, [](auto& b) { b.width = b.height = 65536; }); },
               "the picture is too large"},
    BrokenCase{"hugeButCutShort", [] { return edited(kSmall, [](auto& b) { b.width = b.height = 10000; }); },
               "the pixel data is cut short"},
    BrokenCase{"twoBits", [] { return edited(kIndexed, [](auto& b) { b.bitCount = 2; }); },
               "2 bits per pixel do not go with this compression"},
    BrokenCase{"coreSixteenBits", [] { return edited(header(kSmall, 12), [](auto& b) { b.bitCount = 16; }); },
               "16 bits per pixel are not supported"},
    BrokenCase{"jpeg", [] { return edited(kSmall, [](auto& b) { b.compression = 4; }); },
               "it holds a JPEG or PNG image, which is not supported"},
    BrokenCase{"unknownCompression", [] { return edited(kSmall, [](auto& b) { b.compression = 9; }); },
               "unknown compression 9"},
    BrokenCase{"os2Huffman", [] { return edited(header(kSmall, 64), [](auto& b) { b.compression = 3; }); },
               "it uses an OS/2 compression that is not supported"},
    BrokenCase{"rle8WithFourBits", [] { return edited(kIndexed, [](auto& b) { b.compression = 1; b.bitCount = 4; }); },
               "4 bits per pixel do not go with this compression"},
    BrokenCase{"masksWith24Bits", [] { return masked(kSmall, {0xFF0000, 0xFF00, 0xFF}).file(); },
               "24 bits per pixel do not go with this compression"},
    BrokenCase{"rleTopDown", [] { return rleFile(2, -2, 1, {0, 1}).file(); },
               "compressed pictures cannot be stored top-down"},
    BrokenCase{"masksCutShort", [] { return masked(picture(1, 1, 16, {}), {0xF800}).file(); },
               "the colour masks are cut short"},
    BrokenCase{"maskWithAGap", [] { return masked(picture(1, 1, 16, {0, 0, 0, 0}), {0xF0F0, 0x0F00, 0x000F}).file(); },
               "a colour mask is not one run of bits"},
    BrokenCase{"maskBeyondThePixel", [] { return masked(picture(1, 1, 16, {0, 0, 0, 0}), {0x1F0000, 0x07E0, 0x1F}).file(); },
               "a colour mask lies outside the pixel"},
    BrokenCase{"colourTableCutShort", [] { return cutShort(edited(kIndexed, [](auto& b) { b.pixels.clear(); }), 1); },
               "the colour table is cut short"},
    BrokenCase{"pixelOffsetPastTheEnd", [] { return edited(kSmall, [](auto& b) { b.pixelOffset = 1000; }); },
               "the pixel data offset is out of range"},
    BrokenCase{"pixelOffsetInTheHeader", [] { return edited(kSmall, [](auto& b) { b.pixelOffset = 20; }); },
               "the pixel data offset is out of range"},
    BrokenCase{"pixelsCutShort", [] { return cutShort(kSmall.file(), 4); }, "the pixel data is cut short"},
    BrokenCase{"rleAbsoluteRunCutShort", [] { return rleFile(8, 1, 1, {0, 5, 1, 2}).file(); },
               "the compressed pixel data is cut short"},
    BrokenCase{"rleDeltaCutShort", [] { return rleFile(8, 1, 1, {0, 2, 1}).file(); },
               "the compressed pixel data is cut short"},
    BrokenCase{"rleHalfACommand", [] { return rleFile(8, 1, 1, {2, 1, 0}).file(); },
               "the compressed pixel data is cut short"},
    BrokenCase{"rleTooShortForItsSize", [] { return rleFile(5000, 5000, 1, {0, 1}).file(); },
               "the compressed data is too short for the picture's size"}
  };
}

INSTANTIATE_TEST_SUITE_P(Bmp, BmpReaderRefuses, ::testing::ValuesIn(brokenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every prefix of every sample file, and every single-byte corruption of a header
// field, either decodes or gives a BmpError: the sanitizers catch any over-read.
TEST(BmpReader, SurvivesEveryTruncationAndHeaderCorruption) {
  for (const auto& sample : test::bmpSamples()) {
    for (std::size_t length = 0; length < sample.file.size(); ++length) {
      try {
        DecodeBmp(std::span(sample.file).first(length));
      } catch (const BmpError&) {
      }
    }
    for (std::size_t at = 0; at < std::min<std::size_t>(sample.file.size(), 70); ++at) {
      for (std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
        auto bytes = sample.file;
        bytes[at] = value;
        try {
          DecodeBmp(bytes);
        } catch (const BmpError&) {
        }
      }
    }
  }
}

// ---- Files ----

TEST(BmpFile, ReadsThroughTheFileSystemAndNamesTheFileInErrors) {
  MemoryFileSystem files;
  const std::string path = "C:\\Fleet\\Ships\\ship.bmp";
  files.addFile(path, EncodeBmp(patterned(6, 3)));
  expectSamePixels(patterned(6, 3), ReadBmpFile(files, path));

  files.addFile("C:\\Fleet\\Ships\\broken.bmp", std::string("BM not really"));
  files.addUnreadableFile("C:\\Fleet\\Ships\\locked.bmp");
  const struct {
    const char* path;
    const char* message;
  } cases[] = {
      {"C:\\Fleet\\Ships\\broken.bmp", "C:\\Fleet\\Ships\\broken.bmp: Not a valid bitmap file: "},
      {"C:\\Fleet\\Ships\\locked.bmp", "Unable to read C:\\Fleet\\Ships\\locked.bmp"},
      {"C:\\Fleet\\Ships\\missing.bmp", "Unable to read C:\\Fleet\\Ships\\missing.bmp"},
  };
  for (const auto& c : cases) {
    try {
      ReadBmpFile(files, c.path);
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const BmpError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}


// A user's picture is refused from its headers when it claims more than a ship or a
// planet can use, however few bytes the file has; anything unusable is no picture.
TEST(BmpFile, AUsersPictureIsNothingWhenItCannotBeUsed) {
  MemoryFileSystem files;
  files.addFile("C:\\Ships\\ship.bmp", EncodeBmp(patterned(6, 3)));
  ASSERT_TRUE(ReadUserPicture(files, "C:\\Ships\\ship.bmp"));
  expectSamePixels(patterned(6, 3), *ReadUserPicture(files, "C:\\Ships\\ship.bmp"));

  BmpBuilder huge = picture(1, 1, 8, {});
  huge.compression = 1;  // RLE8: a few bytes may describe any size
  huge.width = kMaxUserPictureSide + 1;
  huge.pixels = {0, 1};  // end of the picture
  files.addFile("C:\\Ships\\huge.bmp", huge.file());
  files.addFile("C:\\Ships\\broken.bmp", std::string("BM not really"));
  files.addUnreadableFile("C:\\Ships\\locked.bmp");
  for (const char* path : {"C:\\Ships\\huge.bmp", "C:\\Ships\\broken.bmp", "C:\\Ships\\locked.bmp",
                           "C:\\Ships\\missing.bmp"}) {
    EXPECT_FALSE(ReadUserPicture(files, path)) << path;
  }
}

// ---- The top-left pixel alone ----

// Every file the reader meets: each variant, each broken file, every prefix of every
// sample (so every row cut short) and header fields set to extremes.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> topLeftCases() {
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases;
  for (const ReadCase& c : readCases()) cases.emplace_back(c.name, c.file.file());
  for (const BrokenCase& c : brokenCases()) cases.emplace_back(c.name, c.file());
  for (const auto& sample : test::bmpSamples()) {
    for (std::size_t length = 0; length <= sample.file.size(); ++length)
      cases.emplace_back(sample.name + " cut to " + std::to_string(length), std::vector(sample.file.begin(), sample.file.begin() + length));
    for (std::size_t at = 0; at < std::min<std::size_t>(sample.file.size(), 70); ++at) {
      for (std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
        auto bytes = sample.file;
        bytes[at] = value;
        cases.emplace_back(sample.name + " byte " + std::to_string(at) + " = " + std::to_string(value), bytes);
      }
    }
  }
  return cases;
}

TEST(BmpTopLeft, GivesExactlyWhatTheFullDecodeGives) {
  MemoryFileSystem files;
  for (const auto& [name, bytes] : topLeftCases()) {
    files.addFile("C:\\Ships\\t.bmp", bytes);
    const std::optional<Bitmap> full = ReadUserPicture(files, "C:\\Ships\\t.bmp");
    const std::optional<Color> expected = full ? std::optional(full->pixel(0, 0)) : std::nullopt;
    ASSERT_EQ(UserPictureTopLeft(files, "C:\\Ships\\t.bmp"), expected) << name;
  }
}

TEST(BmpTopLeft, IsNothingWhereAUsersPictureIsNothing) {
  MemoryFileSystem files;
  BmpBuilder wide = picture(kMaxUserPictureSide + 1, 1, 8, std::vector<std::uint8_t>(kMaxUserPictureSide + 4, 1), {kNavy, kOlive});
  files.addFile("C:\\Ships\\wide.bmp", wide.file());
  std::vector<std::uint8_t> padded = picture(1, 1, 24, {1, 2, 3, 0}).file();
  padded.resize(kMaxUserPictureFileBytes + 1);  // valid, but more than a user's picture may be
  files.addFile("C:\\Ships\\padded.bmp", std::move(padded));
  files.addUnreadableFile("C:\\Ships\\locked.bmp");
  for (const char* path : {"C:\\Ships\\wide.bmp", "C:\\Ships\\padded.bmp", "C:\\Ships\\locked.bmp",
                           "C:\\Ships\\missing.bmp", "C:\\Ships"}) {
    EXPECT_FALSE(ReadUserPicture(files, path)) << path;
    EXPECT_FALSE(UserPictureTopLeft(files, path)) << path;
  }
}

// A large uncompressed picture costs its headers and one pixel, whether its top row is
// stored first or last.
TEST(BmpTopLeft, ReadsTheHeadersAndOnePixelOfAnUncompressedPicture) {
  for (const int height : {1000, -1000}) {
    MemoryFileSystem files;
    Bitmap large = patterned(1000, 1000);
    large.setPixel(0, 0, 0x123456);
    std::vector<std::uint8_t> bytes = EncodeBmp(large);
    if (height < 0) {  // the same picture stored top-down
      BmpBuilder topDown = picture(1000, -1000, 24, {});
      for (int y = 0; y < 1000; ++y) {
        const std::uint8_t* row = large.row(y);
        topDown.pixels.insert(topDown.pixels.end(), row, row + Bitmap::paddedRowBytes(1000));
      }
      bytes = topDown.file();
    }
    files.addFile("C:\\Ships\\large.bmp", bytes);
    EXPECT_EQ(UserPictureTopLeft(files, "C:\\Ships\\large.bmp"), 0x123456u) << height;
    EXPECT_LT(files.bytesRead(), 2048u) << height;
  }
}

}  // namespace
}  // namespace orvanel
