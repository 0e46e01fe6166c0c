// The preview's window-handle argument: the text after "/P", converted as the form
// library's integer conversion does. Leading blanks, a sign, decimal digits, or
// hexadecimal digits after "$" or "0x"; nothing may follow. Values are 32-bit: decimal
// ones must fit a signed 32-bit integer, hexadecimal ones up to $FFFFFFFF wrap around
// to negative numbers (window handles are 32-bit values, sign-extended on 64-bit Windows).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

std::optional<std::int32_t> ParsePreviewHandle(std::string_view text);

// "'<text>' is not a valid integer value": the message when the conversion fails.
std::string InvalidIntegerMessage(std::string_view text);

}  // namespace orvanel
