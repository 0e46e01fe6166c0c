// Reading and writing BMP files.
//
// The reader takes every BMP that Windows reads (core, info and v4/v5 headers; 1, 4,
// 8, 16, 24 and 32 bits per pixel; RLE4 and RLE8; bit-field masks; top-down and
// bottom-up rows) and gives a 24-bit Bitmap. A damaged or hostile file gives a
// BmpError with a message for the user: never a crash, an over-read, or an allocation
// larger than the file can justify. Files are read through a FileSystem, so pictures
// can come from memory too. The encoder makes 24-bit bottom-up files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

class FileSystem;

// Pictures larger than this many pixels are refused whatever the file claims: 805 MB.
inline constexpr std::uint64_t kMaxBmpPixels = 16384ull * 16384ull;
// No file the reader could use is larger: 32-bit pixels plus room for the headers, the
// masks and the colour table. ReadBmpFile refuses a larger one unread.
inline constexpr std::size_t kMaxBmpFileBytes = 4 * kMaxBmpPixels + (std::size_t{64} << 10);

class BmpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Bitmap DecodeBmp(std::span<const std::uint8_t> file);  // throws BmpError
// The width (X) and height (Y) that DecodeBmp would give, read from the headers alone,
// so that a caller can refuse a picture before its pixels are decoded. Throws BmpError.
Point BmpSize(std::span<const std::uint8_t> file);
// Throws BmpError, whose message names the file, when it is missing, unreadable,
// larger than kMaxBmpFileBytes or no valid bitmap.
Bitmap ReadBmpFile(const FileSystem& files, const std::string& path);

// Pictures from the user's folders (ship pictures, planets) are outside input: users
// download ship packs. A picture larger than kMaxUserPictureSide on either side is no
// ship or planet for any screen, and the limit keeps a small file (run-length encoded,
// say) from claiming hundreds of megabytes: 4096 x 4096 is 48 MiB at 24 bits.
inline constexpr int kMaxUserPictureSide = 4096;
inline constexpr std::size_t kMaxUserPictureFileBytes = std::size_t{64} << 20;
// The picture, or nothing when it is missing, unreadable, over those limits (refused
// from its headers, before any pixel is decoded) or no valid bitmap.
std::optional<Bitmap> ReadUserPicture(const FileSystem& files, const std::string& path);
// The same into `picture`, which keeps its memory when that is large enough
// (Bitmap::reshape): for a caller that loads picture after picture. A 24-bit file's
// rows are read straight into the picture. False, with the picture's pixels anything,
// where ReadUserPicture gives nothing.
bool ReadUserPictureInto(const FileSystem& files, const std::string& path, Bitmap& picture);
// The colour of that picture's top-left pixel, exactly as ReadUserPicture would give
// it, or nothing when ReadUserPicture would give nothing, read from the file's headers
// and the one stored row that holds the pixel: no picture is decoded. An RLE stream can
// break anywhere, so the whole of it is read and followed, but no pixel is stored.
std::optional<Color> UserPictureTopLeft(const FileSystem& files, const std::string& path);

// A packed DIB: the info header, colour table and pixels without the file header, as
// Windows stores a bitmap resource.
Bitmap DecodeDib(std::span<const std::uint8_t> dib);  // throws BmpError
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);  // 24-bit, bottom-up

}  // namespace orvanel
