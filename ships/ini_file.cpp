/*
 * Holds an INI document as a list of lines, each split into its text and its line end, and has
 * parseLine work out what a line means each time that is needed. The constructor decodes and
 * splits the bytes; a lookup first finds the section's range of lines and then the key within it;
 * text() joins and encodes the lines again. Changes replace, insert or drop lines and leave the
 * others alone. Names and values from callers go through toLines before they meet the lines, and
 * come back through fromLines.
 */
#include "ships/ini_file.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace orvanel {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Folds A to Z alone, byte by byte, so the result does not depend on the locale and the bytes of
// other letters must match exactly.
bool sameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// Concatenation in one place: GCC 12 at -O3 warns falsely about chains of operator+.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const auto part : parts) text.append(part);
  return text;
}

bool isQuote(char c) { return c == '"' || c == '\''; }

bool isQuoted(std::string_view text) {
  return text.size() >= 2 && isQuote(text.front()) && text.front() == text.back();
}

// What one line means. `name` and `value` view the line's own text.
struct ParsedLine {
  enum class Kind { Section, Key, Other } kind = Kind::Other;
  std::string_view name;
  std::string_view value;
};

// The section test comes before the search for "=", so "[a=b]" is a section and not a key.
ParsedLine parseLine(std::string_view line) {
  line = trim(line);
  // Without a "]" the line is no section; like the profile functions, read it as a key.
  const auto close = line.rfind(']');
  if (line.starts_with('[') && close != std::string_view::npos) {
    // For "[Ship] x", `close` is 5 and the name is "Ship"; what follows the last "]" is ignored.
    // The leading "[" puts `close` at 1 or later, so the length cannot wrap.
    return {ParsedLine::Kind::Section, trim(line.substr(1, close - 1)), {}};
  }
  if (line.starts_with(';')) return {};
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  const auto name = trim(line.substr(0, equals));
  auto value = trim(line.substr(equals + 1));
  if (isQuoted(value)) value = value.substr(1, value.size() - 2);
  return {ParsedLine::Kind::Key, name, value};
}

bool isSectionHeader(const std::string& line) { return parseLine(line).kind == ParsedLine::Kind::Section; }

// A value that would lose its surrounding blanks or quotes on reading goes in quotes.
std::string encodeValue(std::string_view value) {
  // The value 'a' with its single quotes is stored as "'a'", and reading takes off just the outer
  // pair.
  const bool needsQuotes = !value.empty() && (isBlank(value.front()) || isBlank(value.back()) || isQuoted(value));
  return needsQuotes ? joined({"\"", value, "\""}) : std::string(value);
}

// A line we write must read back as what we meant, or it would corrupt the file.
void requireReadsBack(const std::string& line, ParsedLine::Kind kind, std::string_view name, std::string_view value) {
  const ParsedLine parsed = parseLine(line);
  // A line break has to be looked for separately, because parseLine would take one inside the
  // value as part of it and the comparison would pass.
  const bool oneLine = line.find_first_of("\r\n") == std::string::npos;
  if (!oneLine || parsed.kind != kind || parsed.name != name || parsed.value != value) {
    throw std::invalid_argument(joined({"Cannot write the INI line: ", line}));
  }
}

}  // namespace

IniFile::IniFile(std::string_view bytes) {
  DecodedText decoded = DecodeText(bytes);
  encoding_ = decoded.encoding;
  tail_ = std::move(decoded.tail);
  std::string_view text = decoded.text;
  while (!text.empty()) {
    const auto stop = std::min(text.find_first_of("\r\n"), text.size());
    std::size_t endLength = 0;
    // CR LF counts as one end: "a\r\nb" gives "a" with a two-byte end and "b" with an empty one.
    if (stop < text.size()) endLength = text.substr(stop).starts_with("\r\n") ? 2 : 1;
    lines_.push_back(Line{std::string(text.substr(0, stop)), std::string(text.substr(stop, endLength))});
    text.remove_prefix(stop + endLength);
  }
}

std::optional<IniFile::Range> IniFile::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const ParsedLine parsed = parseLine(lines_[i].text);
    if (parsed.kind != ParsedLine::Kind::Section || !sameName(parsed.name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && !isSectionHeader(lines_[end].text)) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniFile::findKey(const Range& range, std::string_view key) const {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    const ParsedLine parsed = parseLine(lines_[i].text);
    if (parsed.kind == ParsedLine::Kind::Key && sameName(parsed.name, key)) return i;
  }
  return std::nullopt;
}

