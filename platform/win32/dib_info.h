// The header of a 24-bit top-down DIB: row 0 first, 3 bytes a pixel in the order blue,
// green, red, rows padded to 4 bytes; the layout of our Bitmap, so GDI reads and
// writes its rows as they are.
#pragma once

#include <windows.h>

#include "bitmaps/bitmap.h"

namespace orvanel {

inline BITMAPINFO TopDownBgr24Info(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// The header of a top-down DIB of 4-byte pixels (blue, green, red, unused): what a
// 32-bit window surface holds, so that a copy to it needs no conversion.
inline BITMAPINFO TopDownBgrx32Info(int width, int height) {
  BITMAPINFO info = TopDownBgr24Info(width, height);
  info.bmiHeader.biBitCount = 32;
  return info;
}

// A picture as GDI takes it: its header and its first row in memory, whichever way its
// rows lie (a bottom-up picture is a bottom-up DIB of its own).
struct PictureDib {
  BITMAPINFO info;
  const void* bits;
};

inline PictureDib DibOf(const Bitmap& picture) {
  const bool topDown = picture.stride() > 0;
  BITMAPINFO info = TopDownBgr24Info(picture.width(), picture.height());
  if (!topDown) info.bmiHeader.biHeight = picture.height();
  return {info, topDown ? picture.row(0) : picture.row(picture.height() - 1)};
}

}  // namespace orvanel
