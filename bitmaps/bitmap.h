// Bitmap: a 24-bit picture, the one pixel store of the program.
//
// Pixels are 3 bytes, blue, green, red; rows are padded to a multiple of 4 bytes and
// row 0 is the top row, whatever the order of the rows in memory (a wrapped Windows
// DIB section is usually bottom-up: its stride is then negative). A Bitmap either owns
// its pixels or wraps a store that someone else owns and keeps alive (the Windows
// build wraps a DIB section so that GDI can draw text into the same pixels).
//
// The pixel format is a tag: the operations refuse a picture whose tag is not Bgr24.
// Transparent/TransparentColor and the canvas pen are drawing state that travels with
// the picture, as the drawing functions expect. No Windows headers here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/geometry.h"

namespace orvanel {

// 0x00BBGGRR: red in the low byte.
using Color = std::uint32_t;
inline constexpr Color kBlack = 0;

constexpr std::uint8_t redOf(Color c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t greenOf(Color c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t blueOf(Color c) { return static_cast<std::uint8_t>(c >> 16); }

enum class PixelFormat : std::uint8_t { Bgr24, Other };

// The pen of the picture's drawing surface: what the smooth line reads.
struct Canvas {
  Color PenColor = 0;
  int PenWidth = 1;
  Point PenPos;
  void MoveTo(int x, int y) { PenPos = {x, y}; }
};

class Bitmap {
 public:
  static constexpr int kBytesPerPixel = 3;

  Bitmap() = default;
  Bitmap(int width, int height);  // owned, all black

  // Wraps pixels owned elsewhere. `topRow` points at row 0 (the top); `stride` is the
  // byte distance from one row to the next one down, negative for bottom-up stores.
  static Bitmap wrap(std::uint8_t* topRow, int width, int height, std::ptrdiff_t stride);

  Bitmap(const Bitmap& other);             // deep copy into an owned store
  Bitmap& operator=(const Bitmap& other);  // likewise
  Bitmap(Bitmap&&) noexcept;
  Bitmap& operator=(Bitmap&&) noexcept;
  ~Bitmap() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  std::ptrdiff_t stride() const { return stride_; }
  bool ownsPixels() const { return !wrapped_; }

  // Resizes an owned picture to black pixels (a wrapped one first becomes owned).
  void setSize(int width, int height);

  // Gives the picture this size as an owned one whose rows lie in memory in `order`,
  // keeping the memory it owns when that is large enough, so that a caller loading
  // picture after picture does not touch fresh memory each time. The pixels are left
  // as they happen to be: for a caller that sets every one, say by reading a file's
  // rows straight into pixelStore().
  enum class RowOrder { TopDown, BottomUp };
  void reshape(int width, int height, RowOrder order);
  // An owned picture's rows as they lie in memory, padding included, from the lowest
  // address: row 0 first when top-down, the last row first when bottom-up.
  std::span<std::uint8_t> pixelStore() { return {store_.data(), store_.size()}; }

  std::uint8_t* row(int y) { return top_ + y * stride_; }
  const std::uint8_t* row(int y) const { return top_ + y * stride_; }

  // Bounds-checked single-pixel access for tests and the rare caller; hot paths use row().
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color c);

  PixelFormat pixelFormat = PixelFormat::Bgr24;
  bool Transparent = false;
  Color TransparentColor = 0;
  Canvas canvas;

  // Bytes of one row including padding: ((3 * width + 3) / 4) * 4.
  static std::ptrdiff_t paddedRowBytes(int width);

 private:
  std::vector<std::uint8_t> store_;
  std::uint8_t* top_ = nullptr;
  std::ptrdiff_t stride_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool wrapped_ = false;
};

// The whole of a picture, as a rectangle.
inline Rect BoundsOf(const Bitmap& bitmap) { return {0, 0, bitmap.width(), bitmap.height()}; }

// Whether two pictures have the same size and the same pixels (row padding aside).
bool SamePixels(const Bitmap& a, const Bitmap& b);

}  // namespace orvanel
