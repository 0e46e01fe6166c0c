#include "bitmaps/pixel_layout.h"

#include <bit>
#include <cstring>

#include "bitmaps/bgrx.h"

namespace orvanel {

namespace {

struct Channel {
  int shift = 0;  // where the mask's lowest bit lies
  int bits = 0;   // how wide it is

  explicit Channel(std::uint32_t mask) : shift(mask ? std::countr_zero(mask) : 0), bits(std::popcount(mask)) {}

  std::uint32_t place(std::uint8_t value) const {
    const std::uint32_t v = value;
    return (bits <= 8 ? v >> (8 - bits) : v << (bits - 8) | v >> (16 - bits)) << shift;
  }
  std::uint8_t take(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    const std::uint32_t value = (pixel >> shift) & ((1u << bits) - 1);
    if (bits >= 8) return static_cast<std::uint8_t>(value >> (bits - 8));
    // Repeats the bits down to the low end, so that full intensity stays 255.
    std::uint32_t spread = 0;
    int filled = 0;
    for (; filled < 8; filled += bits) spread = spread << bits | value;
    return static_cast<std::uint8_t>(spread >> (filled - 8));
  }
};

// Each of `count` pixels of `Bytes` bytes at `from` k times over, side by side from `to`
// on; `from` may lie within the pixels written, as long as it is not before `to`.
template <std::size_t Bytes>
void spreadPixels(const std::uint8_t* from, std::size_t count, int k, std::uint8_t* to) {
  for (std::size_t x = 0; x < count; ++x, from += Bytes) {
    std::uint8_t pixel[Bytes];
    std::memcpy(pixel, from, Bytes);
    for (int i = 0; i < k; ++i, to += Bytes) std::memcpy(to, pixel, Bytes);
  }
}

bool standard32(const PixelLayout& layout) {
  return layout.bitsPerPixel == 32 && layout.redMask == 0xFF0000 && layout.greenMask == 0x00FF00 &&
         layout.blueMask == 0x0000FF && std::endian::native == std::endian::little;
}

std::uint32_t loadPixel(const std::uint8_t* at, int bytes) {
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, at, static_cast<std::size_t>(bytes));  // this machine's byte order
  if constexpr (std::endian::native == std::endian::big) pixel >>= 8 * (4 - bytes);
  return pixel;
}

void storePixel(std::uint8_t* at, int bytes, std::uint32_t pixel) {
  if constexpr (std::endian::native == std::endian::big) pixel <<= 8 * (4 - bytes);
  std::memcpy(at, &pixel, static_cast<std::size_t>(bytes));
}

}  // namespace

bool PixelLayout::supported() const {
  const bool wholeBytes = bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
  const auto fits = [this](std::uint32_t mask) {
    const Channel channel(mask);
    return channel.bits >= 1 && channel.bits <= 16 && mask >> channel.shift == (1u << channel.bits) - 1 &&
           channel.shift + channel.bits <= bitsPerPixel;
  };
  const bool apart = (redMask & greenMask) == 0 && (redMask & blueMask) == 0 && (greenMask & blueMask) == 0;
  return wholeBytes && fits(redMask) && fits(greenMask) && fits(blueMask) && apart;
}

void WriteImageRows(const Bitmap& source, const Rect& area, const PixelLayout& layout, std::uint8_t* image,
                    std::ptrdiff_t imageStride) {
  const int bytes = layout.bitsPerPixel / 8;
  const Channel red(layout.redMask), green(layout.greenMask), blue(layout.blueMask);
  const bool bgrx = standard32(layout);
  for (int y = area.Top; y < area.Bottom; ++y) {
    const std::uint8_t* from = source.row(y) + area.Left * Bitmap::kBytesPerPixel;
    std::uint8_t* to = image + y * imageStride + area.Left * bytes;
    if (bgrx) {
      // Blue, green, red in memory are the low three bytes of 0x00RRGGBB: the words the
      // vector code writes for a window of 32 bits.
      CopyToBgrx(source, {area.Left, y, area.Right, y + 1}, reinterpret_cast<std::uint32_t*>(to));
      continue;
    }
    for (int x = 0; x < area.width(); ++x, from += 3, to += bytes)
      storePixel(to, bytes, blue.place(from[0]) | green.place(from[1]) | red.place(from[2]));
  }
}

void WriteImageRowsEnlarged(const Bitmap& source, const Rect& area, int k, const PixelLayout& layout,
                            std::uint8_t* image, std::ptrdiff_t imageStride) {
  if (k == 1) {
    WriteImageRows(source, area, layout, image, imageStride);
    return;
  }
  const std::size_t bytes = static_cast<std::size_t>(layout.bitsPerPixel / 8);
  const auto logicalWidth = static_cast<std::size_t>(area.width());
  const std::size_t blockRowBytes = logicalWidth * static_cast<std::size_t>(k) * bytes;
  for (int y = area.Top; y < area.Bottom; ++y) {
    std::uint8_t* first = image + std::ptrdiff_t{y} * k * imageStride + std::ptrdiff_t{area.Left} * k * static_cast<std::ptrdiff_t>(bytes);
    // The row converted to the end of its blocks' first row, then spread from there to
    // the left: a pixel is always read before the spreading writes over it.
    std::uint8_t* converted = first + blockRowBytes - logicalWidth * bytes;
    WriteImageRows(source, {area.Left, y, area.Right, y + 1}, layout,
                   converted - std::ptrdiff_t{y} * imageStride - std::ptrdiff_t{area.Left} * static_cast<std::ptrdiff_t>(bytes),
                   imageStride);
    switch (bytes) {
      case 2: spreadPixels<2>(converted, logicalWidth, k, first); break;
      case 3: spreadPixels<3>(converted, logicalWidth, k, first); break;
      default: spreadPixels<4>(converted, logicalWidth, k, first); break;
    }
    for (int i = 1; i < k; ++i) std::memcpy(first + std::ptrdiff_t{i} * imageStride, first, blockRowBytes);
  }
}

void ReadImageRows(const std::uint8_t* image, std::ptrdiff_t imageStride, const PixelLayout& layout, Bitmap& target) {
  const int bytes = layout.bitsPerPixel / 8;
  const Channel red(layout.redMask), green(layout.greenMask), blue(layout.blueMask);
  for (int y = 0; y < target.height(); ++y) {
    const std::uint8_t* from = image + y * imageStride;
    std::uint8_t* to = target.row(y);
    for (int x = 0; x < target.width(); ++x, from += bytes, to += 3) {
      const std::uint32_t pixel = loadPixel(from, bytes);
      to[0] = blue.take(pixel);
      to[1] = green.take(pixel);
      to[2] = red.take(pixel);
    }
  }
}

}  // namespace orvanel
