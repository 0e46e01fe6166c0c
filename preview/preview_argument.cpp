/*
 * Moves one index past blanks, sign and base prefix, then leaves the digits to ReadDigits with a
 * limit that depends on both sign and base.
 */
#include "preview/preview_argument.h"

#include <cstdint>

#include "base/digits.h"

namespace orvanel {

std::optional<std::int32_t> ParsePreviewHandle(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';

  int base = 10;
  // substr accepts an index equal to the length, so a lone sign yields an empty view here instead
  // of throwing.
  if (text.substr(at, 1) == "$") {
    base = 16;
    at += 1;
  } else if (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X") {
    base = 16;
    at += 2;
  }
  // Decimal stops at 2^31 (for -2^31); hexadecimal at 2^32 - 1, which wraps.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  const auto value = ReadDigits(text.substr(at), base, limit);
  if (!value) return std::nullopt;
  // Negation wraps in 64 bits and the low 32 are kept: "-$1" becomes 0xFFFFFFFF, which is -1.
  const auto bits = static_cast<std::uint32_t>(negative ? (0 - *value) : *value);
  return static_cast<std::int32_t>(bits);
}

std::string InvalidIntegerMessage(std::string_view text) {
  std::string message = "'";
  message.append(text);
  message.append("' is not a valid integer value");
  return message;
}

}  // namespace orvanel
