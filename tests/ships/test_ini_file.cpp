// The INI engine: how half-broken texts read, and how changes keep every other line.
#include "ships/ini_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/ships/utf16_file.h"

namespace orvanel {
namespace {

using namespace std::string_view_literals;
using test::utf16;

// Runs the engine on texts in memory: a case parses a literal with IniFile and compares one value,
// a key list or the whole text after a change. Comparing the whole of text() after setValue or
// eraseSection also catches changes to lines that should have stayed. Names and values pass in and
// out in the ANSI code page whatever the encoding of the file, which is why \xE9 is expected from
// UTF-8 and UTF-16 inputs alike.
struct LookupCase {
  // A view keeps the full length of the cases with zeros inside, which are written with the sv
  // suffix for that reason.
  std::string_view text;
  const char* section;
  const char* key;
  // No value means the key was not found, which differs from the empty string that a line such as
  // "A=" gives.
  std::optional<std::string> expected;
};

TEST(IniFileReading, FindsValuesAsTheProfileFunctionsDo) {
  // A section name runs to the last "]" of its line, so "[Ship]x]" names "Ship]x", while a line
  // with "[" but no "]" is an ordinary line that may hold a key. The first section of a name and
  // the first key in it win. Blanks around a value go first, then one pair of matching quotes, so
  // ' spaced ' keeps its inner blanks and "open keeps its quote.
  const LookupCase cases[] = {
      {"[Ship]\r\nBmpName=a.bmp\r\n", "Ship", "BmpName", "a.bmp"},
      {"[SHIP]\nBMPNAME=a.bmp\n", "ship", "BmpName", "a.bmp"},
      {"  [ Ship ]  \n  BmpName \t=\t a b \n", "Ship", "BmpName", "a b"},
      {"[Ship]\rA=1\rB=2", "Ship", "B", "2"},
      {"[Ship]\nA=\n", "Ship", "A", ""},
      {"[Ship]\nA=\"quoted\"\n", "Ship", "A", "quoted"},
      {"[Ship]\nA=' spaced '\n", "Ship", "A", " spaced "},
      {"[Ship]\nA=\"\"\n", "Ship", "A", ""},
      {"[Ship]\nA=\"open\n", "Ship", "A", "\"open"},
      {"[Ship]\nA=\"mixed'\n", "Ship", "A", "\"mixed'"},
      {"[Ship]\nA=\"\n", "Ship", "A", "\""},
      {"[Ship]\nA=v;not a comment\n", "Ship", "A", "v;not a comment"},
      {"[Ship]\nA=x=y\n", "Ship", "A", "x=y"},
      {"[Ship]\nA=1\nA=2\n", "Ship", "A", "1"},
      {"[Ship]\nA=1\n[ship]\nB=2\n", "Ship", "B", std::nullopt},
      {"[Ship]\nA=1\n[Other]\n", "Ship", "B", std::nullopt},
      {"[Ship]\n;A=1\n", "Ship", "A", std::nullopt},
      {"[Ship]\nA\n", "Ship", "A", std::nullopt},
      {"A=1\n[Ship]\n", "Ship", "A", std::nullopt},
      {"[Other] trailing text\nA=1\n", "Other", "A", "1"},
      {"[Other]\n[Broken\nA=1\n", "Other", "A", "1"},
      {"[Ship]x]\nA=1\n", "Ship]x", "A", "1"},
      {"[Ship]x]\nA=1\n", "Ship", "A", std::nullopt},
      {"[a] b ]\nA=1\n", "a] b", "A", "1"},
      {"[Ship]\n[A=1\n", "Ship", "[A", "1"},
      {"[Ship]\n[A=1]\nB=2\n", "A=1", "B", "2"},
      {"[Ship]\nA=caf\xE9\n", "Ship", "A", "caf\xE9"},
      {"\xEF\xBB\xBF[Ship]\nA=1\n", "Ship", "A", "1"},
      // Text in a Unicode file comes out in the ANSI code page, "?" where it has none.
      {"\xEF\xBB\xBF[Ship]\nA=caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD \xFF\n", "Ship", "A", "caf\xE9 \x80 ? ?"},
      {"\xEF\xBB\xBF[Schiff \xC3\xA9]\nA=1\n", "Schiff \xE9", "A", "1"},
      {"\xFF\xFE[\0S\0h\0i\0p\0]\0\n\0A\0=\0\xE9\0 \0\x2D\x4E\n\0"sv, "ship", "a", "\xE9 ?"},
      {"[Ship]\nA=x\0y\n"sv, "Ship", "A", std::string("x\0y", 3)},
      {"", "Ship", "A", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IniFile(c.text).value(c.section, c.key), c.expected) << c.text;
  }
}

TEST(IniFileReading, ListsTheKeysOfTheFirstSectionOfAName) {
  const IniFile ini("top=0\n[Ship]\nB=1\n; c=2\nnoequals\n# hash=3\nb=4\n=novalue\nC=5\n[Phaser]\n[phaser]\nW=1\n");
  // The comment and the line without "=" are skipped, but "#" starts no comment, and a repeated
  // key is listed again in its own spelling.
  EXPECT_EQ(ini.keys("SHIP"), (std::vector<std::string>{"B", "# hash", "b"}));
  // A key without a name ends the list, as it does for the profile functions; the
  // keys below it still have values.
  EXPECT_EQ(ini.value("Ship", "C"), "5");
  EXPECT_TRUE(ini.hasKeys("Ship"));
  // hasKeys looks past the nameless line and finds W; in the next text only a comment follows, so
  // there is no key.
  EXPECT_TRUE(IniFile("[Phaser]\n=x\nW=1\n").hasKeys("phaser"));
  EXPECT_FALSE(IniFile("[Phaser]\n=x\n;W=1\n").hasKeys("Phaser"));
  // W=1 stands in the second section of that name, which is not consulted.
  EXPECT_TRUE(ini.keys("Phaser").empty());
  EXPECT_FALSE(ini.hasKeys("Phaser"));
  EXPECT_TRUE(ini.keys("Missing").empty());
}

TEST(IniFileWriting, ChangesOnlyTheLinesItMust) {
  const std::string before =
      "; ship pack v2\r\n"
      "[ship]\r\n"
      "  bmpname = old.bmp \r\n"
      "; keep me\r\n"
      "Other=1\r\n"
      "\r\n"
      "[Extra]\r\n"
      "q=1\r\n";
  IniFile ini(before);
  // The changed line keeps the file's spelling of the key, not the caller's, and loses its blanks.
  ini.setValue("Ship", "BMPName", "new.bmp");
  // A new key goes below the last line with content, above the blank line that parts the sections.
  ini.setValue("Ship", "FacesRight", "1");
  ini.setValue("Extra", "r", "2");
  ini.setValue("Phaser", "AtX", "5");
  EXPECT_EQ(ini.text(),
            "; ship pack v2\r\n"
            "[ship]\r\n"
            "bmpname=new.bmp\r\n"
            "; keep me\r\n"
            "Other=1\r\n"
            "FacesRight=1\r\n"
            "\r\n"
            "[Extra]\r\n"
            "q=1\r\n"
            "r=2\r\n"
            "[Phaser]\r\n"
            "AtX=5\r\n");
}

TEST(IniFileWriting, NewLinesFollowTheFilesLineEnds) {
  // New lines copy the line end the file uses, and "\r\n" serves when it has none. A last line
  // without an end is given one first, so "[Ship]\nB=2" does not run into the new key.
  struct Case {
    const char* before;
    const char* after;
  } const cases[] = {
      {"", "[Ship]\r\nA=1\r\n"},
      {"[Ship]\nB=2\n", "[Ship]\nB=2\nA=1\n"},
      {"[Ship]\nB=2", "[Ship]\nB=2\nA=1\n"},
      {"[Ship]", "[Ship]\r\nA=1\r\n"},
      {"x=0", "x=0\r\n[Ship]\r\nA=1\r\n"},
      {"\xEF\xBB\xBF[Ship]\n", "\xEF\xBB\xBF[Ship]\nA=1\n"},
      {"[Ship]x]\n", "[Ship]x]\n[Ship]\nA=1\n"},
  };
  for (const auto& c : cases) {
    IniFile ini(c.before);
    ini.setValue("Ship", "A", "1");
    EXPECT_EQ(ini.text(), c.after) << c.before;
  }
}

TEST(IniFileWriting, AFileKeepsItsEncodingAndEveryByteItDoesNotChange) {
  // The new value is the ANSI byte E9, stored as C3 A9 in UTF-8 and as unit 00E9 in UTF-16. The
  // third text holds a surrogate pair, two lone surrogates and an odd last byte, which must stay
  // last.
  struct Case {
    std::string before;
    std::string after;
  } const cases[] = {
      {"\xEF\xBB\xBF[Ship]\r\nB=\xE4\xB8\xAD\r\n", "\xEF\xBB\xBF[Ship]\r\nB=\xE4\xB8\xAD\r\nA=caf\xC3\xA9\r\n"},
      {utf16(u"[Ship]\r\nB=\u4E2D\r\n"), utf16(u"[Ship]\r\nB=\u4E2D\r\nA=caf\u00E9\r\n")},
      {utf16(u"; \U0001F680 \xDC00\xD800\n") + "\x01", utf16(u"; \U0001F680 \xDC00\xD800\n[Ship]\nA=caf\u00E9\n") + "\x01"},
      {"[Ship]\nB=\xE4\n", "[Ship]\nB=\xE4\nA=caf\xE9\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IniFile(c.before).text(), c.before);
    IniFile ini(c.before);
    ini.setValue("Ship", "A", "caf\xE9");
    EXPECT_EQ(ini.text(), c.after);
    EXPECT_EQ(IniFile(ini.text()).value("Ship", "A"), "caf\xE9");
  }
}

TEST(IniFileWriting, ErasesEverySectionOfTheNameWithItsLines) {
  IniFile ini("[Ship]\nA=1\n[Phaser]\nAtX=1\n;c\n\n[Z]\nq=1\n[PHASER]\nW=3");
  // Both spellings go, each with the comments and blank lines up to the next header; [Z] between
  // them stays.
  ini.eraseSection("phaser");
  EXPECT_EQ(ini.text(), "[Ship]\nA=1\n[Z]\nq=1\n");
}

TEST(IniFileWriting, ValuesReadBackAsWritten) {
  // Written bare, " lead" would read back as "lead" and "q" would lose its quotes, so such values
  // need quotes around them in the file.
  const std::string values[] = {"", "plain", " lead", "trail\t", "  ", "\"q\"", "'q'", "\"", "'a\"", "x=y", ";c", "[s]", "]"};
  for (const auto& value : values) {
    IniFile ini;
    ini.setValue("Ship", "A", value);
    EXPECT_EQ(IniFile(ini.text()).value("Ship", "A"), value) << ini.text();
  }
}

TEST(IniFileWriting, RefusesLinesThatWouldNotReadBack) {
  IniFile ini("[Ship]\nA=1\n");
  // A line break would start a second line, "A=B" would read as key A, ";A" as a comment, " New"
  // as "New" and "[A]" as a header.
  EXPECT_THROW(ini.setValue("Ship", "A", "x\r\nInjected=1"), std::invalid_argument);
  EXPECT_THROW(ini.setValue("Ship", "A=B", "1"), std::invalid_argument);
  EXPECT_THROW(ini.setValue("Ship", ";A", "1"), std::invalid_argument);
  EXPECT_THROW(ini.setValue(" New", "A", "1"), std::invalid_argument);
  EXPECT_THROW(ini.setValue("Ship", "[A]", "1"), std::invalid_argument);
  // The refused calls left no trace in the text.
  EXPECT_EQ(ini.text(), "[Ship]\nA=1\n");
}

}  // namespace
}  // namespace orvanel
