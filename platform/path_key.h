// Paths as Windows compares them: without regard to ASCII case, "/" and "\" alike, and
// a trailing separator ignored. PathKey gives the one spelling of a path under these
// rules, so that two paths name the same file exactly when their keys are equal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// Lower-case ASCII, "\" separators, no trailing separator.
std::string PathKey(std::string_view path);

// The key's part after `folderKey` and its separator, when the key lies inside that
// folder; empty when the key is the folder itself, nothing when it lies outside.
// "c:\fleet2" does not lie inside "c:\fleet".
std::optional<std::string_view> PathInside(std::string_view key, std::string_view folderKey);

}  // namespace orvanel
