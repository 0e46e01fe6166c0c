// IniFile: an INI document kept as its lines, read and changed the way the Win32
// profile functions do it.
//
// Reading: section and key names are matched without regard to (ASCII) case and
// trimmed of blanks; the first section of a name is the section, and within it the
// first line of a key gives the value. A section line runs from "[" to the last "]" on
// it ("[Ship]x]" names "Ship]x"); a line that starts with "[" but holds no "]" is read
// like any other line, so with an "=" it is a key. A value is trimmed, and one pair of
// matching double or single quotes around it is removed. Lines that begin with ";" are
// comments; a line with no "=" is no key; keys above the first section belong to no
// section. Lines end in CR LF, LF or CR.
//
// Encodings: a file with a UTF-8 or UTF-16 LE byte-order mark is read as the profile
// functions' "A" forms read it: names and values come out as ANSI text (see
// text_encoding.h), and names and values given go in converted the other way.
//
// Changing: every line not touched keeps its bytes, and the file keeps its encoding.
// A changed key keeps its line and its spelling; a new key goes after the last key of
// its section; a new section goes to the end of the file. New lines end like the
// file's first line (CR LF in a new file). A value that would not read back as written
// (surrounding blanks or quotes) is written in double quotes.
//
// No limits on size are enforced here: the caller bounds what it loads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ships/text_encoding.h"

namespace orvanel {

class IniFile {
 public:
  IniFile() = default;
  // `bytes`: the file as stored, byte-order mark included.
  explicit IniFile(std::string_view bytes);

  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // The key names of the section, in file order, duplicates included, up to the first
  // key with an empty name: what the profile functions list for a section.
  std::vector<std::string> keys(std::string_view section) const;
  // Whether the section holds a key with a name; unlike keys(), this sees past a
  // nameless key.
  bool hasKeys(std::string_view section) const;

  // Throws std::invalid_argument when a name or the value holds a line break, or a
  // name cannot be read back (empty, or would not parse as that name).
  void setValue(std::string_view section, std::string_view key, std::string_view value);
  // Removes every section of that name with all its lines, so that no later section
  // of the same name takes its place.
  void eraseSection(std::string_view section);

  // The file's bytes, in its encoding.
  std::string text() const;

 private:
  struct Line {
    std::string text;
    std::string end;  // "\r\n", "\n", "\r" or "" for a last line without one
  };
  struct Range {
    std::size_t header;
    std::size_t end;  // one past the section's last line
  };

  std::optional<Range> findSection(std::string_view section) const;
  std::optional<std::size_t> findKey(const Range& range, std::string_view key) const;
  std::string newLineEnd() const;
  void appendLine(std::string text);
  // Between the caller's ANSI text and the text of the lines.
  std::string toLines(std::string_view ansi) const;
  std::string fromLines(std::string_view text) const;

  TextEncoding encoding_ = TextEncoding::Ansi;
  std::string tail_;  // see DecodedText
  std::vector<Line> lines_;
};

}  // namespace orvanel
