// Decoding uncompressed DIB rows (1, 4, 8, 16, 24 and 32 bits per pixel) to 24 bits.
#include <algorithm>

#include "bitmaps/bmp_layout.h"

namespace orvanel::bmp {

namespace {

void decodeIndexedRow(const DibLayout& layout, const std::uint8_t* src, std::uint8_t* dst) {
  const int bits = layout.bitCount;
  const int perByte = 8 / bits;
  const unsigned valueMask = (1u << bits) - 1;
  for (int x = 0; x < layout.width; ++x, dst += 3) {
    // With 4 bits and x = 3, the byte is src[1] and the shift is 8 - 4 * 2 = 0, its low nibble.
    const int shift = 8 - bits * (x % perByte + 1);  // leftmost pixel in the high bits
    putPixel(dst, layout.palette[(src[x / perByte] >> shift) & valueMask]);
  }
}

void decodeMaskedRow(const DibLayout& layout, const std::uint8_t* src, std::uint8_t* dst) {
  const auto& [red, green, blue] = layout.channels;
  const std::size_t bytes = static_cast<std::size_t>(layout.bitCount) / 8;
  for (int x = 0; x < layout.width; ++x, src += bytes, dst += 3) {
    std::uint32_t pixel = src[0] | src[1] << 8;
    // Bytes 2 and 3 are read only for 32-bit pixels; in a 16-bit row they belong to the next pixel
    // or lie past the row.
    if (bytes == 4) pixel |= static_cast<std::uint32_t>(src[2]) << 16 | static_cast<std::uint32_t>(src[3]) << 24;
    putPixel(dst, {blue.extract(pixel), green.extract(pixel), red.extract(pixel)});
  }
}

void decodeRow(const DibLayout& layout, const std::uint8_t* src, std::uint8_t* dst) {
  switch (layout.bitCount) {
    case 24:
      std::copy_n(src, static_cast<std::size_t>(layout.width) * 3, dst);
      break;
    case 16:
    case 32:
      decodeMaskedRow(layout, src, dst);
      break;
    // Only 1, 4 and 8 may arrive here, since decodeIndexedRow divides 8 by the bit count.
    default:
      decodeIndexedRow(layout, src, dst);
  }
}

// The bytes of one stored row, padding included.
std::uint64_t rowBytesOf(const DibLayout& layout) {
  // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words
  // or 16 bytes, one of them padding.
  return (static_cast<std::uint64_t>(layout.width) * static_cast<std::uint64_t>(layout.bitCount) + 31) / 32 * 4;
}

}  // namespace

// Needs a height of at least 1, because height - 1 is converted to unsigned. A 5 x 2 picture of 24
// bits needs 16 + 15 = 31 bytes.
void checkRowsPresent(const DibLayout& layout, std::uint64_t available) {
  const std::uint64_t usedBits = static_cast<std::uint64_t>(layout.width) * static_cast<std::uint64_t>(layout.bitCount);
  // The last row may lack its padding: many writers leave it out, and Windows reads such files.
  const std::uint64_t needed = rowBytesOf(layout) * static_cast<std::uint64_t>(layout.height - 1) + (usedBits + 7) / 8;
  if (needed > available) fail("the pixel data is cut short");
}

std::uint64_t topLeftOffset(const DibLayout& layout, std::uint64_t available) {
  checkRowsPresent(layout, available);
  // Bottom-up pictures store their top row last, after height - 1 full rows.
  return layout.topDown ? 0 : rowBytesOf(layout) * static_cast<std::uint64_t>(layout.height - 1);
}

Bgr firstPixelOfRow(const DibLayout& layout, const std::uint8_t* row) {
  // Narrowing a copy to one pixel lets decodeRow run on a buffer that holds just that pixel's
  // bytes.
  DibLayout onePixel = layout;
  onePixel.width = 1;
  std::uint8_t px[Bitmap::kBytesPerPixel];
  decodeRow(onePixel, row, px);
  return {px[0], px[1], px[2]};
}

void decodeRows(const DibLayout& layout, std::span<const std::uint8_t> pixels, Bitmap& out) {
  // Checked before the reshape, so short data is refused while the picture is still untouched.
  checkRowsPresent(layout, pixels.size());
  const std::uint64_t rowBytes = rowBytesOf(layout);
  out.reshape(layout.width, layout.height, Bitmap::RowOrder::TopDown);
  for (int r = 0; r < layout.height; ++r) {
    const int y = layout.topDown ? r : layout.height - 1 - r;
    decodeRow(layout, pixels.data() + static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(r), out.row(y));
  }
}

}  // namespace orvanel::bmp
