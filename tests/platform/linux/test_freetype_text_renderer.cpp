// Text through FreeType in a font of bitmap strikes alone, as fontconfig may give one
// (Terminus and other console fonts): a small BDF font made here is the only font
// fontconfig knows for the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/freetype_text_renderer.h"

namespace orvanel {
namespace {

// One strike of 12 pixels (ascent 10, descent 2): no strike of the form's 13. Its "A"
// is 5 pixels wide, so each of its rows is one byte with bits to spare.
constexpr char kBitmapFont[] = R"(STARTFONT 2.1
FONT -orvanel-strike-medium-r-normal--12-120-75-75-c-60-iso8859-1
SIZE 12 75 75
FONTBOUNDINGBOX 6 12 0 -2
STARTPROPERTIES 6
FAMILY_NAME "Orvanel Strike"
PIXEL_SIZE 12
FONT_ASCENT 10
FONT_DESCENT 2
CHARSET_REGISTRY "ISO8859"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 2
STARTCHAR space
ENCODING 32
SWIDTH 500 0
DWIDTH 6 0
BBX 1 1 0 0
BITMAP
00
ENDCHAR
STARTCHAR A
ENCODING 65
SWIDTH 500 0
DWIDTH 6 0
BBX 5 7 0 0
BITMAP
20
50
88
F8
88
88
88
ENDCHAR
ENDFONT
)";

class BitmapFont : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "fonts");
    std::ofstream(folder_ / "fonts" / "strike.bdf") << kBitmapFont;
    std::ofstream(folder_ / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>"
                                          << (folder_ / "fonts").string() << "</dir>\n  <cachedir>"
                                          << (folder_ / "cache").string() << "</cachedir>\n</fontconfig>\n";
    setenv("FONTCONFIG_FILE", (folder_ / "fonts.conf").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove_all(folder_);
  }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("orvanel-font-" + std::to_string(getpid()));
};

// Each row of `picture` as text: '#' for white, '.' for black, '?' for anything else.
std::vector<std::string> rowsOf(const Bitmap& picture) {
  std::vector<std::string> rows;
  for (int y = 0; y < picture.height(); ++y) {
    std::string row;
    for (int x = 0; x < picture.width(); ++x)
      row += picture.pixel(x, y) == 0xFFFFFF ? '#' : picture.pixel(x, y) == 0 ? '.' : '?';
    rows.push_back(row);
  }
  return rows;
}

TEST_F(BitmapFont, DrawsItsGlyphsBitForBitInItsNearestStrike) {
  FreeTypeTextRenderer text;  // "MS Sans Serif", 13 pixels high
  EXPECT_EQ(text.TextExtent("A A"), (Point{18, 12}));
  Bitmap picture(9, 13);
  text.TextRect(picture, BoundsOf(picture), 1, 1, "A", 0xFFFFFF, 0x000000);
  // The top of the strike is at y = 1, its baseline 10 pixels lower.
  EXPECT_EQ(rowsOf(picture), (std::vector<std::string>{
                                 ".........",
                                 ".........",
                                 ".........",
                                 ".........",
                                 "...#.....",
                                 "..#.#....",
                                 ".#...#...",
                                 ".#####...",
                                 ".#...#...",
                                 ".#...#...",
                                 ".#...#...",
                                 ".........",
                                 ".........",
                             }));
}

}  // namespace
}  // namespace orvanel
