// TextRenderer: text in one font, drawn into our own pictures. The Windows build draws
// with GDI; tests use a simple stand-in with fixed-size glyph boxes.
#pragma once

#include <string>

#include "bitmaps/bitmap.h"

namespace orvanel {

struct FontSpec {
  std::string face = "MS Sans Serif";
  int height = -13;  // negative: the character height in pixels, as Windows fonts take it
};

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  // Width (X) and height (Y) of `text` in pixels.
  virtual Point TextExtent(const std::string& text) = 0;
  // Fills `clip` (clipped to the picture) with `background`, then draws `text` in `color`
  // with its top-left corner at (x, y), clipped to `clip`.
  virtual void TextRect(Bitmap& target, const Rect& clip, int x, int y, const std::string& text,
                        Color color, Color background) = 0;
};

}  // namespace orvanel
