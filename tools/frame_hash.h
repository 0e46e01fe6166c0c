// FrameHash: a 64-bit fingerprint of what a picture shows.
//
// FNV-1a over the width, the height and the visible bytes of every row, top to bottom;
// row padding and the picture's drawing state do not count, so two pictures that look
// the same hash the same whatever their stores. Not a cryptographic hash: it notices changes, it does not
// resist forgery. HashText writes it as 16 lower-case hex digits.
#pragma once

#include <cstdint>
#include <string>

#include "bitmaps/bitmap.h"

namespace orvanel {

std::uint64_t FrameHash(const Bitmap& picture);
std::string HashText(std::uint64_t hash);

}  // namespace orvanel
