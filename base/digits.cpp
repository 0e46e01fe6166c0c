/*
 * Turns text into a bounded number, one digit at a time.
 */
#include "base/digits.h"

namespace orvanel {

namespace {

int digitValue(char c, int base) {
  // Starting at `base` makes any other character fail the final test, as "a" (10) does in base 10.
  int value = base;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

}  // namespace

std::optional<std::uint64_t> ReadDigits(std::string_view digits, int base, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int digit = digitValue(c, base);
    if (digit < 0) return std::nullopt;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    // "1ff" in base 16 with limit 255 runs 1, 31, 511 and stops.
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace orvanel
