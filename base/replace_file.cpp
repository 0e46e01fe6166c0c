#include "base/replace_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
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

bool writeAll(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

}  // namespace

void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (!isReadOnly(path)) {
    const std::string temporary = temporaryNameFor(path);
    if (writeAll(temporary, bytes) && replaceFile(temporary, path)) return;
    std::remove(temporary.c_str());
  }
  throw FileWriteError("Unable to write to " + path);
}

}  // namespace orvanel
