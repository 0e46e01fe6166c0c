#include "base/replace_file.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "base/errors.h"

namespace orvanel {

namespace {

// A name beside `path` that no other writer of the same file picks at the same time.
std::string temporaryNameFor(const std::string& path) {
  std::random_device entropy;
  return path + ".~" + std::to_string(entropy()) + ".tmp";
}

// Replacing a file in one step passes over its read-only flag, which a write in place
// would honour.
bool isReadOnly(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  return !error && std::filesystem::is_regular_file(status) &&
         (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

}  // namespace

void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (!isReadOnly(path)) {
    const std::string temporary = temporaryNameFor(path);
    if (writeNewFile(temporary, bytes)) {
      if (replaceFile(temporary, path)) return;
      std::remove(temporary.c_str());
    }
  }
  throw FileWriteError("Unable to write to " + path);
}

}  // namespace orvanel
