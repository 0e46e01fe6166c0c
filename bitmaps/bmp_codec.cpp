// The BMP file and packed-DIB entry points: the file header, choosing the pixel
// decoder, and the 24-bit writer.
#include "bitmaps/bmp_codec.h"

#include <limits>

#include "base/errors.h"
#include "base/file_system.h"
#include "bitmaps/bmp_layout.h"

namespace orvanel {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
// Every header a file may have, with its masks and a full colour table.
constexpr std::size_t kFileHeadBytes = kFileHeader + 124 + 12 + 256 * 4;

Bitmap decodePixels(const bmp::DibLayout& layout, std::span<const std::uint8_t> pixels) {
  if (layout.encoding != bmp::Encoding::Rle8 && layout.encoding != bmp::Encoding::Rle4)
    return bmp::decodeRows(layout, pixels);
  return bmp::decodeRle(layout, bmp::rleStream(layout, pixels));
}

// The pixels start `offset` bytes into a DIB of `dibSize` bytes, after its header.
void checkPixelOffset(const bmp::DibLayout& layout, std::uint64_t offset, std::uint64_t dibSize) {
  if (offset < layout.headerEnd || offset > dibSize) bmp::fail("the pixel data offset is out of range");
}

Bitmap decodeDibAt(std::span<const std::uint8_t> dib, const bmp::DibLayout& layout, std::uint64_t offset) {
  checkPixelOffset(layout, offset, dib.size());
  return decodePixels(layout, dib.subspan(static_cast<std::size_t>(offset)));
}

// A BMP file's layout and where in the file its pixels begin, checked as DecodeBmp
// checks them. `head` is the whole file or at least its first kFileHeadBytes.
struct FileLayout {
  bmp::DibLayout dib;
  std::uint64_t pixelsAt = 0;
};

FileLayout parseFile(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
  if (head.size() < kFileHeader || head[0] != 'B' || head[1] != 'M') bmp::fail("it does not start with a bitmap file header");
  const std::uint32_t pixelOffset = bmp::readU32(head, 10);
  if (pixelOffset < kFileHeader) bmp::fail("the pixel data offset is out of range");
  FileLayout file{bmp::parseDibHeader(head.subspan(kFileHeader)), pixelOffset};
  checkPixelOffset(file.dib, pixelOffset - kFileHeader, fileSize - kFileHeader);
  return file;
}

bool withinUserLimits(const bmp::DibLayout& layout) {
  return layout.width <= kMaxUserPictureSide && layout.height <= kMaxUserPictureSide;
}

Color colourOf(bmp::Bgr c) {
  return static_cast<Color>(c.red) | static_cast<Color>(c.green) << 8 | static_cast<Color>(c.blue) << 16;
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

Bitmap DecodeDib(std::span<const std::uint8_t> dib) {
  const bmp::DibLayout layout = bmp::parseDibHeader(dib);
  return decodeDibAt(dib, layout, layout.colourTableEnd);
}

Bitmap DecodeBmp(std::span<const std::uint8_t> file) {
  const FileLayout layout = parseFile(file, file.size());
  return decodePixels(layout.dib, file.subspan(static_cast<std::size_t>(layout.pixelsAt)));
}

Point BmpSize(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeader || file[0] != 'B' || file[1] != 'M') bmp::fail("it does not start with a bitmap file header");
  const bmp::DibLayout layout = bmp::parseDibHeader(file.subspan(kFileHeader));
  return {layout.width, layout.height};
}

Bitmap ReadBmpFile(const FileSystem& files, const std::string& path) {
  const auto bytes = files.readFile(path, kMaxBmpFileBytes);
  if (!bytes) throw BmpError("Unable to read " + path);
  try {
    return DecodeBmp(*bytes);
  } catch (const BmpError& e) {
    throw BmpError(path + ": " + e.what());
  }
}

std::optional<Bitmap> ReadUserPicture(const FileSystem& files, const std::string& path) {
  const auto bytes = files.readFile(path, kMaxUserPictureFileBytes);
  if (!bytes) return std::nullopt;
  try {
    const Point size = BmpSize(*bytes);
    if (size.X > kMaxUserPictureSide || size.Y > kMaxUserPictureSide) return std::nullopt;
    return DecodeBmp(*bytes);
  } catch (const BmpError&) {
    return std::nullopt;
  }
}

std::optional<Color> UserPictureTopLeft(const FileSystem& files, const std::string& path) {
  const auto head = files.readFilePart(path, 0, kFileHeadBytes);
  if (!head || head->fileSize > kMaxUserPictureFileBytes) return std::nullopt;
  try {
    const FileLayout layout = parseFile(head->bytes, head->fileSize);
    if (!withinUserLimits(layout.dib)) return std::nullopt;
    if (layout.dib.encoding == bmp::Encoding::Rle8 || layout.dib.encoding == bmp::Encoding::Rle4) {
      // Any command of the stream may be the one that breaks it: the whole stream is
      // followed, but nothing is stored.
      const auto file = files.readFile(path, kMaxUserPictureFileBytes);
      if (!file) return std::nullopt;
      const FileLayout whole = parseFile(*file, file->size());
      if (!withinUserLimits(whole.dib)) return std::nullopt;
      const auto stream = bmp::rleStream(whole.dib, std::span(*file).subspan(static_cast<std::size_t>(whole.pixelsAt)));
      return colourOf(bmp::rleTopLeft(whole.dib, stream));
    }
    const std::uint64_t at = layout.pixelsAt + bmp::topLeftOffset(layout.dib, head->fileSize - layout.pixelsAt);
    const std::size_t bytes = bmp::firstPixelBytes(layout.dib);
    if (at + bytes <= head->bytes.size()) return colourOf(bmp::firstPixelOfRow(layout.dib, head->bytes.data() + at));
    const auto pixel = files.readFilePart(path, at, bytes);
    // A file that changed between the two reads is not the file that was checked.
    if (!pixel || pixel->fileSize != head->fileSize || pixel->bytes.size() != bytes) return std::nullopt;
    return colourOf(bmp::firstPixelOfRow(layout.dib, pixel->bytes.data()));
  } catch (const BmpError&) {
    return std::nullopt;
  }
}

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap) {
  ORVANEL_ASSERT(bitmap.pixelFormat == PixelFormat::Bgr24 && !bitmap.empty(), "BmpCodec");
  const auto rowBytes = static_cast<std::uint64_t>(Bitmap::paddedRowBytes(bitmap.width()));
  const std::uint64_t imageSize = rowBytes * static_cast<std::uint64_t>(bitmap.height());
  const std::uint64_t fileSize = kFileHeader + kInfoHeader + imageSize;
  ORVANEL_ASSERT(fileSize <= std::numeric_limits<std::uint32_t>::max(), "BmpCodec");

  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(fileSize));
  out.push_back('B');
  out.push_back('M');
  putU32(out, static_cast<std::uint32_t>(fileSize));
  putU32(out, 0);  // reserved
  putU32(out, kFileHeader + kInfoHeader);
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
    out.resize(out.size() + static_cast<std::size_t>(rowBytes) - pixelBytes, 0);
  }
  return out;
}

}  // namespace orvanel