// An empty string means that the key is there with an empty value; nothing means that the section
// or the key is missing.
std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
  const auto range = findSection(toLines(section));
  if (!range) return std::nullopt;
  const auto line = findKey(*range, toLines(key));
  if (!line) return std::nullopt;
  return fromLines(parseLine(lines_[*line].text).value);
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
  std::vector<std::string> names;
  const auto range = findSection(toLines(section));
  if (!range) return names;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    const ParsedLine parsed = parseLine(lines_[i].text);
    if (parsed.kind != ParsedLine::Kind::Key) continue;
    // The profile functions list names separated by NUL bytes, so a key without a
    // name ends the list early; callers that decide by the list see the same.
    if (parsed.name.empty()) break;
    names.push_back(fromLines(parsed.name));
  }
  return names;
}

bool IniFile::hasKeys(std::string_view section) const {
  const auto range = findSection(toLines(section));
  if (!range) return false;
  return std::any_of(lines_.begin() + static_cast<std::ptrdiff_t>(range->header + 1),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->end), [](const Line& line) {
                       const ParsedLine parsed = parseLine(line.text);
                       return parsed.kind == ParsedLine::Kind::Key && !parsed.name.empty();
                     });
}

void IniFile::setValue(std::string_view ansiSection, std::string_view ansiKey, std::string_view ansiValue) {
  const std::string section = toLines(ansiSection);
  const std::string key = toLines(ansiKey);
  const std::string value = toLines(ansiValue);
  const auto range = findSection(section);
  const std::size_t existing = range ? findKey(*range, key).value_or(kNone) : kNone;
  // An existing key keeps the spelling the file gave it.
  const std::string name = existing != kNone ? std::string(parseLine(lines_[existing].text).name) : std::string(key);
  std::string line = joined({name, "=", encodeValue(value)});
  // This check and the one for a new header both come before the first change to lines_, so a
  // refused name or value leaves the document as it was.
  requireReadsBack(line, ParsedLine::Kind::Key, name, value);

  if (existing != kNone) {
    lines_[existing].text = std::move(line);
    return;
  }
  if (!range) {
    const std::string header = joined({"[", section, "]"});
    requireReadsBack(header, ParsedLine::Kind::Section, section, {});
    appendLine(header);
    appendLine(std::move(line));
    return;
  }
  // Starts at the header, so that a section without keys takes the new one right below it;
  // comments and empty lines after the last key end up below the new line.
  std::size_t after = range->header;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    if (parseLine(lines_[i].text).kind == ParsedLine::Kind::Key) after = i;
  }
  // A last line without an end would run together with the inserted one.
  if (lines_[after].end.empty()) lines_[after].end = newLineEnd();
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after + 1), Line{std::move(line), newLineEnd()});
}

void IniFile::eraseSection(std::string_view ansiSection) {
  const std::string section = toLines(ansiSection);
  std::vector<Line> kept;
  // Starts as false, so lines above the first section are kept; each header then switches it on or
  // off for the lines up to the next.
  bool erasing = false;
  for (Line& line : lines_) {
    const ParsedLine parsed = parseLine(line.text);
    if (parsed.kind == ParsedLine::Kind::Section) erasing = sameName(parsed.name, section);
    if (!erasing) kept.push_back(std::move(line));
  }
  lines_ = std::move(kept);
}

std::string IniFile::newLineEnd() const {
  for (const Line& line : lines_) {
    if (!line.end.empty()) return line.end;
  }
  return "\r\n";
}

void IniFile::appendLine(std::string text) {
  const std::string end = newLineEnd();
  if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = end;
  lines_.push_back(Line{std::move(text), end});
}

// The lines of a file that is not ANSI are held as UTF-8, whichever encoding text() writes them
// back in.
std::string IniFile::toLines(std::string_view ansi) const {
  return encoding_ == TextEncoding::Ansi ? std::string(ansi) : AnsiToUtf8(ansi);
}

std::string IniFile::fromLines(std::string_view text) const {
  return encoding_ == TextEncoding::Ansi ? std::string(text) : Utf8ToAnsi(text);
}

std::string IniFile::text() const {
  DecodedText decoded{encoding_, {}, tail_};
  // Each line brings its own end, so an unchanged document joins to the very text it was split
  // from.
  for (const Line& line : lines_) decoded.text += line.text + line.end;
  return EncodeText(decoded);
}

}  // namespace orvanel
