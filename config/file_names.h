// File-name rules of the dialogs: tidying typed names, the bare name of a path, names
// compared as Windows compares them, and the check that keeps a typed name inside its
// folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// Without leading and trailing blanks and control characters (bytes up to 0x20).
std::string TrimBlanks(std::string_view text);

// The tidied name with the extension "shp" (or "bmp"): blanks trimmed, everything from
// the first "." on replaced by the extension; empty when nothing but blanks is left.
std::string MakeShipFileName(std::string_view Text);
std::string MakeBmpFileName(std::string_view Text);

// The part after the last "\", "/" or ":".
std::string BareFileName(std::string_view path);

// Equal without regard to ASCII case.
bool SameFileName(std::string_view a, std::string_view b);

// Why `name` cannot be a file name inside a folder (a folder part, a drive, a character
// Windows forbids in names), as a message for the user; nothing when it can.
std::optional<std::string> FileNameProblem(std::string_view name);

}  // namespace orvanel
