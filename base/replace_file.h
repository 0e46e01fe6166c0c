// Writing a file so that it is never left half-written: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and the temporary file then
// replaces the target in one step. A reader sees the old file or the new one, a failure
// leaves the old file as it was, and a crash or power cut right after a write finds the
// new bytes, not an empty or half-written file.
//
// Creating, flushing and moving are the platform's (win32/ and posix/ each hold one
// half); the rest is portable.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orvanel {

// Creates `path`, which must not exist yet (nothing is written through a file or link
// that is already there), writes `bytes` and flushes them to the disk. False on failure,
// and then the file it created is gone again.
bool writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Moves `from` over `to` in one step, replacing `to` when it exists, and returns once the
// move is on the disk as well. False on failure.
bool replaceFile(const std::string& from, const std::string& to);

// Throws FileWriteError("Unable to write to <path>") when anything fails, and refuses
// a read-only target as a write in place would.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace orvanel
