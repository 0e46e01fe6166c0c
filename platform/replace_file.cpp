/*
 * Replaces a file in one step: the bytes go to a temporary file beside the target, which is then
 * renamed over it. Until that rename the old content stays in place.
 */
#include "platform/replace_file.h"

#include <cstdio>
#include <fstream>
#include <random>

#include "platform/errors.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvanel {

bool replaceFile(const std::string& from, const std::string& to) {
#ifdef _WIN32
  // Without this flag the move fails when the target exists; POSIX rename replaces it by itself.
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

namespace {

// A name beside `path` that no other writer of the same file picks at the same time.
std::string temporaryNameFor(const std::string& path) {
  std::random_device entropy;
  return path + ".~" + std::to_string(entropy()) + ".tmp";
}

bool writeAll(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, because buffered bytes may fail to reach the disk only at this point.
  out.close();
  return !out.fail();
}

}  // namespace

void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string temporary = temporaryNameFor(path);
  if (writeAll(temporary, bytes) && replaceFile(temporary, path)) return;
  // Reached when either the write or the rename failed, so that no partial temporary is left
  // behind.
  std::remove(temporary.c_str());
  throw FileWriteError("Unable to write to " + path);
}

}  // namespace orvanel
