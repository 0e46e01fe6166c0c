// PixelLayout: how a TrueColor image (an X server's) holds one pixel, and the copies
// between it and our 24-bit pictures.
//
// A pixel of `bitsPerPixel` (8, 16, 24 or 32) bits, in the byte order of this machine
// (the images we make say so to the server, and a shared-memory image only ever reaches
// a server on the same machine), with each colour at its mask's place: one run of 1 to
// 16 bits, apart from the others' (5, 6, 8 and 10 bits on today's displays). A channel
// narrower than 8 bits keeps the colour's top bits and gives them back repeated; a wider
// one holds the 8 bits repeated, so full intensity fills it, and gives back its top 8.
// No X headers here: the host fills the layout from its visual, and tests make layouts
// of their own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmaps/bitmap.h"

namespace orvanel {

struct PixelLayout {
  int bitsPerPixel = 32;
  std::uint32_t redMask = 0xFF0000;
  std::uint32_t greenMask = 0x00FF00;
  std::uint32_t blueMask = 0x0000FF;

  // Whether the layout is one of those above.
  bool supported() const;
};

// Writes the pixels of `area` (within `source`) into an image whose row y starts at
// image + y * imageStride, at the same coordinates.
void WriteImageRows(const Bitmap& source, const Rect& area, const PixelLayout& layout, std::uint8_t* image,
                    std::ptrdiff_t imageStride);

// Reads a whole image of `target`'s size into `target`.
void ReadImageRows(const std::uint8_t* image, std::ptrdiff_t imageStride, const PixelLayout& layout, Bitmap& target);

}  // namespace orvanel
