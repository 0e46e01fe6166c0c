// FreeTypeTextRenderer: text drawn into our pictures with FreeType, in the font that
// fontconfig gives for the form's font: "MS Sans Serif" becomes the sans-serif font
// that fontconfig substitutes (Liberation Sans or DejaVu Sans on Debian), at the same
// pixel height. Glyphs are anti-aliased over the background colour. A font of bitmap
// strikes (where fontconfig gives one) draws its glyphs as they are, in the strike
// nearest that height when it has none of it. With no font at all (fontconfig finds
// none), text has no extent and draws nothing but its background.
#pragma once

#include <memory>

#include "platform/text_renderer.h"

namespace orvanel {

class FreeTypeTextRenderer : public TextRenderer {
 public:
  explicit FreeTypeTextRenderer(const FontSpec& font = {});
  ~FreeTypeTextRenderer() override;

  Point TextExtent(const std::string& text) override;
  void TextRect(Bitmap& target, const Rect& clip, int x, int y, const std::string& text, Color color,
                Color background) override;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace orvanel
