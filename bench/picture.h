// BenchPicture: one screen-sized 24-bit store for the benchmarks, shared by our
// operations and by the peer libraries so that every contestant works on the very same
// bytes: rows padded to 4 bytes, top-down, 64-byte aligned (pixman wants 4-byte rows
// and a 4-byte aligned start; the alignment also keeps SIMD peers on equal footing).
//
// The fills are deterministic and not flat, so that branches, if any, behave as they
// would on real pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "bitmaps/bitmap.h"

namespace orvanel::bench {

struct ScreenSize {
  int width = 0;
  int height = 0;
  std::size_t bytes() const;  // padded rows times height
};

class BenchPicture {
 public:
  BenchPicture(int width, int height);
  explicit BenchPicture(ScreenSize size) : BenchPicture(size.width, size.height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  std::ptrdiff_t stride() const { return stride_; }
  std::size_t bytes() const { return static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_); }
  std::uint8_t* data() { return store_.get(); }
  const std::uint8_t* data() const { return store_.get(); }

  // A Bitmap over these pixels (the wrapped form the Windows build uses for DIB sections).
  Bitmap bitmap() { return Bitmap::wrap(data(), width_, height_, stride_); }

  void copyFrom(const BenchPicture& other);  // same size required
  bool samePixels(const BenchPicture& other) const;

 private:
  struct FreeAligned {
    void operator()(std::uint8_t* p) const;
  };
  std::unique_ptr<std::uint8_t, FreeAligned> store_;
  int width_;
  int height_;
  std::ptrdiff_t stride_;
};

// A backdrop-like picture: smooth gradients with fine noise, every byte value in use.
void fillScene(BenchPicture& picture, std::uint32_t seed);

// A ship-like sprite sheet: tiles each holding a textured ellipse on `key`, so that about
// 30% of the pixels, in runs as on a real sprite, are the key colour. The sprite's own
// pixels never equal the key.
void fillSprite(BenchPicture& picture, Color key);

// The share of pixels whose colour is `key`, 0..1.
double keyFraction(const BenchPicture& picture, Color key);

}  // namespace orvanel::bench
