// The parsed header of a DIB (the part of a BMP file after the file header): size,
// row order, pixel encoding and colour table, checked against the bytes present.
//
// Internal to the BMP codec. parseDibHeader reads only what lies inside `dib` and
// raises BmpError ("Not a valid bitmap file: <reason>") for anything it cannot use;
// every size it returns has been checked for overflow.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "bitmaps/bmp_codec.h"

namespace orvanel::bmp {

[[noreturn]] void fail(const std::string& reason);

inline std::uint16_t readU16(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}
inline std::uint32_t readU32(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
         static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

enum class Encoding { Rgb, BitFields, Rle8, Rle4 };

// One colour channel of a 16- or 32-bit pixel: the bits of `mask`, widened or narrowed
// to 8 bits as Windows does it.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;  // position of the mask's lowest bit
  int bits = 0;   // width of the mask
  std::uint8_t extract(std::uint32_t pixel) const;
};

struct Bgr {
  std::uint8_t blue = 0, green = 0, red = 0;
};

inline void putPixel(std::uint8_t* px, Bgr c) {
  px[0] = c.blue;
  px[1] = c.green;
  px[2] = c.red;
}

struct DibLayout {
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bitCount = 0;
  Encoding encoding = Encoding::Rgb;
  std::array<Channel, 3> channels;  // red, green, blue; used for 16 and 32 bits
  // 256 entries whatever the file holds: indices beyond the file's table read black.
  std::array<Bgr, 256> palette{};
  std::size_t headerEnd = 0;     // first byte after the header and its masks
  std::uint64_t colourTableEnd = 0;  // where the pixels of a packed DIB begin (maybe past the end)
  std::uint32_t imageSize = 0;   // the header's biSizeImage, 0 when not given
};

DibLayout parseDibHeader(std::span<const std::uint8_t> dib);

inline constexpr std::size_t kFileHeader = 14;
// Every header a file may have, with its masks and a full colour table.
inline constexpr std::size_t kFileHeadBytes = kFileHeader + 124 + 12 + 256 * 4;

// A BMP file's layout and where in the file its pixels begin, checked as DecodeBmp
// checks them. `head` is the whole file or at least its first kFileHeadBytes.
struct FileLayout {
  DibLayout dib;
  std::uint64_t pixelsAt = 0;
};
FileLayout parseFile(std::span<const std::uint8_t> head, std::uint64_t fileSize);

// `out` becomes the picture of the pixels that follow the header, whatever their
// encoding; it keeps its memory where it can (Bitmap::reshape).
void decodePixels(const DibLayout& layout, std::span<const std::uint8_t> pixels, Bitmap& out);

// The picture of uncompressed rows (1, 4, 8, 16, 24, 32 bits). Allocates only once
// the rows are known to be there.
void decodeRows(const DibLayout& layout, std::span<const std::uint8_t> pixels, Bitmap& out);
// Fails as decodeRows does when `available` bytes of pixel data cannot hold the rows.
void checkRowsPresent(const DibLayout& layout, std::uint64_t available);
// Where the top row's first pixel lies in uncompressed pixel data of `available` bytes,
// which are checked as decodeRows checks them; it takes firstPixelBytes from there.
std::uint64_t topLeftOffset(const DibLayout& layout, std::uint64_t available);
inline std::size_t firstPixelBytes(const DibLayout& layout) { return (static_cast<std::size_t>(layout.bitCount) + 7) / 8; }
// The first pixel of a stored row of uncompressed pixels, as decodeRows gives it.
Bgr firstPixelOfRow(const DibLayout& layout, const std::uint8_t* row);

// The part of the data after the header that an RLE stream may use.
std::span<const std::uint8_t> rleStream(const DibLayout& layout, std::span<const std::uint8_t> data);
// The picture of an RLE8 or RLE4 stream. Allocates only once the stream's length makes
// the picture's size plausible.
void decodeRle(const DibLayout& layout, std::span<const std::uint8_t> data, Bitmap& out);
// The top-left pixel that decodeRle would give, and its failures, without the picture.
Bgr rleTopLeft(const DibLayout& layout, std::span<const std::uint8_t> data);

}  // namespace orvanel::bmp
