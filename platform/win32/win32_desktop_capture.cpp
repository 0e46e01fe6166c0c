/*
 * Copies the primary screen's top-left part into a bitmap through a temporary 24-bit DIB section,
 * returning false with the bitmap untouched when a step fails.
 */
#include "platform/win32/win32_desktop_capture.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "platform/win32/dib_info.h"

namespace orvanel {

bool Win32DesktopCapture::CopyDesktop(Bitmap& dest) {
  // The smaller size wins: an 800-pixel-wide bitmap on a 1920-pixel screen takes 800 columns, and
  // a larger bitmap keeps its pixels beyond the screen.
  const int width = std::min(dest.width(), GetSystemMetrics(SM_CXSCREEN));
  const int height = std::min(dest.height(), GetSystemMetrics(SM_CYSCREEN));
  if (width <= 0 || height <= 0) return false;

  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) return false;
  const HDC memory = CreateCompatibleDC(screen);
  const BITMAPINFO info = TopDownBgr24Info(width, height);
  void* bits = nullptr;
  const HBITMAP section = memory ? CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  bool copied = false;
  if (section != nullptr) {
    const HGDIOBJ previous = SelectObject(memory, section);
    copied = BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY) != FALSE;
    // GDI may batch drawing, so it must finish before the section's bits are read directly.
    GdiFlush();
    if (copied) {
      const auto* pixels = static_cast<const std::uint8_t*>(bits);
      const std::ptrdiff_t stride = Bitmap::paddedRowBytes(width);
      const auto rowBytes = static_cast<std::size_t>(width) * Bitmap::kBytesPerPixel;
      for (int row = 0; row < height; ++row) std::memcpy(dest.row(row), pixels + row * stride, rowBytes);
    }
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back
    // first.
    SelectObject(memory, previous);
    DeleteObject(section);
  }
  if (memory != nullptr) DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return copied;
}

}  // namespace orvanel
