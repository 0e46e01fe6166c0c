// Shared by the resource tests: where the committed art and fleet lie, and reading
// them as the program does.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bitmaps/bmp_codec.h"
#include "platform/headless/memory_file_system.h"

namespace orvanel::testing {

inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("ORVANEL_SOURCE_DIR");
  return dir ? dir : ".";
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Bitmap ReadPicture(const std::filesystem::path& p) { return DecodeBmp(ReadBytes(p)); }

// The files of `folder`, planted under their own paths: the program reads its files
// through the platform's FileSystem.
inline MemoryFileSystem FilesOf(const std::filesystem::path& folder) {
  MemoryFileSystem files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files.addFile(entry.path().string(), ReadBytes(entry.path()));
  }
  return files;
}

}  // namespace orvanel::testing
