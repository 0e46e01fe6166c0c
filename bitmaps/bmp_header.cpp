// Parsing and checking a DIB header: every header Windows reads (core, info, v2/v3
// masks, OS/2 2.x, v4, v5), its bit-field masks and its colour table.
#include <bit>

#include "bitmaps/bmp_layout.h"

namespace orvanel::bmp {

void fail(const std::string& reason) { throw BmpError("Not a valid bitmap file: " + reason + "."); }

namespace {

constexpr std::size_t kCoreHeader = 12;
constexpr std::size_t kInfoHeader = 40;
constexpr std::size_t kV2Header = 52;  // info + red, green, blue masks
constexpr std::size_t kV3Header = 56;  // + alpha mask
constexpr std::size_t kOs2Header = 64;
constexpr std::size_t kV4Header = 108;
constexpr std::size_t kV5Header = 124;

constexpr std::uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitFields = 3, kBiJpeg = 4, kBiPng = 5;

bool knownHeaderSize(std::size_t size) {
  switch (size) {
    case kCoreHeader: case kInfoHeader: case kV2Header: case kV3Header:
    case kOs2Header: case kV4Header: case kV5Header:
      return true;
    default:
      return false;
  }
}

Channel makeChannel(std::uint32_t mask, int bitCount) {
  Channel c;
  c.mask = mask;
  if (mask == 0) return c;
  if (bitCount < 32 && (mask >> bitCount) != 0) fail("a colour mask lies outside the pixel");
  c.shift = std::countr_zero(mask);
  const std::uint32_t bits = mask >> c.shift;
  if ((bits & (bits + 1)) != 0) fail("a colour mask is not one run of bits");
  c.bits = std::popcount(bits);
  return c;
}

std::array<Channel, 3> defaultChannels(int bitCount) {
  if (bitCount == 16) return {makeChannel(0x7C00, 16), makeChannel(0x03E0, 16), makeChannel(0x001F, 16)};
  return {makeChannel(0xFF0000, 32), makeChannel(0x00FF00, 32), makeChannel(0x0000FF, 32)};
}

Encoding encodingOf(std::uint32_t compression, int bitCount, std::size_t headerSize) {
  // OS/2 2.x headers give 3 and 4 other meanings (Huffman, RLE24), which Windows does not read.
  if (headerSize == kOs2Header && compression >= kBiBitFields) fail("it uses an OS/2 compression that is not supported");
  switch (compression) {
    case kBiRgb:
      if (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32)
        return Encoding::Rgb;
      break;
    case kBiRle8:
      if (bitCount == 8) return Encoding::Rle8;
      break;
    case kBiRle4:
      if (bitCount == 4) return Encoding::Rle4;
      break;
    case kBiBitFields:
      if (bitCount == 16 || bitCount == 32) return Encoding::BitFields;
      break;
    case kBiJpeg:
    case kBiPng:
      fail("it holds a JPEG or PNG image, which is not supported");
    default:
      fail("unknown compression " + std::to_string(compression));
  }
  fail(std::to_string(bitCount) + " bits per pixel do not go with this compression");
}

// Reads `count` colour table entries of `entrySize` bytes (3: RGBTRIPLE, 4: RGBQUAD) at
// `at` and returns where the table ends. Beyond 8 bits per pixel the table is only a
// hint for palette devices: it is skipped, and need not even be there.
std::uint64_t readColourTable(std::span<const std::uint8_t> dib, std::size_t at, std::uint64_t count,
                              std::size_t entrySize, DibLayout& layout) {
  const std::uint64_t end = at + count * entrySize;  // count < 2^32: no overflow
  if (layout.bitCount > 8) return end;
  if (end > dib.size()) fail("the colour table is cut short");
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t e = at + i * entrySize;
    layout.palette[i] = {dib[e], dib[e + 1], dib[e + 2]};
  }
  return static_cast<std::size_t>(end);
}

}  // namespace

std::uint8_t Channel::extract(std::uint32_t pixel) const {
  if (bits == 0) return 0;
  const std::uint32_t v = (pixel & mask) >> shift;
  if (bits >= 8) return static_cast<std::uint8_t>(v >> (bits - 8));
  // Windows widens a narrow field by repeating its bits once below it: 5 bits reach
  // 255, but 1 bit gives 0xC0 and 3 bits 0xFC. Pictures must look as they do there.
  const std::uint32_t high = v << (8 - bits);
  return static_cast<std::uint8_t>(high | high >> bits);
}

DibLayout parseDibHeader(std::span<const std::uint8_t> dib) {
  if (dib.size() < 4) fail("the header is cut short");
  const std::size_t headerSize = readU32(dib, 0);
  if (!knownHeaderSize(headerSize)) fail("unknown header size " + std::to_string(headerSize));
  if (dib.size() < headerSize) fail("the header is cut short");

  DibLayout layout;
  std::int64_t width = 0, height = 0;
  std::uint32_t compression = kBiRgb, coloursUsed = 0;
  if (headerSize == kCoreHeader) {
    width = readU16(dib, 4);
    height = readU16(dib, 6);
    layout.bitCount = readU16(dib, 10);
    if (layout.bitCount != 1 && layout.bitCount != 4 && layout.bitCount != 8 && layout.bitCount != 24)
      fail(std::to_string(layout.bitCount) + " bits per pixel are not supported");
  } else {
    width = static_cast<std::int32_t>(readU32(dib, 4));
    height = static_cast<std::int32_t>(readU32(dib, 8));
    layout.bitCount = readU16(dib, 14);
    compression = readU32(dib, 16);
    layout.imageSize = readU32(dib, 20);
    coloursUsed = readU32(dib, 32);
  }
  layout.encoding = encodingOf(compression, layout.bitCount, headerSize);
  layout.topDown = height < 0;
  height = height < 0 ? -height : height;
  if (layout.topDown && (layout.encoding == Encoding::Rle8 || layout.encoding == Encoding::Rle4))
    fail("compressed pictures cannot be stored top-down");
  if (width <= 0 || height <= 0) fail("the picture has no pixels");
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxBmpPixels)
    fail("the picture is too large");
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);

  layout.headerEnd = headerSize;
  if (layout.encoding == Encoding::BitFields) {
    std::size_t masksAt = kInfoHeader;  // right after the info fields, in or after the header
    if (headerSize == kInfoHeader) {
      if (dib.size() < kInfoHeader + 12) fail("the colour masks are cut short");
      layout.headerEnd += 12;
    }
    for (std::size_t i = 0; i < 3; ++i, masksAt += 4)
      layout.channels[i] = makeChannel(readU32(dib, masksAt), layout.bitCount);
  } else if (layout.bitCount == 16 || layout.bitCount == 32) {
    layout.channels = defaultChannels(layout.bitCount);
  }

  const std::uint64_t fullTable = layout.bitCount <= 8 ? 1u << layout.bitCount : 0;
  std::uint64_t entries = coloursUsed;
  if (layout.bitCount <= 8 && (entries == 0 || entries > fullTable)) entries = fullTable;
  layout.colourTableEnd = readColourTable(dib, layout.headerEnd, entries, headerSize == kCoreHeader ? 3 : 4, layout);
  return layout;
}

}  // namespace orvanel::bmp
