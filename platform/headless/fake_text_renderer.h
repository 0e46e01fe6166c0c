// FakeTextRenderer: text without fonts. Every character is a solid box of one fixed
// size, so a test can see where a text went, how far it reaches and in which colour.
#pragma once

#include "platform/text_renderer.h"

namespace orvanel {

class FakeTextRenderer : public TextRenderer {
 public:
  static constexpr int kGlyphWidth = 7;
  static constexpr int kGlyphHeight = 13;

  Point TextExtent(const std::string& text) override;
  void TextRect(Bitmap& target, const Rect& clip, int x, int y, const std::string& text, Color color,
                Color background) override;
};

}  // namespace orvanel
