/*
 * Stands in for real text output with one fixed box per byte of the string, so "abc" measures 21
 * by 13 on every system.
 */
#include "platform/headless/fake_text_renderer.h"

#include "bitmaps/drawing.h"

namespace orvanel {

Point FakeTextRenderer::TextExtent(const std::string& text) {
  return {static_cast<int>(text.size()) * kGlyphWidth, kGlyphHeight};
}

void FakeTextRenderer::TextRect(Bitmap& target, const Rect& clip, int x, int y, const std::string& text,
                                Color color, Color background) {
  FillRect(target, clip, background);
  for (std::size_t i = 0; i < text.size(); ++i) {
    int left = x + static_cast<int>(i) * kGlyphWidth;
    // Cutting each box to the clip keeps text that starts before it or runs past it from colouring
    // pixels outside.
    FillRect(target, IntersectRect({left, y, left + kGlyphWidth, y + kGlyphHeight}, clip), color);
  }
}

}  // namespace orvanel
