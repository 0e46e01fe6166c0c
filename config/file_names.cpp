/*
 * Works on names as plain text and does not ask the file system. The Make functions trim first and
 * then swap the extension; comparison and check go byte by byte.
 */
#include "config/file_names.h"

#include <algorithm>
#include <cctype>

namespace orvanel {

namespace {

// Without the cast a signed char from 0x80 up would be negative and count as blank, so trimming
// would eat accented letters at the ends.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string withExtension(std::string_view text, std::string_view extension) {
  std::string name = TrimBlanks(text);
  if (name.empty()) return name;
  // With no dot find gives npos, which min turns into the whole length. "a.b.bmp" is cut at the
  // first dot to "a" and becomes "a.shp" for a ship.
  name.resize(std::min(name.find('.'), name.size()));
  name += '.';
  name += extension;
  return name;
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string MakeShipFileName(std::string_view Text) { return withExtension(Text, "shp"); }
std::string MakeBmpFileName(std::string_view Text) { return withExtension(Text, "bmp"); }

std::string BareFileName(std::string_view path) {
  const auto separator = path.find_last_of("\\/:");
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

bool SameFileName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<std::string> FileNameProblem(std::string_view name) {
  // An empty name holds no forbidden character and so passes; the caller has to deal with it.
  const bool forbidden = std::ranges::any_of(name, [](char c) {
    return static_cast<unsigned char>(c) < ' ' || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
  });
  if (!forbidden) return std::nullopt;
  std::string message = "\"";
  message += name;
  message +=
      "\" is not a valid file name. A name may not hold a folder, a drive or any of the characters "
      "\\ / : * ? \" < > |";
  return message;
}

}  // namespace orvanel
