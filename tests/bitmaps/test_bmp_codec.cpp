// The BMP codec: the 24-bit writer, the reader over every variant, and broken files.
#include "bitmaps/bmp_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "tests/bitmaps/bmp_builder.h"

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

class BmpFileTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("orvanel_bmp_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(BmpFileTest, WritesReplacesAndReadsBack) {
  const std::string path = (dir / "ship.bmp").string();
  WriteBmpFile(path, patterned(4, 4));
  const Bitmap second = patterned(6, 3);
  WriteBmpFile(path, second);
  expectSamePixels(second, ReadBmpFile(path));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file stays behind";
}

TEST_F(BmpFileTest, FailedWriteKeepsTheOldFileAndNamesThePath) {
  const std::string path = (dir / "ship.bmp").string();
  WriteBmpFile(path, patterned(2, 2));
  const std::string missing = (dir / "no such folder" / "ship.bmp").string();
  try {
    WriteBmpFile(missing, patterned(2, 2));
    FAIL() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + missing);
  }
  // A target that is a folder cannot be replaced: the folder and its content stay.
  const std::string folder = (dir / "folder.bmp").string();
  std::filesystem::create_directories(dir / "folder.bmp" / "inside");
  EXPECT_THROW(WriteBmpFile(folder, patterned(2, 2)), FileWriteError);
  EXPECT_TRUE(std::filesystem::exists(dir / "folder.bmp" / "inside"));
  expectSamePixels(patterned(2, 2), ReadBmpFile(path));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}

TEST_F(BmpFileTest, ReadErrorsNameTheFile) {
  const std::string path = (dir / "broken.bmp").string();
  std::ofstream(path, std::ios::binary) << "BM not really";
  try {
    ReadBmpFile(path);
    FAIL() << "no error";
  } catch (const BmpError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(path + ": Not a valid bitmap file: ", 0), 0u) << e.what();
  }
  EXPECT_THROW(ReadBmpFile((dir / "missing.bmp").string()), BmpError);
}

}  // namespace
}  // namespace orvanel
