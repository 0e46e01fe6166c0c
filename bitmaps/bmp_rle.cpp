// Decoding RLE8 and RLE4 streams, escapes and all. Rows count from the bottom, as
// RLE pictures are always stored bottom-up; runs past the right edge and moves past
// the top are clipped, and pixels the stream never sets keep colour index 0.
#include <algorithm>

#include "bitmaps/bmp_layout.h"

namespace orvanel::bmp {

namespace {

// Compressed pictures are refused when they claim more than this many pixels per byte
// of stream: an encoder covering a real picture needs far fewer bytes, while a hostile
// file of a few bytes could otherwise ask for gigabytes.
constexpr std::uint64_t kMaxPixelsPerRleByte = 1024;

void checkPlausibleSize(const DibLayout& layout, std::span<const std::uint8_t> data) {
  const std::uint64_t pixels = static_cast<std::uint64_t>(layout.width) * static_cast<std::uint64_t>(layout.height);
  if (pixels > (data.size() + 1) * kMaxPixelsPerRleByte) fail("the compressed data is too short for the picture's size");
}

// The i-th index of a run: RLE4 packs two, high nibble first.
unsigned indexOf(unsigned byte, unsigned i, bool four) {
  if (!four) return byte;
  return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// Follows the stream and hands every pixel it sets inside the picture to
// put(x, rowFromBottom, index), in the stream's order.
template <class Put>
void walkRle(const DibLayout& layout, std::span<const std::uint8_t> data, Put&& put) {
  const bool four = layout.encoding == Encoding::Rle4;
  std::int64_t x = 0;  // grows by at most 255 per two bytes of stream: no overflow
  std::int64_t y = 0;  // rows from the bottom
  auto putIndex = [&](unsigned index) {
    if (x < layout.width && y < layout.height) put(static_cast<int>(x), static_cast<int>(y), index);
    ++x;
  };
  std::size_t at = 0;
  auto need = [&](std::size_t bytes) {
    if (data.size() - at < bytes) fail("the compressed pixel data is cut short");
  };
  // A stream that simply stops after a whole command lacks only its end marker: accept it.
  while (at < data.size() && y < layout.height) {
    need(2);
    const unsigned count = data[at], value = data[at + 1];
    at += 2;
    if (count > 0) {  // a run of one index (RLE4: two alternating indices)
      for (unsigned i = 0; i < count; ++i) putIndex(indexOf(value, i, four));
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of the picture
      break;
    } else if (value == 2) {  // delta
      need(2);
      x += data[at];
      y += data[at + 1];
      at += 2;
    } else {  // absolute run of `value` indices, padded to a 16-bit boundary
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      need(bytes);
      for (unsigned i = 0; i < value; ++i) putIndex(indexOf(data[at + (four ? i / 2 : i)], i, four));
      at += std::min(bytes + bytes % 2, data.size() - at);
    }
  }
}

}  // namespace

std::span<const std::uint8_t> rleStream(const DibLayout& layout, std::span<const std::uint8_t> data) {
  // biSizeImage bounds the stream when given; a file that is shorter is checked as it is read.
  return layout.imageSize != 0 && layout.imageSize < data.size() ? data.first(layout.imageSize) : data;
}

void decodeRle(const DibLayout& layout, std::span<const std::uint8_t> data, Bitmap& out) {
  checkPlausibleSize(layout, data);
  out.reshape(layout.width, layout.height, Bitmap::RowOrder::TopDown);
  for (int y = 0; y < layout.height; ++y) {
    std::uint8_t* px = out.row(y);
    for (int x = 0; x < layout.width; ++x, px += 3) putPixel(px, layout.palette[0]);
  }
  walkRle(layout, data, [&](int x, int rowFromBottom, unsigned index) {
    putPixel(out.row(layout.height - 1 - rowFromBottom) + x * 3, layout.palette[index]);
  });
}

Bgr rleTopLeft(const DibLayout& layout, std::span<const std::uint8_t> data) {
  checkPlausibleSize(layout, data);
  unsigned topLeft = 0;
  walkRle(layout, data, [&](int x, int rowFromBottom, unsigned index) {
    if (x == 0 && rowFromBottom == layout.height - 1) topLeft = index;
  });
  return layout.palette[topLeft];
}

}  // namespace orvanel::bmp
