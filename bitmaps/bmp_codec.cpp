// The BMP file and packed-DIB entry points: the file header, choosing the pixel
// decoder, and the 24-bit writer.
#include "bitmaps/bmp_codec.h"

#include <limits>

#include "base/errors.h"
#include "base/file_system.h"
#include "bitmaps/bmp_layout.h"

namespace orvanel {

namespace {

constexpr std::size_t kInfoHeader = 40;

// The pixels start `offset` bytes into a DIB of `dibSize` bytes, after its header.
void checkPixelOffset(const bmp::DibLayout& layout, std::uint64_t offset, std::uint64_t dibSize) {
  // An offset equal to dibSize passes: it leaves no pixel bytes, which is for the decoders to
  // judge.
  if (offset < layout.headerEnd || offset > dibSize) bmp::fail("the pixel data offset is out of range");
}

void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  putU16(out, static_cast<std::uint16_t>(v));
  putU16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

namespace bmp {

void decodePixels(const DibLayout& layout, std::span<const std::uint8_t> pixels, Bitmap& out) {
  if (layout.encoding == Encoding::Rle8 || layout.encoding == Encoding::Rle4) {
    decodeRle(layout, rleStream(layout, pixels), out);
  } else {
    decodeRows(layout, pixels, out);
  }
}

FileLayout parseFile(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
  if (head.size() < kFileHeader || head[0] != 'B' || head[1] != 'M') fail("it does not start with a bitmap file header");
  const std::uint32_t pixelOffset = readU32(head, 10);
  // Keeps the subtraction below from wrapping round.
  if (pixelOffset < kFileHeader) fail("the pixel data offset is out of range");
  FileLayout file{parseDibHeader(head.subspan(kFileHeader)), pixelOffset};
  // Both numbers count from the start of the file, so each loses the 14 bytes of the file header
  // to match headerEnd. The size is the file's, not head's, as head may hold only the beginning.
  checkPixelOffset(file.dib, pixelOffset - kFileHeader, fileSize - kFileHeader);
  return file;
}

}  // namespace bmp

Bitmap DecodeDib(std::span<const std::uint8_t> dib) {
  const bmp::DibLayout layout = bmp::parseDibHeader(dib);
  // A packed DIB has no offset field, so its pixels are taken to start right after the colour
  // table. Above 8 bits per pixel the parser does not check that table against the data, so its
  // end can lie past dib, and subspan needs it inside.
  checkPixelOffset(layout, layout.colourTableEnd, dib.size());
  Bitmap out;
  bmp::decodePixels(layout, dib.subspan(static_cast<std::size_t>(layout.colourTableEnd)), out);
  return out;
}

Bitmap DecodeBmp(std::span<const std::uint8_t> file) {
  const bmp::FileLayout layout = bmp::parseFile(file, file.size());
  Bitmap out;
  bmp::decodePixels(layout.dib, file.subspan(static_cast<std::size_t>(layout.pixelsAt)), out);
  return out;
}

Point BmpSize(std::span<const std::uint8_t> file) {
  if (file.size() < bmp::kFileHeader || file[0] != 'B' || file[1] != 'M') bmp::fail("it does not start with a bitmap file header");
  // Neither the pixel offset nor the pixel data is looked at, so a size from here does not promise
  // that DecodeBmp will succeed.
  const bmp::DibLayout layout = bmp::parseDibHeader(file.subspan(bmp::kFileHeader));
  return {layout.width, layout.height};
}

Bitmap ReadBmpFile(const FileSystem& files, const std::string& path) {
  const auto bytes = files.readFile(path, kMaxBmpFileBytes);
  if (!bytes) throw BmpError("Unable to read " + path);
  try {
    return DecodeBmp(*bytes);
  } catch (const BmpError& e) {
    // Only a BmpError gains the path; a failed allocation, say, passes through unchanged.
    throw BmpError(path + ": " + e.what());
  }
}

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap) {
  ORVANEL_ASSERT(bitmap.pixelFormat == PixelFormat::Bgr24 && !bitmap.empty(), "BmpCodec");
  const auto rowBytes = static_cast<std::uint64_t>(Bitmap::paddedRowBytes(bitmap.width()));
  const std::uint64_t imageSize = rowBytes * static_cast<std::uint64_t>(bitmap.height());
  // A 5 x 2 picture has rows of 16 bytes, 32 bytes of pixels and a file of 14 + 40 + 32 = 86
  // bytes.
  const std::uint64_t fileSize = bmp::kFileHeader + kInfoHeader + imageSize;
  // The file header stores the size in 32 bits, so a larger one could not be written.
  ORVANEL_ASSERT(fileSize <= std::numeric_limits<std::uint32_t>::max(), "BmpCodec");

  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(fileSize));
  out.push_back('B');
  out.push_back('M');
  putU32(out, static_cast<std::uint32_t>(fileSize));
  putU32(out, 0);  // reserved
  // The pixels follow the two headers directly, at byte 54, as 24-bit pixels need no colour table.
  putU32(out, bmp::kFileHeader + kInfoHeader);
  putU32(out, kInfoHeader);
  putU32(out, static_cast<std::uint32_t>(bitmap.width()));
  putU32(out, static_cast<std::uint32_t>(bitmap.height()));  // positive: bottom-up
  putU16(out, 1);   // planes
  putU16(out, 24);  // bits per pixel
  putU32(out, 0);   // BI_RGB
  putU32(out, static_cast<std::uint32_t>(imageSize));
  putU32(out, 0);  // horizontal resolution: unspecified
  putU32(out, 0);  // vertical resolution
  putU32(out, 0);  // colours used
  putU32(out, 0);  // colours important
  const std::size_t pixelBytes = static_cast<std::size_t>(bitmap.width()) * Bitmap::kBytesPerPixel;
  for (int y = bitmap.height() - 1; y >= 0; --y) {
    const std::uint8_t* row = bitmap.row(y);
    out.insert(out.end(), row, row + pixelBytes);
    // Fills the row up with zeros, one at width 5, rather than copying the picture's own padding,
    // which may hold anything after reshape or be absent in a wrapped store.
    out.resize(out.size() + static_cast<std::size_t>(rowBytes) - pixelBytes, 0);
  }
  return out;
}

}  // namespace orvanel
