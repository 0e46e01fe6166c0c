// Wave files: the program's own, and broken or foreign ones.
#include <gtest/gtest.h>

#include <vector>

#include "platform/wave_file.h"
#include "tests/support/source_files.h"

namespace orvanel {
namespace {

// ParseWave is run on waves read from the art folder, whose channels, rate, sample width and data
// size are known, and on small waves that a helper assembles in memory. The helper can claim one
// data length and supply another, and the broken cases are its output with a single byte changed
// or the end cut off.
TEST(WaveFile, TheProgramsWavesParseWithTheirFormats) {
  const auto art = test::SourceDir() / "resources" / "art";
  struct Case {
    const char* file;
    int channels, rate, bits;
    std::size_t bytes;
  };
  for (const Case& c : {Case{"phaser.wav", 1, 22050, 8, 36213}, Case{"explode.wav", 2, 44100, 16, 132296},
                        Case{"warp.wav", 1, 22050, 8, 59996}}) {
    SCOPED_TRACE(c.file);
    const std::vector<std::uint8_t> bytes = test::ReadBytes(art / c.file);
    const auto sound = ParseWave(bytes);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->samplesPerSecond, c.rate);
    EXPECT_EQ(sound->bitsPerSample, c.bits);
    EXPECT_EQ(sound->samples.size(), c.bytes);
  }
}

std::vector<std::uint8_t> wave(std::uint16_t encoding, std::uint16_t channels, std::uint16_t bits,
                               std::uint32_t dataLength, std::size_t dataPresent) {
  std::vector<std::uint8_t> b;
  // Writes the low n bytes of v, lowest first, which is the byte order of RIFF numbers.
  auto put = [&](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
  };
  // The RIFF size stays 0, yet the first expectation below needs a parsed sound, so ParseWave must
  // not depend on that field.
  tag("RIFF"), put(0, 4), tag("WAVE");
  tag("LIST"), put(3, 4), put(0, 3), put(0, 1);  // an odd chunk with its pad byte
  tag("fmt "), put(16, 4), put(encoding, 2), put(channels, 2), put(8000, 4), put(8000 * channels * bits / 8, 4);
  put(channels * bits / 8, 2), put(bits, 2);
  tag("data"), put(dataLength, 4);
  b.insert(b.end(), dataPresent, 0x80);
  return b;
}

TEST(WaveFile, BrokenOrForeignWavesAreNoSound) {
  EXPECT_EQ(ParseWave(wave(1, 2, 16, 8, 8))->samples.size(), 8u);
  // A data chunk longer than the file is cut to whole frames of what is there.
  EXPECT_EQ(ParseWave(wave(1, 2, 16, 4000, 7))->samples.size(), 4u);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The patched offsets follow from the layout built above: "WAVE" starts at byte 8, "LIST" at 12
  // and, after its 3 bytes and the pad, "fmt " at 24. Cutting to 30 bytes ends inside the fmt
  // chunk's length field.
  const Case cases[] = {
      {"empty", {}},
      {"compressed", wave(2, 1, 8, 8, 8)},
      {"24 bits", wave(1, 1, 24, 9, 9)},
      {"six channels", wave(1, 6, 16, 12, 12)},
      {"no format", [] { auto b = wave(1, 1, 8, 4, 4); b[24] = 'x'; return b; }()},
      {"cut in the format", [] { auto b = wave(1, 1, 8, 4, 4); b.resize(30); return b; }()},
      {"not a wave", [] { auto b = wave(1, 1, 8, 4, 4); b[8] = 'A'; return b; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ParseWave(c.bytes));
  }
}

}  // namespace
}  // namespace orvanel
