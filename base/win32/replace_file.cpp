/*
 * Creates, flushes and moves files through the Win32 API for the atomic write.
 */
#include "base/replace_file.h"

#include <windows.h>

#include <algorithm>

namespace orvanel {

bool writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool written = true;
  for (std::size_t at = 0; written && at < bytes.size();) {
    // WriteFile counts in 32 bits, so larger data goes in pieces of at most 1 GiB: 2.5 GiB takes
    // three.
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - at, std::size_t{1} << 30));
    DWORD done = 0;
    written = WriteFile(file, bytes.data() + at, chunk, &done, nullptr) && done == chunk;
    at += done;
  }
  written = written && FlushFileBuffers(file);
  // Closed before deleting, because the handle shares no access and would block DeleteFileA.
  CloseHandle(file);
  if (!written) DeleteFileA(path.c_str());
  return written;
}

bool replaceFile(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace orvanel
