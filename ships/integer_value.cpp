#include "ships/integer_value.h"

#include <limits>

namespace orvanel {

namespace {

int digitValue(char c, int base) {
  int value = 99;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// Digits only, at least one; the magnitude is kept in 64 bits and stops growing past
// 2^31 so that no number of leading digits can overflow it.
std::optional<std::int64_t> parseMagnitude(std::string_view digits, int base) {
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  if (digits.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : digits) {
    const int digit = digitValue(c, base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > kLimit) return std::nullopt;
  }
  return magnitude;
}

std::optional<std::int32_t> toInt32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseIntegerValue(std::string_view text) {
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
  return toInt32(negative ? -*magnitude : *magnitude);
}

}  // namespace orvanel
