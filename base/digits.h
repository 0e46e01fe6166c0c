// The digits of a number, read as the program's integer conversions read them: "0" to
// "9" and, in base 16, "a" to "f" in either case. Signs, prefixes and blanks are the
// caller's business.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvanel {

// The value of `digits` in `base` (10 or 16); nothing when the text is empty, holds any
// other character, or its value exceeds `limit`. Stops at the first digit past the
// limit (at most 2^32), so no number of digits can overflow.
std::optional<std::uint64_t> ReadDigits(std::string_view digits, int base, std::uint64_t limit);

}  // namespace orvanel
