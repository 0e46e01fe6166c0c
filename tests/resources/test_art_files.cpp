// The committed art as the program will use it: sounds that start and end in silence
// (no clicks) and are clearly audible, effect pictures on black, and dialog glyphs on
// their key colour so that they can be drawn transparent.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "bitmaps/bmp_codec.h"
#include "tests/resources/art_files.h"

namespace orvanel {
namespace {

using test::ReadBytes;
using test::ReadPicture;
using test::SourceDir;

std::filesystem::path Art(const std::string& name) { return SourceDir() / "resources" / "art" / name; }

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
  return v;
}

struct WaveCase {
  const char* file;
  int bits;
};

class WaveFile : public ::testing::TestWithParam<WaveCase> {};

// Our waves are canonical: a 12-byte RIFF header, a 16-byte fmt chunk, then data.
TEST_P(WaveFile, StartsAndEndsInSilenceAndIsAudible) {
  const auto b = ReadBytes(Art(GetParam().file));
  ASSERT_GT(b.size(), 44u);
  ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  const std::size_t length = le(b, 40, 4);
  ASSERT_LE(44 + length, b.size());
  const int bytes = GetParam().bits / 8;
  const std::size_t count = length / static_cast<std::size_t>(bytes);
  auto sample = [&](std::size_t i) {  // -1 .. 1
    const std::size_t at = 44 + i * static_cast<std::size_t>(bytes);
    return bytes == 1 ? (static_cast<int>(b[at]) - 128) / 128.0 : static_cast<std::int16_t>(le(b, at, 2)) / 32768.0;
  };
  double peak = 0;
  for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(sample(i)));
  EXPECT_GT(peak, 0.6);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_LT(std::abs(sample(i)), 0.02) << "click at the start, sample " << i;
    EXPECT_LT(std::abs(sample(count - 1 - i)), 0.02) << "click at the end, sample " << count - 1 - i;
  }
}

INSTANTIATE_TEST_SUITE_P(Sounds, WaveFile,
                         ::testing::Values(WaveCase{"phaser.wav", 8}, WaveCase{"explode.wav", 16}, WaveCase{"warp.wav", 8}));

// The scene adds the effects onto the backdrop and keys the warp flash on black: their
// edges must be black, or they would draw a frame.
TEST(EffectPictures, HaveBlackEdgesAndABrightMiddle) {
  auto nearBlack = [](Color c) { return redOf(c) < 16 && greenOf(c) < 16 && blueOf(c) < 16; };
  for (const char* name : {"explode.bmp", "shield.bmp", "warp.bmp"}) {
    SCOPED_TRACE(name);
    const Bitmap b = ReadPicture(Art(name));
    for (int x = 0; x < b.width(); ++x) {
      EXPECT_TRUE(nearBlack(b.pixel(x, 0)) && nearBlack(b.pixel(x, b.height() - 1))) << "column " << x;
    }
    for (int y = 0; y < b.height(); ++y) {
      EXPECT_TRUE(nearBlack(b.pixel(0, y)) || std::string(name) == "shield.bmp") << "row " << y;
      EXPECT_TRUE(nearBlack(b.pixel(b.width() - 1, y))) << "row " << y;
    }
  }
  const Bitmap shield = ReadPicture(Art("shield.bmp"));
  auto green = [&](int x) { return greenOf(shield.pixel(x, shield.height() / 2)); };
  EXPECT_GT(green(3), 200);  // brightest at its left edge ...
  EXPECT_LT(green(shield.width() - 3), 40);  // ... fading out to the right
  const Bitmap fireball = ReadPicture(Art("explode.bmp"));
  EXPECT_EQ(fireball.pixel(fireball.width() / 2, fireball.height() / 2) & 0xE0E0E0, 0xE0E0E0u);  // white-hot core
}

TEST(DialogGlyphs, SitOnTheKeyColourInEveryCorner) {
  for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "resources" / "art")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("btn_", 0) != 0 && name.rfind("img_", 0) != 0 && name != "about_emblem.bmp") continue;
    SCOPED_TRACE(name);
    const Bitmap b = ReadPicture(entry.path());
    for (auto [x, y] : {std::pair{0, 0}, {b.width() - 1, 0}, {0, b.height() - 1}, {b.width() - 1, b.height() - 1}}) {
      EXPECT_EQ(b.pixel(x, y), 0xFF00FFu);
    }
  }
}

}  // namespace
}  // namespace orvanel
