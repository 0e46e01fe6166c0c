/*
 * Reads an integer in decimal, or in hexadecimal after "0x" or "$", by taking the magnitude first
 * and applying the sign in 64 bits, and gives nothing when the result does not fit 32 bits.
 */
#include "ships/integer_value.h"

#include <limits>

#include "base/digits.h"

namespace orvanel {

namespace {

// Past 2^31 no magnitude fits, whatever its sign.
std::optional<std::int64_t> parseMagnitude(std::string_view digits, int base) {
  const auto magnitude = ReadDigits(digits, base, std::uint64_t{1} << 31);
  if (!magnitude) return std::nullopt;
  return static_cast<std::int64_t>(*magnitude);
}

std::optional<std::int32_t> toInt32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseIntegerValue(std::string_view text) {
  // Tested before blanks and a sign are skipped, so this form takes neither; the "$" form does,
  // and "-$10" gives -16.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const auto magnitude = parseMagnitude(text.substr(2), 16);
    return magnitude ? toInt32(*magnitude) : std::nullopt;
  }
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  const auto magnitude = parseMagnitude(text, base);
  if (!magnitude) return std::nullopt;
  // In 64 bits the magnitude 2147483648 can be negated; it fits an int32 only with the minus sign.
  return toInt32(negative ? -*magnitude : *magnitude);
}

}  // namespace orvanel
