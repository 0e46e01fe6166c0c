// Writing a file so that it is never left half-written: the bytes go to a temporary
// file in the same folder, which then replaces the target in one step. A reader sees
// the old file or the new one, and a failure leaves the old file as it was.
//
// The one-step move is the platform's (win32/ and posix/ each hold one); the rest is
// portable.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orvanel {

// Moves `from` over `to` in one step, replacing `to` when it exists. False on failure.
bool replaceFile(const std::string& from, const std::string& to);

// Throws FileWriteError("Unable to write to <path>") when anything fails, and refuses
// a read-only target as a write in place would.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace orvanel
