// GdiTextRenderer: TextRenderer with a GDI font ("MS Sans Serif", 13 pixels by default),
// drawn without smoothing: every pixel is either the text colour or the background.
//
// Text is drawn with ExtTextOutA into a temporary 24-bit DIB section the size of the
// clip rectangle, whose pixels are then copied into the target, so that any Bitmap,
// the scene's screen buffer included, can take text. Extents come from
// GetTextExtentPoint32A on a memory DC holding the font.
#pragma once

#include <windows.h>

#include "platform/text_renderer.h"

namespace orvanel {

class GdiTextRenderer : public TextRenderer {
 public:
  explicit GdiTextRenderer(const FontSpec& font = {});
  ~GdiTextRenderer() override;
  GdiTextRenderer(const GdiTextRenderer&) = delete;
  GdiTextRenderer& operator=(const GdiTextRenderer&) = delete;

  Point TextExtent(const std::string& text) override;
  void TextRect(Bitmap& target, const Rect& clip, int x, int y, const std::string& text,
                Color color, Color background) override;

 private:
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ previousFont_ = nullptr;
};

}  // namespace orvanel
