// A gallery of small, valid BMP files covering every variant the reader takes: each
// bit depth, core/info/v3/v4/v5 headers, bit-field masks of odd widths, top-down rows,
// short colour tables, and RLE8/RLE4 streams with every escape. Shared by the check
// against the Windows loader and by the fuzzer's seed corpus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/bitmaps/bmp_builder.h"

namespace orvanel::test {

struct BmpSample {
  std::string name;
  std::vector<std::uint8_t> file;
};

// Deterministic filler bytes, different for every seed.
inline std::vector<std::uint8_t> noise(std::size_t count, std::uint32_t seed) {
  std::vector<std::uint8_t> out(count);
  for (auto& b : out) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  return out;
}

inline std::vector<std::uint32_t> colours(std::size_t count, std::uint32_t seed) {
  const auto bytes = noise(count * 3, seed);
  std::vector<std::uint32_t> out(count);
  for (std::size_t i = 0; i < count; ++i) out[i] = bytes[3 * i] | bytes[3 * i + 1] << 8 | bytes[3 * i + 2] << 16;
  return out;
}

inline std::size_t rowBytes(int width, int bits) { return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4; }

// An uncompressed picture with random pixels and, up to 8 bits, a random full table.
inline BmpBuilder uncompressed(int width, int height, std::uint16_t bits, std::uint32_t seed) {
  BmpBuilder b;
  b.width = width;
  b.height = height;
  b.bitCount = bits;
  if (bits <= 8) b.palette = colours(std::size_t{1} << bits, seed + 1);
  b.pixels = noise(rowBytes(width, bits) * static_cast<std::size_t>(height < 0 ? -height : height), seed);
  return b;
}

inline BmpBuilder withMasks(BmpBuilder b, std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                            std::uint32_t headerSize = 40) {
  b.compression = 3;
  b.headerSize = headerSize;
  b.masks = {red, green, blue};
  return b;
}

inline BmpBuilder withHeader(BmpBuilder b, std::uint32_t headerSize) {
  b.headerSize = headerSize;
  return b;
}

// Only the first `used` entries of the table are stored; the pixels use all 2^bits indices.
inline BmpBuilder withShortTable(BmpBuilder b, std::uint32_t used) {
  b.coloursUsed = used;
  b.palette.resize(used);
  return b;
}

// The last row without its padding, as some writers leave it.
inline BmpBuilder withoutLastPadding(BmpBuilder b) {
  b.pixels.resize(b.pixels.size() - 2);
  return b;
}

// Unused bytes between the colour table and the pixels, skipped by the file header's offset.
inline BmpBuilder withGapBeforePixels(BmpBuilder b) {
  b.pixels.insert(b.pixels.begin(), 6, 0xEE);
  b.pixelOffset = static_cast<std::uint32_t>(14 + b.headerSize + 4 * b.palette.size() + 6);
  return b;
}

inline BmpBuilder rle(int width, int height, std::uint32_t compression, std::vector<std::uint8_t> stream) {
  BmpBuilder b;
  b.width = width;
  b.height = height;
  b.bitCount = compression == 1 ? 8 : 4;
  b.compression = compression;
  // Index 0 has a colour of its own so that unset pixels show whether they read as index 0 or black.
  b.palette = colours(std::size_t{1} << b.bitCount, 77);
  b.palette[0] = 0x00336699;
  b.imageSize = static_cast<std::uint32_t>(stream.size());
  b.pixels = std::move(stream);
  return b;
}

inline std::vector<BmpSample> bmpSamples() {
  std::vector<std::pair<std::string, BmpBuilder>> cases = {
      {"bpp1_odd_width", uncompressed(13, 5, 1, 1)},
      {"bpp1_top_down", uncompressed(9, -4, 1, 2)},
      {"bpp4", uncompressed(7, 3, 4, 3)},
      {"bpp4_short_table", withShortTable(uncompressed(7, 3, 4, 4), 5)},
      {"bpp8", uncompressed(5, 4, 8, 5)},
      {"bpp8_short_table", withShortTable(uncompressed(6, 6, 8, 6), 3)},
      {"bpp8_top_down", uncompressed(5, -3, 8, 7)},
      {"bpp16_555", uncompressed(3, 3, 16, 8)},
      {"bpp16_top_down", uncompressed(5, -2, 16, 9)},
      {"bpp16_565", withMasks(uncompressed(5, 3, 16, 10), 0xF800, 0x07E0, 0x001F)},
      {"bpp16_444", withMasks(uncompressed(4, 3, 16, 11), 0x0F00, 0x00F0, 0x000F)},
      {"bpp16_odd_masks", withMasks(uncompressed(6, 4, 16, 12), 0xC000, 0x3FF0, 0x0007)},
      {"bpp16_one_bit_masks", withMasks(uncompressed(6, 4, 16, 13), 0x0004, 0x0002, 0x0001)},
      {"bpp24_odd_width", uncompressed(5, 3, 24, 14)},
      {"bpp24_top_down", uncompressed(3, -4, 24, 15)},
      {"bpp24_last_row_unpadded", withoutLastPadding(uncompressed(2, 3, 24, 27))},
      {"bpp8_gap_before_pixels", withGapBeforePixels(uncompressed(3, 2, 8, 28))},
      {"bpp32", uncompressed(4, 3, 32, 16)},
      {"bpp32_101010", withMasks(uncompressed(3, 3, 32, 17), 0x3FF00000, 0x000FFC00, 0x000003FF)},
      {"bpp32_v3_masks", withMasks(uncompressed(3, 2, 32, 18), 0x0000FF00, 0x00FF0000, 0xFF000000, 56)},
      {"bpp32_v5_masks", withMasks(uncompressed(3, 2, 32, 19), 0x000000FF, 0x0000FF00, 0x00FF0000, 124)},
      {"bpp16_v4_565", withMasks(uncompressed(3, 3, 16, 20), 0xF800, 0x07E0, 0x001F, 108)},
      {"bpp24_v4", withHeader(uncompressed(3, 3, 24, 21), 108)},
      {"bpp8_v5", withHeader(uncompressed(3, 3, 8, 22), 124)},
      {"core_bpp1", withHeader(uncompressed(10, 3, 1, 23), 12)},
      {"core_bpp4", withHeader(uncompressed(5, 3, 4, 24), 12)},
      {"core_bpp8", withHeader(uncompressed(4, 3, 8, 25), 12)},
      {"core_bpp24", withHeader(uncompressed(3, 3, 24, 26), 12)},
      // 8 x 6: runs, an odd absolute run with its pad byte, a delta, a run clipped at the
      // right edge, end of line and end of bitmap; the two top rows are never set.
      {"rle8_all_escapes", rle(8, 6, 1, {3, 5, 0, 3, 7, 8, 9, 0, 0, 0,     //
                                         2, 10, 0, 2, 3, 1, 2, 11, 0, 0,   //
                                         0, 4, 1, 2, 3, 4, 10, 12, 0, 0,   //
                                         0, 1})},
      // 9 x 4: alternating runs, an absolute run of 5 indices (3 bytes + pad), a delta.
      {"rle4_all_escapes", rle(9, 4, 2, {5, 0x12, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0,  //
                                         0, 2, 1, 1, 3, 0x9A, 0, 0,                //
                                         4, 0xBC, 0, 1})},
  };
  std::vector<BmpSample> out;
  for (auto& [name, builder] : cases) out.push_back({name, builder.file()});
  return out;
}

}  // namespace orvanel::test
