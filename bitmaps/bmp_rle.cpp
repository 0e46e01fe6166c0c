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

class RleWriter {
 public:
  RleWriter(const DibLayout& layout, Bitmap& out) : layout_(layout), out_(out) {}

  void put(unsigned index) {
    if (x_ < layout_.width && y_ < layout_.height)
      putPixel(out_.row(layout_.height - 1 - static_cast<int>(y_)) + x_ * 3, layout_.palette[index]);
    ++x_;
  }
  void endOfLine() {
    x_ = 0;
    ++y_;
  }
  void move(unsigned dx, unsigned dy) {
    x_ += dx;
    y_ += dy;
  }
  bool pastTop() const { return y_ >= layout_.height; }

 private:
  const DibLayout& layout_;
  Bitmap& out_;
  std::int64_t x_ = 0;  // grows by at most 255 per two bytes of stream: no overflow
  std::int64_t y_ = 0;  // rows from the bottom
};

// The i-th index of a run: RLE4 packs two, high nibble first.
unsigned indexOf(unsigned byte, unsigned i, bool four) {
  if (!four) return byte;
  return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

}  // namespace

Bitmap decodeRle(const DibLayout& layout, std::span<const std::uint8_t> data) {
  const std::uint64_t pixels = static_cast<std::uint64_t>(layout.width) * static_cast<std::uint64_t>(layout.height);
  if (pixels > (data.size() + 1) * kMaxPixelsPerRleByte) fail("the compressed data is too short for the picture's size");

  const bool four = layout.encoding == Encoding::Rle4;
  Bitmap out(layout.width, layout.height);
  for (int y = 0; y < layout.height; ++y) {
    std::uint8_t* px = out.row(y);
    for (int x = 0; x < layout.width; ++x, px += 3) putPixel(px, layout.palette[0]);
  }

  RleWriter writer(layout, out);
  std::size_t at = 0;
  auto need = [&](std::size_t bytes) {
    if (data.size() - at < bytes) fail("the compressed pixel data is cut short");
  };
  // A stream that simply stops after a whole command lacks only its end marker: accept it.
  while (at < data.size() && !writer.pastTop()) {
    need(2);
    const unsigned count = data[at], value = data[at + 1];
    at += 2;
    if (count > 0) {  // a run of one index (RLE4: two alternating indices)
      for (unsigned i = 0; i < count; ++i) writer.put(indexOf(value, i, four));
      continue;
    }
    if (value == 0) {
      writer.endOfLine();
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      need(2);
      writer.move(data[at], data[at + 1]);
      at += 2;
    } else {  // absolute run of `value` indices, padded to a 16-bit boundary
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      need(bytes);
      for (unsigned i = 0; i < value; ++i) writer.put(indexOf(data[at + (four ? i / 2 : i)], i, four));
      at += std::min(bytes + bytes % 2, data.size() - at);
    }
  }
  return out;
}

}  // namespace orvanel::bmp
