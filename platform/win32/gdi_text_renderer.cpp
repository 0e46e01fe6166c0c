/*
 * Draws text with GDI into a temporary bitmap the size of the visible clip, then copies its rows
 * into the target picture. One memory device context, with the font selected for the object's
 * whole life, serves both measuring and drawing.
 */
#include "platform/win32/gdi_text_renderer.h"

#include <cstring>
#include <stdexcept>

#include "platform/win32/dib_info.h"

namespace orvanel {

namespace {

// GDI's COLORREF is 0x00BBGGRR as well, so our colours pass unchanged.
COLORREF toColorRef(Color color) { return static_cast<COLORREF>(color & 0x00FFFFFF); }

}  // namespace

GdiTextRenderer::GdiTextRenderer(const FontSpec& font) {
  dc_ = CreateCompatibleDC(nullptr);
  // Never smoothed: "MS Sans Serif" is a bitmap font on Windows, and a stand-in outline
  // font (as under Wine) must not blend the text colour into the background either.
  font_ = CreateFontA(font.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, font.face.c_str());
  // The destructor does not run when a constructor throws, so whatever was created is released
  // here.
  if (dc_ == nullptr || font_ == nullptr) {
    if (font_ != nullptr) DeleteObject(font_);
    if (dc_ != nullptr) DeleteDC(dc_);
    throw std::runtime_error("Cannot create the font " + font.face + ".");
  }
  previousFont_ = SelectObject(dc_, font_);
}

GdiTextRenderer::~GdiTextRenderer() {
  // GDI does not delete a font properly while it is selected, so the previous one goes back first.
  SelectObject(dc_, previousFont_);
  DeleteObject(font_);
  DeleteDC(dc_);
}

Point GdiTextRenderer::TextExtent(const std::string& text) {
  SIZE size{};
  GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

void GdiTextRenderer::TextRect(Bitmap& target, const Rect& clip, int x, int y,
                               const std::string& text, Color color, Color background) {
  // Keeps the row copy below inside the picture; a clip wholly outside it draws nothing.
  const Rect area = IntersectRect(clip, BoundsOf(target));
  if (area.empty()) return;

  const BITMAPINFO info = TopDownBgr24Info(area.width(), area.height());
  void* bits = nullptr;
  const HBITMAP section = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section == nullptr) throw std::runtime_error("Not enough memory to draw text.");
  const HGDIOBJ previousBitmap = SelectObject(dc_, section);

  SetTextColor(dc_, toColorRef(color));
  SetBkColor(dc_, toColorRef(background));
  SetBkMode(dc_, OPAQUE);
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  const RECT local{0, 0, area.width(), area.height()};
  // Coordinates shift into the temporary bitmap: with a clip and text both starting at x = -5, the
  // area starts at 0 and the text at -5, losing its first 5 pixels. ETO_OPAQUE fills the whole
  // area with the background, also where no text reaches.
  ExtTextOutA(dc_, x - area.Left, y - area.Top, ETO_OPAQUE | ETO_CLIPPED, &local, text.c_str(),
              static_cast<UINT>(text.size()), nullptr);
  // GDI may batch its drawing, so it must finish before the bitmap's memory is read directly.
  GdiFlush();

  const auto* pixels = static_cast<const std::uint8_t*>(bits);
  const std::ptrdiff_t stride = Bitmap::paddedRowBytes(area.width());
  const auto rowBytes = static_cast<std::size_t>(area.width()) * Bitmap::kBytesPerPixel;
  // Copies the pixels without the row padding, which would overwrite the picture to the right of
  // the area.
  for (int row = 0; row < area.height(); ++row)
    std::memcpy(target.row(area.Top + row) + area.Left * Bitmap::kBytesPerPixel,
                pixels + row * stride, rowBytes);

  // The bitmap must leave the device context before it is deleted.
  SelectObject(dc_, previousBitmap);
  DeleteObject(section);
}

}  // namespace orvanel
