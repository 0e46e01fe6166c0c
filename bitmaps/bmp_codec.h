// Reading and writing BMP files.
//
// The reader takes every BMP that Windows reads (core, info and v4/v5 headers; 1, 4,
// 8, 16, 24 and 32 bits per pixel; RLE4 and RLE8; bit-field masks; top-down and
// bottom-up rows) and gives a 24-bit Bitmap. A damaged or hostile file gives a
// BmpError with a message for the user: never a crash, an over-read, or an allocation
// larger than the file can justify. The writer writes 24-bit bottom-up files.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

class BmpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Bitmap DecodeBmp(std::span<const std::uint8_t> file);      // throws BmpError
// The width (X) and height (Y) that DecodeBmp would give, read from the headers alone,
// so that a caller can refuse a picture before its pixels are decoded. Throws BmpError.
Point BmpSize(std::span<const std::uint8_t> file);
Bitmap ReadBmpFile(const std::string& path);                // throws BmpError
// A packed DIB: the info header, colour table and pixels without the file header, as
// Windows stores a bitmap resource.
Bitmap DecodeDib(std::span<const std::uint8_t> dib);       // throws BmpError
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);  // 24-bit, bottom-up
void WriteBmpFile(const std::string& path, const Bitmap& bitmap);  // throws FileWriteError

}  // namespace orvanel
