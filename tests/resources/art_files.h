// Shared by the resource tests: where the committed art and fleet lie, and reading
// them as the program does.
#pragma once

#include <filesystem>

#include "bitmaps/bmp_codec.h"
#include "platform/headless/memory_file_system.h"
#include "tests/support/source_files.h"

namespace orvanel::test {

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

}  // namespace orvanel::test
