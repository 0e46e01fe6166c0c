// The integer rules of ship-file values.
//
// "0x1F"/"0X1F" (more than two characters) is hexadecimal; otherwise optional blanks,
// an optional sign and either decimal digits or "$" and hexadecimal digits. Anything
// else (empty text, a stray character, a value outside 32 signed bits) is no number,
// and the caller falls back to the key's default.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvanel {

std::optional<std::int32_t> ParseIntegerValue(std::string_view text);

}  // namespace orvanel
