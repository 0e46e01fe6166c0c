// Win32FileSystem: FileSystem over the Windows file functions.
#pragma once

#include "base/file_system.h"

namespace orvanel {

// Keeps no state of its own, so each call opens what it needs by path and is done with it on
// return.
class Win32FileSystem : public FileSystem {
 public:
  bool DirectoryExists(const std::string& path) const override;
  bool FileExists(const std::string& path) const override;
  // Gives nothing when the file is larger than maxBytes, rather than its first part.
  std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::size_t maxBytes) const override;
  // Returns the size of the whole file, from which the caller can tell how much of the span was
  // filled.
  std::optional<std::uint64_t> readFilePart(const std::string& path, std::uint64_t offset,
                                            std::span<std::uint8_t> into) const override;
  std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern) const override;
  void writeAtomically(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
  bool renameFile(const std::string& from, const std::string& to) override;
  bool deleteFile(const std::string& path) override;
  bool createFolder(const std::string& path) override;
};

}  // namespace orvanel
