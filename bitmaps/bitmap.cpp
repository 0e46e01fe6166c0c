/*
 * Keeps pixel memory behind a top-row pointer and a signed stride, so that row() works alike for
 * owned, wrapped, top-down and bottom-up stores. setSize and reshape set the pointer, stride and
 * size together with the owned store; copying goes through setSize and then row by row, while
 * moving hands over the store and empties the source.
 */
#include "bitmaps/bitmap.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace orvanel {

std::ptrdiff_t Bitmap::paddedRowBytes(int width) {
  return ((static_cast<std::ptrdiff_t>(width) * kBytesPerPixel + 3) / 4) * 4;
}

Bitmap::Bitmap(int width, int height) { setSize(width, height); }

Bitmap Bitmap::wrap(std::uint8_t* topRow, int width, int height, std::ptrdiff_t stride) {
  Bitmap b;
  b.top_ = topRow;
  b.width_ = width;
  b.height_ = height;
  b.stride_ = stride;
  b.wrapped_ = true;
  return b;
}

Bitmap::Bitmap(const Bitmap& other)
    : pixelFormat(other.pixelFormat),
      Transparent(other.Transparent),
      TransparentColor(other.TransparentColor),
      canvas(other.canvas) {
  setSize(other.width_, other.height_);
  // Row by row, without the padding, since the source may be bottom-up or have another stride than
  // this new top-down store.
  const auto bytes = static_cast<std::size_t>(width_) * kBytesPerPixel;
  for (int y = 0; y < height_; ++y) std::memcpy(row(y), other.row(y), bytes);
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this != &other) {
    // The copy is made first, so that a failed allocation leaves this picture as it was.
    Bitmap copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  // Without this check a self-move would go on to clear its own store and size.
  if (this == &other) return *this;
  // A moved std::vector keeps its buffer, so top_ stays valid for owned stores.
  store_ = std::move(other.store_);
  top_ = other.top_;
  stride_ = other.stride_;
  width_ = other.width_;
  height_ = other.height_;
  wrapped_ = other.wrapped_;
  pixelFormat = other.pixelFormat;
  Transparent = other.Transparent;
  TransparentColor = other.TransparentColor;
  canvas = other.canvas;
  other.store_.clear();
  other.top_ = nullptr;
  other.stride_ = 0;
  other.width_ = other.height_ = 0;
  other.wrapped_ = false;
  return *this;
}

void Bitmap::setSize(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative picture size");
  wrapped_ = false;
  width_ = width;
  height_ = height;
  stride_ = paddedRowBytes(width);
  store_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height), 0);
  top_ = store_.data();
}

void Bitmap::reshape(int width, int height, RowOrder order) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative picture size");
  const std::ptrdiff_t rowBytes = paddedRowBytes(width);
  const std::size_t bytes = static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(height);
  if (bytes > store_.capacity()) {
    store_ = std::vector<std::uint8_t>(bytes);  // fresh memory: nothing old to carry over
  } else {
    store_.resize(bytes);  // not assign: the bytes that stay are not written again
  }
  wrapped_ = false;
  width_ = width;
  height_ = height;
  // With no rows, height - 1 would put top_ before the store, so an empty picture counts as
  // top-down.
  const bool bottomUp = order == RowOrder::BottomUp && height > 0;
  stride_ = bottomUp ? -rowBytes : rowBytes;
  // Three rows of 16 bytes, bottom-up: row 0 starts at byte 32 and the stride of -16 leads down to
  // row 2 at byte 0.
  top_ = bottomUp ? store_.data() + rowBytes * (height - 1) : store_.data();
}

Color Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the picture");
  const std::uint8_t* p = row(y) + x * kBytesPerPixel;
  // Memory holds blue first but Color has red in its low byte: the bytes 0x10, 0x20, 0x30 give
  // 0x00102030.
  return static_cast<Color>(p[2]) | static_cast<Color>(p[1]) << 8 | static_cast<Color>(p[0]) << 16;
}

void Bitmap::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the picture");
  std::uint8_t* p = row(y) + x * kBytesPerPixel;
  p[0] = blueOf(c);
  p[1] = greenOf(c);
  p[2] = redOf(c);
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(a.width()) * Bitmap::kBytesPerPixel;
  // Compared through row(), so a bottom-up picture can equal a top-down one.
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.row(y), b.row(y), rowBytes) != 0) return false;
  return true;
}

}  // namespace orvanel
