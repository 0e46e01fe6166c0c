// Pictures from the user's folders: the limits a ship or planet picture must keep, read
// through a FileSystem as little of the file as the work needs: a 24-bit picture's rows
// straight into the picture's own memory, the top-left pixel alone from the header and
// one stored row.
#include <algorithm>
#include <array>

#include "base/file_system.h"
#include "bitmaps/bmp_codec.h"
#include "bitmaps/bmp_layout.h"

namespace orvanel {

namespace {

// The first bytes of a file: its headers, as much of them as the file has.
struct FileHead {
  std::array<std::uint8_t, bmp::kFileHeadBytes> bytes;
  std::uint64_t fileSize = 0;
  std::span<const std::uint8_t> read() const { return std::span(bytes).first(std::min<std::uint64_t>(fileSize, bytes.size())); }
};

// The head of a file no larger than a user's picture may be; nothing otherwise.
std::optional<FileHead> readHead(const FileSystem& files, const std::string& path) {
  FileHead head;
  const auto size = files.readFilePart(path, 0, head.bytes);
  if (!size || *size > kMaxUserPictureFileBytes) return std::nullopt;
  head.fileSize = *size;
  return head;
}

bool withinUserLimits(const bmp::DibLayout& layout) {
  return layout.width <= kMaxUserPictureSide && layout.height <= kMaxUserPictureSide;
}

bool isRle(const bmp::DibLayout& layout) {
  return layout.encoding == bmp::Encoding::Rle8 || layout.encoding == bmp::Encoding::Rle4;
}

Color colourOf(bmp::Bgr c) {
  return static_cast<Color>(c.red) | static_cast<Color>(c.green) << 8 | static_cast<Color>(c.blue) << 16;
}

// The whole file, checked again: it may have changed since its head was read.
std::optional<std::vector<std::uint8_t>> readWhole(const FileSystem& files, const std::string& path, bmp::FileLayout& layout) {
  auto file = files.readFile(path, kMaxUserPictureFileBytes);
  if (!file) return std::nullopt;
  layout = bmp::parseFile(*file, file->size());
  if (!withinUserLimits(layout.dib)) return std::nullopt;
  return file;
}

// A 24-bit picture's stored rows are its rows as a Bitmap holds them, padding and all:
// they are read straight into the picture, in the file's order of rows.
bool readRowsInto(const FileSystem& files, const std::string& path, const FileHead& head, const bmp::FileLayout& layout,
                  Bitmap& picture) {
  const std::uint64_t available = head.fileSize - layout.pixelsAt;
  bmp::checkRowsPresent(layout.dib, available);
  picture.reshape(layout.dib.width, layout.dib.height,
                  layout.dib.topDown ? Bitmap::RowOrder::TopDown : Bitmap::RowOrder::BottomUp);
  const std::span<std::uint8_t> store = picture.pixelStore();
  const auto size = files.readFilePart(path, layout.pixelsAt, store);
  // A file that changed between the two reads is not the file that was checked.
  if (!size || *size != head.fileSize) return false;
  // The last stored row may lack its padding.
  std::fill(store.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(available, store.size())), store.end(), 0);
  return true;
}

}  // namespace

bool ReadUserPictureInto(const FileSystem& files, const std::string& path, Bitmap& picture) {
  const auto head = readHead(files, path);
  if (!head) return false;
  try {
    const bmp::FileLayout layout = bmp::parseFile(head->read(), head->fileSize);
    if (!withinUserLimits(layout.dib)) return false;
    if (layout.dib.encoding == bmp::Encoding::Rgb && layout.dib.bitCount == 24)
      return readRowsInto(files, path, *head, layout, picture);
    bmp::FileLayout whole;
    const auto file = readWhole(files, path, whole);
    if (!file) return false;
    bmp::decodePixels(whole.dib, std::span(*file).subspan(static_cast<std::size_t>(whole.pixelsAt)), picture);
    return true;
  } catch (const BmpError&) {
    return false;
  }
}

std::optional<Bitmap> ReadUserPicture(const FileSystem& files, const std::string& path) {
  Bitmap picture;
  if (!ReadUserPictureInto(files, path, picture)) return std::nullopt;
  return picture;
}

std::optional<Color> UserPictureTopLeft(const FileSystem& files, const std::string& path) {
  const auto head = readHead(files, path);
  if (!head) return std::nullopt;
  try {
    const bmp::FileLayout layout = bmp::parseFile(head->read(), head->fileSize);
    if (!withinUserLimits(layout.dib)) return std::nullopt;
    if (isRle(layout.dib)) {
      // Any command of the stream may be the one that breaks it: the whole stream is
      // followed, but nothing is stored.
      bmp::FileLayout whole;
      const auto file = readWhole(files, path, whole);
      if (!file) return std::nullopt;
      const auto stream = bmp::rleStream(whole.dib, std::span(*file).subspan(static_cast<std::size_t>(whole.pixelsAt)));
      return colourOf(bmp::rleTopLeft(whole.dib, stream));
    }
    const std::uint64_t at = layout.pixelsAt + bmp::topLeftOffset(layout.dib, head->fileSize - layout.pixelsAt);
    std::array<std::uint8_t, 4> pixel{};
    const auto bytes = std::span(pixel).first(bmp::firstPixelBytes(layout.dib));
    const auto size = files.readFilePart(path, at, bytes);
    if (!size || *size != head->fileSize) return std::nullopt;
    return colourOf(bmp::firstPixelOfRow(layout.dib, pixel.data()));
  } catch (const BmpError&) {
    return std::nullopt;
  }
}

}  // namespace orvanel
