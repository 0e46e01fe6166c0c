// The header of a 24-bit top-down DIB: row 0 first, 3 bytes a pixel in the order blue,
// green, red, rows padded to 4 bytes; the layout of our Bitmap, so GDI reads and
// writes its rows as they are.
#pragma once

#include <windows.h>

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

}  // namespace orvanel
