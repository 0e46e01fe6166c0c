// The bytes of a UTF-16 LE text file, written out unit by unit, so that a test states
// such a file without going through the conversions under test.
#pragma once

#include <string>
#include <string_view>

namespace orvanel::test {

// The byte-order mark FF FE, then each unit of `text`, low byte first.
inline std::string utf16(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

}  // namespace orvanel::test
