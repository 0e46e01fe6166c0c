// MemoryFileSystem: a FileSystem of planted folders and files, for tests and headless
// runs. Paths compare as Windows compares them: without regard to ASCII case, with "/"
// and "\" alike and a trailing separator ignored. Planting a file or a folder plants
// its parent folders too. A file can be planted unreadable (as a locked file is), and
// a folder read-only (every write, copy, rename or delete into it fails, and so does
// making a folder in it), so that
// tests can reach the failure paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace orvanel {

class MemoryFileSystem : public FileSystem {
 public:
  void addDirectory(const std::string& path);
  void addFile(const std::string& path, std::vector<std::uint8_t> bytes = {});
  void addFile(const std::string& path, const std::string& text);
  void addUnreadableFile(const std::string& path);
  void setReadOnly(const std::string& folder, bool readOnly = true);

  // The bytes of a planted or written file; empty when there is none.
  std::vector<std::uint8_t> bytesOf(const std::string& path) const;
  // How many bytes readFile and readFilePart have handed out, so that a test sees how
  // much of its files a reader takes.
  std::size_t bytesRead() const { return bytesRead_; }

  bool DirectoryExists(const std::string& path) const override;
  bool FileExists(const std::string& path) const override;
  std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::size_t maxBytes) const override;
  std::optional<std::uint64_t> readFilePart(const std::string& path, std::uint64_t offset,
                                            std::span<std::uint8_t> into) const override;
  std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern) const override;
  void writeAtomically(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
  bool renameFile(const std::string& from, const std::string& to) override;
  bool deleteFile(const std::string& path) override;
  bool createFolder(const std::string& path) override;

 private:
  struct File {
    std::string name;  // as planted, for listings
    std::vector<std::uint8_t> bytes;
    bool readable = true;
  };
  static std::string parentOf(const std::string& normalizedPath);
  void addParents(const std::string& normalizedPath);
  bool writable(const std::string& normalizedPath) const;
  void put(const std::string& path, std::vector<std::uint8_t> bytes, bool readable);

  std::set<std::string> directories_;
  std::set<std::string> readOnly_;
  std::map<std::string, File> files_;
  mutable std::size_t bytesRead_ = 0;
};

}  // namespace orvanel
