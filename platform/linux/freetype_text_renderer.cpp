#include "platform/linux/freetype_text_renderer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>

#include "bitmaps/drawing.h"

namespace orvanel {

namespace {

// The font file that fontconfig chooses for `face` at `pixels` high; empty when none.
std::string fontFileFor(const std::string& face, int pixels, int& index) {
  std::string file;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<const char*>(path);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

std::uint8_t mix(std::uint8_t over, std::uint8_t under, unsigned coverage) {
  return static_cast<std::uint8_t>((over * coverage + under * (255 - coverage) + 127) / 255);
}

int nearestStrike(FT_Face face, int pixels) {
  const std::span<const FT_Bitmap_Size> strikes(face->available_sizes, static_cast<std::size_t>(face->num_fixed_sizes));
  const auto distance = [pixels](const FT_Bitmap_Size& strike) { return std::abs(strike.y_ppem - (pixels << 6)); };
  return static_cast<int>(std::ranges::min_element(strikes, {}, distance) - strikes.begin());
}

// Lays `color` over `target` within `area`, as much as `coverage` (one byte a pixel)
// covers each pixel from `origin` on.
void blend(Bitmap& target, const Rect& area, Point origin, const FT_Bitmap& coverage, Color color) {
  const unsigned full = std::max<unsigned>(coverage.num_grays, 2) - 1;
  for (unsigned row = 0; row < coverage.rows; ++row) {
    const int py = origin.Y + static_cast<int>(row);
    if (py < area.Top || py >= area.Bottom) continue;
    const unsigned char* levels = coverage.buffer + static_cast<std::ptrdiff_t>(row) * coverage.pitch;
    for (unsigned column = 0; column < coverage.width; ++column) {
      const int px = origin.X + static_cast<int>(column);
      if (px < area.Left || px >= area.Right || levels[column] == 0) continue;
      const unsigned level = levels[column] * 255u / full;
      std::uint8_t* pixel = target.row(py) + px * Bitmap::kBytesPerPixel;
      pixel[0] = mix(blueOf(color), pixel[0], level);
      pixel[1] = mix(greenOf(color), pixel[1], level);
      pixel[2] = mix(redOf(color), pixel[2], level);
    }
  }
}

}  // namespace

struct FreeTypeTextRenderer::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int ascent = 0;
  int height = 0;
  FT_Bitmap converted{};  // a glyph of another pixel mode, as one byte a pixel

  ~Face() {
    if (library != nullptr) FT_Bitmap_Done(library, &converted);
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }

  // The rendered glyph's coverage, one byte a pixel, top row first. Outlines render so
  // already; a bitmap strike gives one bit a pixel, a colour font four bytes.
  const FT_Bitmap* coverage() {
    const FT_Bitmap& rendered = face->glyph->bitmap;
    if (rendered.pixel_mode == FT_PIXEL_MODE_GRAY && rendered.pitch >= 0) return &rendered;
    if (FT_Bitmap_Convert(library, &rendered, &converted, 1) != 0) return nullptr;
    return &converted;
  }
};

FreeTypeTextRenderer::FreeTypeTextRenderer(const FontSpec& font) : face_(std::make_unique<Face>()) {
  const int pixels = std::max(std::abs(font.height), 1);
  int index = 0;
  const std::string file = fontFileFor(font.face, pixels, index);
  if (file.empty() || FT_Init_FreeType(&face_->library) != 0) return;
  if (FT_New_Face(face_->library, file.c_str(), index, &face_->face) != 0) {
    face_->face = nullptr;
    return;
  }
  // A font of bitmap strikes alone has only its own sizes: the nearest one, then.
  if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixels)) != 0 && face_->face->num_fixed_sizes > 0)
    FT_Select_Size(face_->face, nearestStrike(face_->face, pixels));
  face_->ascent = static_cast<int>(face_->face->size->metrics.ascender >> 6);
  face_->height = face_->ascent - static_cast<int>(face_->face->size->metrics.descender >> 6);
}

// The program's only user of fontconfig lets go of its configuration with it.
FreeTypeTextRenderer::~FreeTypeTextRenderer() { FcFini(); }

Point FreeTypeTextRenderer::TextExtent(const std::string& text) {
  if (face_->face == nullptr) return {0, 0};
  int width = 0;
  for (unsigned char c : text)
    if (FT_Load_Char(face_->face, c, FT_LOAD_DEFAULT) == 0) width += static_cast<int>(face_->face->glyph->advance.x >> 6);
  return {width, face_->height};
}

void FreeTypeTextRenderer::TextRect(Bitmap& target, const Rect& clip, int x, int y, const std::string& text,
                                    Color color, Color background) {
  const Rect area = IntersectRect(clip, BoundsOf(target));
  FillRect(target, area, background);
  if (face_->face == nullptr || area.empty()) return;
  int penX = x;
  const int baseline = y + face_->ascent;
  // Text is the scene's ANSI byte string; Latin-1 is its printable part.
  for (unsigned char c : text) {
    if (FT_Load_Char(face_->face, c, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot glyph = face_->face->glyph;
    if (const FT_Bitmap* coverage = face_->coverage())
      blend(target, area, {penX + glyph->bitmap_left, baseline - glyph->bitmap_top}, *coverage, color);
    penX += static_cast<int>(glyph->advance.x >> 6);
  }
}

}  // namespace orvanel
