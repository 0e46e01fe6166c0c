// The system's full-path expansion of a folder text, without the system: `path` made
// absolute against `currentFolder` ("C:\Work", say), with "." and ".." resolved and
// "/" turned into "\". Handles "C:\x" (absolute), "\x" (the current drive's root),
// "C:x" (relative to the current folder when it is on drive C, else to C's root) and
// "\\server\share\x" (UNC, whose share is never left by "..").
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

std::string FullPathName(std::string_view path, std::string_view currentFolder);

}  // namespace orvanel
